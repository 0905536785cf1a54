#pragma once

#include <string>

#include "platform/render/TextLayout.h"
#include "platform/widgets/Graphic.h"

namespace platform {

// A label. Sizes are in layout units; the font is rasterised at the screen's
// scale so text stays sharp at every window size.
class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 40;
    bool bold = false;
    HAlign align = HAlign::Center;
    VAlign valign = VAlign::Middle;
    bool wrap = true;
    float lineSpacing = 1.0f;

    // Measured from the real font, in layout units.
    float PreferredWidth() const;
    float PreferredHeight() const;  // at the rectangle's current width

    void Draw(Renderer& renderer) override;

private:
    TextStyle StyleAt(float scale) const;
};

}  // namespace platform
