#include "tutorial/TurorRT.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"

using platform::GameObject;
using platform::RectTransform;
using platform::Vec2;

GameObject* TurorRT::Copied(const platform::Scene& scene) const {
    if (CopyThis.empty()) return nullptr;
    GameObject* found = scene.Find(CopyThis);
    return found != nullptr && found->ActiveInHierarchy() ? found : nullptr;
}

// The copy goes by screen rectangles: the target may sit under any parent,
// scrolled or sliding, and the layer only needs to match what is drawn.
bool TurorRT::Apply(RectTransform& rect, const GameObject& layer) const {
    if (CopyThis.empty()) {
        rect.anchorMin = anchorMin;
        rect.anchorMax = anchorMax;
        rect.pivot = pivot;
        // offsetMax is an inset from the far anchors, so it counts negated.
        const Vec2 far{-offsetMax.x, -offsetMax.y};
        rect.sizeDelta = {far.x - offsetMin.x, far.y - offsetMin.y};
        rect.anchoredPosition = {offsetMin.x + rect.sizeDelta.x * pivot.x,
                                 offsetMin.y + rect.sizeDelta.y * pivot.y};
        return true;
    }
    const GameObject* target = layer.GetScene() != nullptr ? Copied(*layer.GetScene()) : nullptr;
    if (target == nullptr) return false;
    const RectTransform& own = layer.Transform();
    const float sx = own.ScreenScaleX() > 0 ? own.ScreenScaleX() : 1;
    const float sy = own.ScreenScaleY() > 0 ? own.ScreenScaleY() : 1;
    const platform::Rect screen = target->Transform().ScreenRect();
    const platform::Rect base = own.ScreenRect();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {0, 0};
    rect.pivot = {0, 0};
    rect.anchoredPosition = {(screen.x - base.x) / sx, (screen.y - base.y) / sy};
    rect.sizeDelta = {screen.w / sx, screen.h / sy};
    return true;
}
