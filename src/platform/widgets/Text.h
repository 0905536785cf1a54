#pragma once

#include <string>

#include "platform/render/TextLayout.h"
#include "platform/widgets/Graphic.h"

namespace platform {

class GameObject;

// What a text does when it does not fit its rectangle at its font size.
enum class TextFit {
    Overflow,  // draws at the font size and spills out
    Shrink,    // draws at the largest size down to minFontSize that fits
};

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
    TextFit fit = TextFit::Overflow;
    float minFontSize = 20;

    // Measured from the real font, in layout units, at the font size: laid
    // out at the pixel size it is drawn at, since whole-pixel fonts do not
    // scale evenly.
    float PreferredWidth() const;
    float PreferredHeight() const;  // at the rectangle's current width

    // The style the text is drawn with at the screen's scale, its size
    // shrunk to fit when asked to.
    TextStyle DrawStyle() const;

    void Draw(Renderer& renderer) override;

private:
    TextStyle StyleAt(float scale) const;
    static Vec2 CurrentSize(const GameObject& object);
    int FittedSize(int size, int floor, Rect box) const;

    // The last fitted size, kept while the text, its box and size stay.
    struct FitMemo {
        std::string text;
        Vec2 box;
        int size = 0;
        int fitted = 0;
    };
    mutable FitMemo memo_;
};

}  // namespace platform
