#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "platform/log/DebugLog.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

// The readable name of a type, as the engine shows it ("Player").
template <class T>
std::string TypeNameOf() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : typeid(T).name();
}

// Base of a scene component of which one instance is in use at a time. The
// registration is weak: once the instance's object is destroyed, the slot
// reads as empty and the next access finds or creates another.
template <class T>
class Singleton : public platform::Component {
public:
    static T* Instance() {
        if (T* registered = _instance.Get()) return registered;
        if (T* found = platform::SceneManager::FindObjectOfType<T>()) {
            _instance = found;
            return found;
        }
        platform::Scene* scene = platform::SceneManager::ActiveScene();
        if (scene == nullptr) scene = &platform::SceneManager::PersistentScene();
        platform::GameObject* object = scene->CreateRoot("[SINGLETON] " + TypeNameOf<T>());
        T* created = object->AddComponent<T>();
        _instance = created;
        platform::DebugLog::Info(TypeNameOf<T>() + " isn't found and has been created");
        return created;
    }

    // True while an instance is registered and alive; never creates one.
    static bool HasInstance() { return _instance.Get() != nullptr; }

    // The instance when it is there and its panel is open, else null; for
    // panels, which answer isActive(). Never creates one.
    static T* OpenInstance() {
        T* registered = _instance.Get();
        return registered != nullptr && registered->isActive() ? registered : nullptr;
    }

protected:
    // Called on the component that has just become the instance.
    virtual void OnSetMeInstance() {}
    // Called on a component created while another instance is registered.
    virtual void OnFindOtherInstance() { SetEnabled(false); }

    // The creation hook: runs before the component is first enabled.
    void Awake() final {
        T* self = static_cast<T*>(this);
        T* registered = _instance.Get();
        if (registered == nullptr) {
            _instance = self;
            OnSetMeInstance();
        } else if (registered != self) {
            OnFindOtherInstance();
        }
    }

private:
    static inline platform::Weak<T> _instance;
};
