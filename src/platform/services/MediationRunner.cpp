/*
 * Delays the mediation service's answers with routines on one component in the persistent scene.
 * Each public call starts a routine that waits, then calls MediationService's matching Finish
 * method.
 */
#include "platform/services/MediationRunner.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/MediationService.h"

namespace platform {
namespace {

Weak<MediationRunner>& Registered() {
    static Weak<MediationRunner> runner;
    return runner;
}

}  // namespace

MediationRunner& MediationRunner::Get() {
    // The weak reference is empty before first use and once the component is gone; either way a
    // new runner is made.
    if (MediationRunner* runner = Registered().Get()) return *runner;
    GameObject* object = SceneManager::PersistentScene().CreateRoot("[MediationService]");
    MediationRunner* runner = object->AddComponent<MediationRunner>();
    Registered() = runner;
    return *runner;
}

RoutineHandle MediationRunner::InitializeLater() { return StartRoutine(InitializeRoutine()); }

RoutineHandle MediationRunner::LoadLater(std::string unit, double delaySeconds) {
    return StartRoutine(LoadRoutine(std::move(unit), delaySeconds));
}

// Like the real service, it answers on a later frame, never inside the call.
Routine MediationRunner::InitializeRoutine() {
    co_await NextFrame{};
    MediationService::FinishInitialize();
}

// The unit is taken by value because the routine outlives the call that started it.
Routine MediationRunner::LoadRoutine(std::string unit, double delaySeconds) {
    co_await WaitForSecondsRealtime{delaySeconds};
    MediationService::FinishLoad(unit);
}

}  // namespace platform
