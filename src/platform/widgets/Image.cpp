/*
 * Draws a plain rectangle, rounded or not, or a sprite that may first be fitted to its own
 * proportions. Nothing is drawn at zero alpha.
 */
#include "platform/widgets/Image.h"

#include <algorithm>

#include "platform/render/Renderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/GameObject.h"

namespace platform {
namespace {

// Centres the largest rectangle of this aspect in the box: 200 by 100 with aspect 1 gives width
// 100, moved right by 50.
Rect FitInside(Rect box, float aspect) {
    if (aspect <= 0 || box.h <= 0) return box;
    if (box.w / box.h > aspect) {
        float w = box.h * aspect;
        return {box.x + (box.w - w) / 2, box.y, w, box.h};
    }
    float h = box.w / aspect;
    return {box.x, box.y + (box.h - h) / 2, box.w, h};
}

}  // namespace

void Image::Draw(Renderer& renderer) {
    const Color shown = DrawColor();
    if (shown.a <= 0) return;
    const RectTransform& t = rectTransform();
    Rect box = t.ScreenRect();
    if (sprite.empty()) {
        // The smaller axis scale is used, so uneven scaling does not enlarge the corners beyond
        // it.
        float radius = cornerRadius * std::min(t.ScreenScaleX(), t.ScreenScaleY());
        if (radius > 0) {
            renderer.FillRoundedRect(box, radius, shown);
        } else {
            renderer.FillRect(box, shown);
        }
        return;
    }
    Sprite picture = SpriteLibrary::Get(sprite);
    if (preserveAspect && picture.height > 0) {
        box = FitInside(box, static_cast<float>(picture.width) / static_cast<float>(picture.height));
    }
    renderer.DrawSprite(picture, box, shown, t.ScreenRotation());
}

}  // namespace platform
