#pragma once

#include "platform/render/Geometry.h"

namespace platform {

// Where the portrait game sits in a window of any shape. Windows of the
// phone's shape or taller are the game's whole screen; wider ones (tablet,
// square, landscape) show it centred at the phone's shape with bars at the
// sides, since the menu's layout is made for that shape only. The pointer goes through the same
// transform as the picture, so a tap lands on what is drawn under it.
class Letterbox {
public:
    // Width over height of the widest window the game fills: 9 by 16.
    static constexpr float WidestShape = 9.0f / 16.0f;

    Letterbox(int windowWidth, int windowHeight);

    // The game's screen in window pixels, on whole pixels.
    const Rect& Picture() const { return picture_; }
    // A window pixel as a point on the game's screen (outside it on a bar).
    Vec2 ToScreen(Vec2 windowPoint) const { return {windowPoint.x - picture_.x, windowPoint.y - picture_.y}; }

private:
    Rect picture_;
};

}  // namespace platform
