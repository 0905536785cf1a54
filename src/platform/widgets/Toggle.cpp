/*
 * Holds an on/off state and mirrors it into the check mark's active flag; SetIsOn raises the event
 * only on a real change.
 */
#include "platform/widgets/Toggle.h"

namespace platform {

void Toggle::ShowCheckMark() {
    if (GameObject* mark = checkMark.Get()) mark->SetActive(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheckMark();
}

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Raise(isOn_);
}

void Toggle::OnClick() {
    if (IsInteractable()) SetIsOn(!isOn_);
}

}  // namespace platform
