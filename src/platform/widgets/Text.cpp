#include "platform/widgets/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/UiSystem.h"

namespace platform {
namespace {

int Pixels(float size, float scale) { return std::max(1, static_cast<int>(std::lround(size * scale))); }

bool Fits(const TextBlock& block, Rect box) {
    return !block.brokenWord && block.size.x <= box.w + 0.5f && block.size.y <= box.h + 0.5f;
}

}  // namespace

TextStyle Text::StyleAt(float scale) const {
    TextStyle style;
    style.size = Pixels(fontSize, scale);
    style.bold = bold;
    style.color = color;
    style.align = align;
    style.valign = valign;
    style.wrap = wrap;
    style.lineSpacing = lineSpacing;
    return style;
}

// The size an object's rectangle has under its parents now, also while it
// is inactive and was never laid out (a card opened for the first time).
Vec2 Text::CurrentSize(const GameObject& object) {
    const GameObject* parent = object.Parent();
    return parent == nullptr ? object.Transform().Size() : object.Transform().SizeIn(CurrentSize(*parent));
}

float Text::PreferredWidth() const {
    const float scale = UiSystem::CanvasScale(gameObject());
    return TextLayout::PreferredSize(text, StyleAt(scale), 0).x / scale;
}

float Text::PreferredHeight() const {
    const float scale = UiSystem::CanvasScale(gameObject());
    const float width = wrap ? CurrentSize(gameObject()).x * scale : 0;
    return TextLayout::PreferredSize(text, StyleAt(scale), width).y / scale;
}

// Searches the sizes from the floor up: a block grows with its size, so the
// largest size that fits is found by halving the range.
int Text::FittedSize(int size, int floor, Rect box) const {
    if (memo_.size == size && memo_.box == Vec2{box.w, box.h} && memo_.text == text) return memo_.fitted;
    TextStyle style = StyleAt(1);
    auto fitsAt = [&](int candidate) {
        style.size = candidate;
        return Fits(TextLayout::Build(text, style, box.w), box);
    };
    int low = std::min(floor, size), high = size;
    if (!fitsAt(high)) {
        while (low + 1 < high) {
            const int middle = (low + high) / 2;
            (fitsAt(middle) ? low : high) = middle;
        }
        high = low;
    }
    memo_ = {text, {box.w, box.h}, size, high};
    return high;
}

TextStyle Text::DrawStyle() const {
    const RectTransform& t = rectTransform();
    TextStyle style = StyleAt(t.ScreenScaleY());
    style.color = DrawColor();
    if (fit == TextFit::Shrink && !text.empty()) {
        style.size = FittedSize(style.size, Pixels(minFontSize, t.ScreenScaleY()), t.ScreenRect());
    }
    return style;
}

void Text::Draw(Renderer& renderer) {
    if (text.empty() || DrawColor().a <= 0) return;
    renderer.DrawText(text, DrawStyle(), rectTransform().ScreenRect());
}

}  // namespace platform
