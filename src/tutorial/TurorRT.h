#pragma once

#include <string>

#include "platform/render/Geometry.h"

namespace platform {
class GameObject;
class RectTransform;
class Scene;
}  // namespace platform

// Where the tap hint or the hole goes: over another object of the scene
// (CopyThis, its path in the scene), or at fixed anchors.
struct TurorRT {
    std::string CopyThis;
    platform::Vec2 anchorMin{0.5f, 0.5f};
    platform::Vec2 anchorMax{0.5f, 0.5f};
    platform::Vec2 pivot{0.5f, 0.5f};
    platform::Vec2 offsetMin{0, 0};
    platform::Vec2 offsetMax{0, 0};

    // The object copied, or null when there is none or it is not in the scene now.
    platform::GameObject* Copied(const platform::Scene& scene) const;
    // Places rect, a child of layer: over the copied object as the last layout
    // resolved it, else at the anchors. False when the copied object is missing.
    bool Apply(platform::RectTransform& rect, const platform::GameObject& layer) const;
};
