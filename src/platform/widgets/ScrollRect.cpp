#include "platform/widgets/ScrollRect.h"

#include <algorithm>

namespace platform {

Vec2 ScrollRect::MaxOffset() const {
    GameObject* c = content.Get();
    if (c == nullptr) return {};
    Vec2 view = rectTransform().Size();
    Vec2 size = c->Transform().Size();
    return {std::max(0.0f, size.x - view.x), std::max(0.0f, size.y - view.y)};
}

void ScrollRect::ClampContent() {
    GameObject* c = content.Get();
    if (c == nullptr) return;
    Vec2 max = MaxOffset();
    Vec2& pos = c->Transform().anchoredPosition;
    // The content hangs from the top-left; scrolling moves it up and left.
    pos.y = vertical ? std::clamp(pos.y, -max.y, 0.0f) : 0;
    pos.x = horizontal ? std::clamp(pos.x, -max.x, 0.0f) : 0;
}

void ScrollRect::OnPointerDown(Vec2 position) { lastPointer_ = position; }

void ScrollRect::OnPointerDrag(Vec2 position) {
    GameObject* c = content.Get();
    if (c == nullptr) return;
    float sx = rectTransform().ScreenScaleX(), sy = rectTransform().ScreenScaleY();
    Vec2 delta = position - lastPointer_;
    lastPointer_ = position;
    if (horizontal && sx > 0) c->Transform().anchoredPosition.x += delta.x / sx;
    if (vertical && sy > 0) c->Transform().anchoredPosition.y += delta.y / sy;
    ClampContent();
}

void ScrollRect::Scroll(float layoutUnitsDown) {
    GameObject* c = content.Get();
    if (c == nullptr) return;
    if (vertical) {
        c->Transform().anchoredPosition.y -= layoutUnitsDown;
    } else if (horizontal) {
        c->Transform().anchoredPosition.x -= layoutUnitsDown;
    }
    ClampContent();
}

float ScrollRect::VerticalNormalizedPosition() const {
    GameObject* c = content.Get();
    float max = MaxOffset().y;
    if (c == nullptr || max <= 0) return 1;
    return 1 - std::clamp(-c->Transform().anchoredPosition.y / max, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    GameObject* c = content.Get();
    if (c == nullptr) return;
    c->Transform().anchoredPosition.y = -(1 - std::clamp(value, 0.0f, 1.0f)) * MaxOffset().y;
}

void ScrollRect::Update() { ClampContent(); }

}  // namespace platform
