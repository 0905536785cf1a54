/*
 * Raises onClick for a click only while the button is interactable.
 */
#include "platform/widgets/Button.h"

namespace platform {

void Button::OnClick() {
    if (IsInteractable()) onClick.Raise();
}

}  // namespace platform
