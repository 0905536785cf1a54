#pragma once

namespace platform {

// Which code points are drawn with the colour emoji font. DejaVu Sans has
// monochrome shapes for some emoji, so the choice goes by code point, not by
// which font has a glyph.
class Emoji {
public:
    // `next` is the code point after `codePoint` (0 at the end): a following
    // U+FE0F asks for emoji presentation of an otherwise plain symbol.
    static bool Starts(char32_t codePoint, char32_t next);
    // Modifiers, selectors and joiners that stay with the emoji before them.
    static bool Extends(char32_t codePoint);
    static bool IsJoiner(char32_t codePoint) { return codePoint == 0x200D; }
    static bool IsRegionalIndicator(char32_t codePoint) {
        return codePoint >= 0x1F1E6 && codePoint <= 0x1F1FF;
    }
};

}  // namespace platform
