#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class GameObject;
}

// Shows the one of two objects that matches the language (pictures with text).
class LocalizationSwitchObject : public platform::Component {
public:
    platform::Weak<platform::GameObject> EnGO;
    platform::Weak<platform::GameObject> RuGO;

    void Check();

protected:
    void OnEnable() override;
};
