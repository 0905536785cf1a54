#pragma once

#include <vector>

#include "platform/events/Connection.h"
#include "platform/events/EventSource.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Object.h"

namespace platform {

class GameObject;
class RectTransform;

// A behaviour attached to a GameObject. The hooks follow the usual engine
// lifecycle: Awake once when the object is first active, OnEnable/OnDisable
// whenever the component becomes (in)active in the hierarchy, Start before
// its first Update, OnDestroy when it is destroyed after having woken.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner_; }
    RectTransform& rectTransform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Runs the sequence at once up to its first wait; it is stopped when the
    // object is deactivated or the component destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // Subscriptions kept here end when the component is disabled.
    void KeepWhileEnabled(Connection connection);
    // The method of this component hears the event while it is enabled.
    template <class T, class... Args>
    void KeepWhileEnabled(EventSource<Args...>& event, void (T::*method)(Args...)) {
        T* self = static_cast<T*>(this);
        KeepWhileEnabled(event.Connect(this, [self, method](Args... args) { (self->*method)(args...); }));
    }

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class SceneLoop;

    void Attach(GameObject* owner) { owner_ = owner; }
    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunStart();
    void RunDestroy();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable called, OnDisable not yet
    bool started_ = false;
    bool destroyed_ = false;
    std::vector<Connection> enabledConnections_;
};

}  // namespace platform
