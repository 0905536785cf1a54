#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Geometry.h"

namespace platform {

// A run of text with one weight and one colour.
struct TextSpan {
    std::string text;
    bool bold = false;
    Color color;
};

// The label markup the game uses: <b>..</b> and <color=#RRGGBB[AA]>..</color>,
// nestable. Anything else between angle brackets is ordinary text, and a
// closing tag with nothing open is dropped.
class RichText {
public:
    static std::vector<TextSpan> Parse(std::string_view markup, bool bold, Color color);
    // The text without its tags, for logs and state dumps.
    static std::string Strip(std::string_view markup);
};

}  // namespace platform
