#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace platform {
class GameObject;
}

// Shows its target when saving starts to fail (a full disk, say) and hides
// it once saving works again; closed by the player, it comes back only with
// the next failure.
class SaveFailNotice : public platform::Component {
public:
    platform::Weak<platform::GameObject> target;

protected:
    void Update() override;

private:
    bool failing_ = false;
};
