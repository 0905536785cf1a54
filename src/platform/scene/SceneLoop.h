#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace platform {

// The per-frame walks over the loaded scenes: Start and Update of every
// active component in tree order, and the deferred destroys.
class SceneLoop {
public:
    static void UpdateAll();
    static void ScheduleDestroy(GameObject* object);
    static void ScheduleDestroy(Component* component);
    static void RunDeferredDestroys();

private:
    static void UpdateRecursive(GameObject& object);
};

}  // namespace platform
