/*
 * Tints the target graphic on each update from the current state, with disabled taking precedence
 * over pressed.
 */
#include "platform/widgets/Selectable.h"

namespace platform {

void Selectable::Update() {
    Graphic* graphic = targetGraphic.Get();
    if (graphic == nullptr) return;
    if (!interactable) {
        graphic->tint = disabledColor;
    } else {
        graphic->tint = pressed_ ? pressedColor : normalColor;
    }
}

}  // namespace platform
