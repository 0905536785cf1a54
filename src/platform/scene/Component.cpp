/*
 * Runs a component's lifecycle hooks, each behind a flag so that repeated calls from its
 * GameObject or from SetEnabled do nothing. The flag is set before the hook is called, so a hook
 * that leads back here is not run twice. Sequences and subscriptions are tied to this: a disable
 * drops the subscriptions, a destroy ends both.
 */
#include "platform/scene/Component.h"

#include "platform/log/DebugLog.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/GameObject.h"

namespace platform {

Component::~Component() { RoutineScheduler::StopOwnedBy(this); }

RectTransform& Component::rectTransform() const { return owner_->Transform(); }

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !destroyed_ && owner_ != nullptr && owner_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Under an inactive owner only the flag changes; RunEnable reads it when the object becomes
    // active.
    if (owner_ == nullptr || !owner_->ActiveInHierarchy() || destroyed_) return;
    if (enabled) {
        RunEnable();
    } else {
        RunDisable();
    }
}

void Component::RunAwake() {
    if (awoken_ || destroyed_) return;
    awoken_ = true;
    Awake();
}

void Component::RunEnable() {
    if (live_ || !enabled_ || destroyed_) return;
    live_ = true;
    OnEnable();
}

void Component::RunDisable() {
    if (!live_) return;
    live_ = false;
    OnDisable();
    // A subscription made once in Awake ends here and does not return with the next enable; one
    // made in OnEnable does.
    enabledConnections_.clear();
}

void Component::RunStart() {
    if (started_) return;
    started_ = true;
    Start();
}

void Component::RunDestroy() {
    if (destroyed_) return;
    RunDisable();
    // Disabling alone leaves sequences running, so destruction stops them here.
    StopAllRoutines();
    destroyed_ = true;
    if (awoken_) OnDestroy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // A refused Routine is destroyed with its body never begun, as it starts suspended, and the
    // empty handle returned reports not running.
    if (owner_ == nullptr || !owner_->ActiveInHierarchy() || destroyed_) {
        DebugLog::Warning("A sequence could not start because \"" +
                          (owner_ ? owner_->Name() : std::string("?")) + "\" is inactive");
        return {};
    }
    return RoutineScheduler::Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) { handle.Stop(); }

void Component::StopAllRoutines() { RoutineScheduler::StopOwnedBy(this); }

void Component::KeepWhileEnabled(Connection connection) {
    enabledConnections_.push_back(std::move(connection));
}

}  // namespace platform
