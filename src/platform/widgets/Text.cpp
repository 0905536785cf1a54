#include "platform/widgets/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace platform {

TextStyle Text::StyleAt(float scale) const {
    TextStyle style;
    style.size = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
    style.bold = bold;
    style.color = color;
    style.align = align;
    style.valign = valign;
    style.wrap = wrap;
    style.lineSpacing = lineSpacing;
    return style;
}

float Text::PreferredWidth() const { return TextLayout::PreferredSize(text, StyleAt(1), 0).x; }

float Text::PreferredHeight() const {
    float width = wrap ? rectTransform().Size().x : 0;
    return TextLayout::PreferredSize(text, StyleAt(1), width).y;
}

void Text::Draw(Renderer& renderer) {
    if (text.empty() || DrawColor().a <= 0) return;
    const RectTransform& t = rectTransform();
    TextStyle style = StyleAt(t.ScreenScaleY());
    style.color = DrawColor();
    renderer.DrawText(text, style, t.ScreenRect());
}

}  // namespace platform
