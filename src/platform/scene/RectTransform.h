#pragma once

#include "platform/render/Geometry.h"

namespace platform {

// An anchored rectangle. Coordinates grow right and down; anchors and pivot
// are fractions of the parent's rectangle ((0,0) top-left, (1,1) bottom-right).
// The layout pass resolves it into a screen rectangle each frame.
class RectTransform {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};
    Vec2 scale{1, 1};
    float rotation = 0;  // degrees, clockwise; applied to the element's own drawing

    // Places the rectangle at a fixed size around a point of the parent.
    void SetAnchored(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotPoint = {0.5f, 0.5f});
    // Stretches over the parent with margins (left, top, right, bottom).
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);

    // Size in the parent's units, given the parent's local size.
    Vec2 SizeIn(Vec2 parentSize) const;
    // Position of the rectangle's top-left corner in the parent's local units.
    Vec2 TopLeftIn(Vec2 parentSize) const;
    // The size last resolved by the layout pass.
    Vec2 Size() const { return size_; }
    void SetSizeWithCurrentAnchors(bool horizontal, float size);

    // The resolved mapping from local units to screen pixels.
    Rect ScreenRect() const { return screen_; }
    float ScreenScaleX() const { return worldScaleX_; }
    float ScreenScaleY() const { return worldScaleY_; }
    float ScreenRotation() const { return worldRotation_; }

    // Resolves this rectangle under a parent whose local origin maps to
    // parentOrigin on screen with the given scales.
    void Resolve(Vec2 parentSize, Vec2 parentOrigin, float parentScaleX, float parentScaleY,
                 float parentRotation);
    Vec2 ScreenOrigin() const { return {screen_.x, screen_.y}; }

private:
    Vec2 size_{100, 100};
    Rect screen_{};
    float worldScaleX_ = 1;
    float worldScaleY_ = 1;
    float worldRotation_ = 0;
};

}  // namespace platform
