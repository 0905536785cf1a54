#pragma once

#include "platform/scene/GameObject.h"
#include "platform/widgets/Selectable.h"

namespace platform {

// A scrolling container: dragging or the wheel moves the content within the
// viewport (this object's rectangle; add a Mask to clip it). The wheel glides
// to where its steps add up to, never past either end of the content; a list
// let go while moving coasts on and slows down.
class ScrollRect : public Selectable {
public:
    Weak<GameObject> content;
    bool vertical = true;
    bool horizontal = false;

    void OnPointerDown(Vec2 position) override;
    void OnPointerDrag(Vec2 position) override;
    void OnPointerUp(Vec2 position) override;
    // Moves the content at once.
    void Scroll(float layoutUnitsDown);
    // Moves it over the next frames; steps given meanwhile add up.
    void ScrollSmoothly(float layoutUnitsDown);
    bool Gliding() const { return gliding_; }
    // Layout units a second the content coasts at (0 at rest or held).
    float Velocity() const { return held_ ? 0 : velocity_; }
    // 1 at the top, 0 at the bottom, as engines count it.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

protected:
    void Update() override;

private:
    Vec2 MaxOffset() const;
    void ClampContent();
    // The content's position along the scrolling axis, kept within its ends.
    float ClampedAlongAxis(float position) const;
    float& AlongAxis(GameObject& c) const;
    void Glide();
    void StopMoving();
    void FollowFinger(double dt);
    void Coast(double dt);

    Vec2 lastPointer_{};
    float glideTarget_ = 0;
    bool gliding_ = false;
    bool held_ = false;
    float movedThisFrame_ = 0;
    float velocity_ = 0;
};

}  // namespace platform
