#pragma once

#include <string_view>

#include "platform/render/Geometry.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextStyle.h"

namespace platform {

// What widgets draw with. Coordinates are target pixels, y down; every
// call is cut to the innermost clip pushed.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void BeginFrame(int width, int height, Color clear) = 0;
    virtual void EndFrame() = 0;

    virtual void FillRect(Rect rect, Color color) = 0;
    virtual void FillRoundedRect(Rect rect, float radius, Color color) = 0;
    // A straight stroke of the given width between two points, square-ended.
    virtual void DrawLine(Vec2 from, Vec2 to, float width, Color color) = 0;
    // `tint` multiplies the picture's colours; rotation in degrees,
    // clockwise, around the rectangle's centre.
    virtual void DrawSprite(const Sprite& sprite, Rect rect, Color tint, float rotation) = 0;
    // The text laid out inside `box` by the style's alignment and wrapping.
    virtual void DrawText(std::string_view utf8, const TextStyle& style, Rect box) = 0;

    virtual void PushClip(Rect rect) = 0;
    virtual void PopClip() = 0;
};

}  // namespace platform
