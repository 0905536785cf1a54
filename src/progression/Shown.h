#pragma once

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

// Shows or hides a panel part that may be missing from the scene.
inline void SetShown(const platform::Weak<platform::GameObject>& object, bool shown) {
    if (platform::GameObject* part = object.Get()) part->SetActive(shown);
}
