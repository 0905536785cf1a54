/*
 * Moves a content object within the viewport by dragging, direct scrolling, gliding or coasting.
 * Drags move the content at once and add up the distance; Update then runs one of finger tracking,
 * glide or coast, in that order of priority, and clamps the position last. Positions are 0 at the
 * start of the content and grow negative towards its end. Motion runs on unscaled time.
 */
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
// A list let go while moving coasts on: its speed follows the finger's, then
// falls to this share each second, and stops below the least speed.
constexpr double FlingKeptPerSecond = 0.135;
constexpr double FingerFollowRate = 10;
constexpr float LeastFlingSpeed = 10;

}  // namespace

// How much larger the content is than the view on each axis; content that fits gives 0 and cannot
// scroll.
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
    // An axis that is switched off is pinned to 0.
    pos.x = horizontal ? std::clamp(pos.x, -max.x, 0.0f) : 0;
}

// Vertical wins when both axes are on: glides and coasting then move y alone, while a drag moves
// both.
float& ScrollRect::AlongAxis(GameObject& c) const {
    return vertical ? c.Transform().anchoredPosition.y : c.Transform().anchoredPosition.x;
}

float ScrollRect::ClampedAlongAxis(float position) const {
    Vec2 max = MaxOffset();
    // Content 1000 high in a view of 400 stays between -600 and 0.
    return std::clamp(position, -(vertical ? max.y : max.x), 0.0f);
}

void ScrollRect::StopMoving() {
    gliding_ = false;
    velocity_ = 0;
}

void ScrollRect::OnPointerDown(Vec2 position) {
    // The finger takes over from a glide or a fling.
    StopMoving();
    movedThisFrame_ = 0;
    held_ = true;
    lastPointer_ = position;
}

// The velocity is kept on release, which is what lets the next Update coast.
void ScrollRect::OnPointerUp(Vec2 /*position*/) { held_ = false; }

void ScrollRect::OnPointerDrag(Vec2 position) {
    GameObject* c = content.Get();
    if (c == nullptr) return;
    float sx = rectTransform().ScreenScaleX(), sy = rectTransform().ScreenScaleY();
    Vec2 delta = position - lastPointer_;
    lastPointer_ = position;
    const float before = AlongAxis(*c);
    // Dividing by the screen scale turns pointer movement into layout units: 30 at scale 2 moves
    // the content by 15.
    if (horizontal && sx > 0) c->Transform().anchoredPosition.x += delta.x / sx;
    if (vertical && sy > 0) c->Transform().anchoredPosition.y += delta.y / sy;
    ClampContent();
    // Measured after clamping, so pushing against an end adds no speed.
    movedThisFrame_ += AlongAxis(*c) - before;
}

void ScrollRect::Scroll(float layoutUnitsDown) {
    GameObject* c = content.Get();
    if (c == nullptr) return;
    StopMoving();
    if (vertical || horizontal) AlongAxis(*c) -= layoutUnitsDown;
    ClampContent();
}

void ScrollRect::ScrollSmoothly(float layoutUnitsDown) {
    GameObject* c = content.Get();
    if (c == nullptr || (!vertical && !horizontal)) return;
    // A step during a glide counts from the pending target: two steps of 100 from 0 aim at -200,
    // if the content is long enough.
    const float from = gliding_ ? glideTarget_ : AlongAxis(*c);
    glideTarget_ = ClampedAlongAxis(from - layoutUnitsDown);
    gliding_ = true;
    velocity_ = 0;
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
    // The exponential makes the glide independent of frame rate; a frame of 1/60 s covers about
    // 26% of the remaining distance.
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
    // With a maximum of 600, a position of -150 gives 1 - 0.25 = 0.75.
    return 1 - std::clamp(-c->Transform().anchoredPosition.y / max, 0.0f, 1.0f);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    GameObject* c = content.Get();
    if (c == nullptr) return;
    // A glide left running would pull the content away from the position set here.
    StopMoving();
    c->Transform().anchoredPosition.y = -(1 - std::clamp(value, 0.0f, 1.0f)) * MaxOffset().y;
}

void ScrollRect::FollowFinger(double dt) {
    if (dt > 0) {
        // Smooths out uneven drags: a 0.02 s frame takes 20% of the speed difference. The cap at 1
        // keeps a long frame from overshooting the finger's speed.
        const double share = std::min(1.0, dt * FingerFollowRate);
        velocity_ += static_cast<float>((movedThisFrame_ / dt - velocity_) * share);
    }
    movedThisFrame_ = 0;
}

// Moves first, then slows down: 100 units a second falls to 13.5 after one second, however the
// frames divide it.
void ScrollRect::Coast(double dt) {
    GameObject* c = content.Get();
    if (c == nullptr || std::fabs(velocity_) < LeastFlingSpeed) {
        velocity_ = 0;
        return;
    }
    float& position = AlongAxis(*c);
    const float wanted = position + static_cast<float>(velocity_ * dt);
    position = ClampedAlongAxis(wanted);
    // An end stops it dead.
    velocity_ = position == wanted ? static_cast<float>(velocity_ * std::pow(FlingKeptPerSecond, dt)) : 0;
}

void ScrollRect::Update() {
    const double dt = GameTime::UnscaledDeltaTime();
    if (held_) {
        FollowFinger(dt);
    } else if (gliding_) {
        Glide();
    } else if (velocity_ != 0) {
        Coast(dt);
    }
    // Clamped even at rest, since the content or the view may have changed size.
    ClampContent();
}

}  // namespace platform
