/*
 * Turns anchors, pivot, offset and size delta into a size and top-left corner in parent units,
 * then into a screen rectangle. SetAnchored and Stretch only write the inputs; Resolve runs SizeIn
 * and TopLeftIn and caches the results the getters return. Parents must be resolved before
 * children, since Resolve takes the parent's finished size, origin and scale.
 */
#include "platform/scene/RectTransform.h"

namespace platform {

void RectTransform::SetAnchored(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotPoint) {
    anchorMin = anchor;
    anchorMax = anchor;
    pivot = pivotPoint;
    anchoredPosition = position;
    sizeDelta = size;
    // With both anchors on one point the span is zero, so the size equals the delta and is known
    // before Resolve runs.
    size_ = size;
}

void RectTransform::Stretch(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    // The centre pivot shifts by half the margin difference. With left 10 and right 30 in a parent
    // 200 wide, the offset is -10 and the delta -40: width 160, pivot at 90, edges at 10 and 170.
    anchoredPosition = {(left - right) / 2, (top - bottom) / 2};
    sizeDelta = {-(left + right), -(top + bottom)};
}

Vec2 RectTransform::SizeIn(Vec2 parentSize) const {
    return {(anchorMax.x - anchorMin.x) * parentSize.x + sizeDelta.x,
            (anchorMax.y - anchorMin.y) * parentSize.y + sizeDelta.y};
}

Vec2 RectTransform::TopLeftIn(Vec2 parentSize) const {
    Vec2 size = SizeIn(parentSize);
    float anchorLeft = anchorMin.x * parentSize.x;
    float anchorTop = anchorMin.y * parentSize.y;
    float spanX = (anchorMax.x - anchorMin.x) * parentSize.x;
    float spanY = (anchorMax.y - anchorMin.y) * parentSize.y;
    float pivotX = anchorLeft + spanX * pivot.x + anchoredPosition.x;
    float pivotY = anchorTop + spanY * pivot.y + anchoredPosition.y;
    return {pivotX - size.x * pivot.x, pivotY - size.y * pivot.y};
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    // Keeps the anchors: the anchor span stays, the size delta takes the rest.
    if (horizontal) {
        // The old size minus the old delta is the anchor span, so both must date from the same
        // parent size. Size 160 with delta -40 gives a span of 200; asking for 120 sets the delta
        // to -80.
        sizeDelta.x = size - (size_.x - sizeDelta.x);
        size_.x = size;
    } else {
        sizeDelta.y = size - (size_.y - sizeDelta.y);
        size_.y = size;
    }
}

void RectTransform::Resolve(Vec2 parentSize, Vec2 parentOrigin, float parentScaleX,
                            float parentScaleY, float parentRotation) {
    size_ = SizeIn(parentSize);
    Vec2 topLeft = TopLeftIn(parentSize);
    // Scale works around the pivot, so the pivot stays where it is placed.
    Vec2 pivotLocal{topLeft.x + size_.x * pivot.x, topLeft.y + size_.y * pivot.y};
    worldScaleX_ = parentScaleX * scale.x;
    worldScaleY_ = parentScaleY * scale.y;
    worldRotation_ = parentRotation + rotation;
    // Only the parent's scale moves the pivot; the own scale enters with the size below. A width
    // of 100 at left 0, scaled by 2 around its centre, covers -50 to 150.
    float pivotScreenX = parentOrigin.x + pivotLocal.x * parentScaleX;
    float pivotScreenY = parentOrigin.y + pivotLocal.y * parentScaleY;
    screen_ = {pivotScreenX - size_.x * pivot.x * worldScaleX_,
               pivotScreenY - size_.y * pivot.y * worldScaleY_, size_.x * worldScaleX_,
               size_.y * worldScaleY_};
}

}  // namespace platform
