#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Geometry.h"
#include "platform/render/TextStyle.h"

namespace platform {

enum class Typeface { Regular, Bold, Emoji };

// A run of one face and colour inside a line; x from the line's left edge.
struct TextPiece {
    std::string text;
    Typeface face = Typeface::Regular;
    Color color;
    float x = 0;
    float width = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0;
};

// Text broken into lines. Emoji pieces are measured at the emoji font's one
// size times emojiScale, which makes them as tall as the text.
struct TextBlock {
    std::vector<TextLine> lines;
    Vec2 size;
    float lineHeight = 0;  // from one line's top to the next
    float fontHeight = 0;
    float emojiScale = 0;
    bool brokenWord = false;  // a word wider than the line was cut between characters

    float LineTop(std::size_t line) const { return static_cast<float>(line) * lineHeight; }
    // The line's left edge inside a block of this block's width.
    float LineLeft(std::size_t line, HAlign align) const;
};

// Line breaking and measuring with the real fonts. Lines break at spaces and
// at "\n"; a word wider than the line is broken between characters. Labels'
// <b> and <color> tags become bold and coloured pieces.
class TextLayout {
public:
    // maxWidth <= 0 or style.wrap == false: lines break only at "\n".
    static TextBlock Build(std::string_view utf8, const TextStyle& style, float maxWidth);
    static Vec2 PreferredSize(std::string_view utf8, const TextStyle& style, float maxWidth);
    // Top-left corner of a block of `size` aligned inside `box`; a block larger
    // than the box overflows it evenly by the same rule.
    static Vec2 Place(Vec2 size, const TextStyle& style, Rect box);
};

}  // namespace platform
