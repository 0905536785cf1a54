#include "platform/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/time/GameTime.h"

namespace platform {
namespace {

// How fast a glide closes on its target (per second, exponential), and how
// near counts as there.
constexpr double GlideRate = 18;
constexpr float GlideSnap = 0.5f;

}  // namespace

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

float& ScrollRect::AlongAxis(GameObject& c) const {
    return vertical ? c.Transform().anchoredPosition.y : c.Transform().anchoredPosition.x;
}

float ScrollRect::ClampedAlongAxis(float position) const {
    Vec2 max = MaxOffset();
    return std::clamp(position, -(vertical ? max.y : max.x), 0.0f);
}

void ScrollRect::OnPointerDown(Vec2 position) {
    // The finger takes over from a glide.
    gliding_ = false;
    lastPointer_ = position;
}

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
    gliding_ = false;
    if (vertical || horizontal) AlongAxis(*c) -= layoutUnitsDown;
    ClampContent();
}

void ScrollRect::ScrollSmoothly(float layoutUnitsDown) {
    GameObject* c = content.Get();
    if (c == nullptr || (!vertical && !horizontal)) return;
    const float from = gliding_ ? glideTarget_ : AlongAxis(*c);
    glideTarget_ = ClampedAlongAxis(from - layoutUnitsDown);
    gliding_ = true;
}

void ScrollRect::Glide() {
    GameObject* c = content.Get();
    if (c == nullptr) {
        gliding_ = false;
        return;
    }
    // The content may have shrunk since the step was given.
    glideTarget_ = ClampedAlongAxis(glideTarget_);
    float& position = AlongAxis(*c);
    const double share = 1 - std::exp(-GlideRate * GameTime::UnscaledDeltaTime());
    position += static_cast<float>((glideTarget_ - position) * share);
    if (std::fabs(glideTarget_ - position) < GlideSnap) {
        position = glideTarget_;
        gliding_ = false;
    }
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
    gliding_ = false;
    c->Transform().anchoredPosition.y = -(1 - std::clamp(value, 0.0f, 1.0f)) * MaxOffset().y;
}

void ScrollRect::Update() {
    if (gliding_) Glide();
    ClampContent();
}

}  // namespace platform
