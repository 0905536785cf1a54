/*
 * Fades a symbol's picture against its ghosts and turns its height on the reel into the layout's y
 * and back. A part whose pointer comes back null is skipped, and a null holder reads as position
 * 0.
 */
#include "minigames/SlotOne.h"

#include "platform/scene/GameObject.h"
#include "platform/widgets/Image.h"

void SlotOne::SetCopy(float copyK) {
    // At copyK 0.3 the picture keeps alpha 0.4; past 0.5 the result would be negative.
    if (platform::Image* main = image.Get()) main->color.a = 1 - 2 * copyK;
    for (const auto& copy : copies) {
        if (platform::Image* ghost = copy.Get()) {
            ghost->color.a = copyK;
            ghost->gameObject().SetActive(copyK > 0);
        }
    }
}

// The layout's y grows down; a reel's positions grow up.
float SlotOne::Position() const {
    const platform::GameObject* object = holder.Get();
    return object ? -object->Transform().anchoredPosition.y : 0;
}

void SlotOne::Position(float y) {
    if (platform::GameObject* object = holder.Get()) object->Transform().anchoredPosition.y = -y;
}
