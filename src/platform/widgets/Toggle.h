#pragma once

#include "platform/events/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Selectable.h"

namespace platform {

// A switch; its check mark object is shown while it is on.
class Toggle : public Selectable {
public:
    Event<bool> onValueChanged;
    Weak<GameObject> checkMark;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnClick() override;

private:
    void ShowCheckMark();
    bool isOn_ = false;
};

}  // namespace platform
