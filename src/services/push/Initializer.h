#pragma once

#include "platform/scene/Component.h"

namespace platform {
class Scene;
}  // namespace platform

// Starts the reminders and cloud messaging when it is created.
class Initializer : public platform::Component {
public:
    // Once per run: an object that survives scene loads, holding the reminders.
    static void Ensure();

protected:
    void Awake() override;
};
