#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// UTF-8 decoding for text layout. Malformed bytes read as U+FFFD one byte at a
// time, so bad input shows a replacement mark instead of vanishing.
class Utf8 {
public:
    static constexpr char32_t Replacement = 0xFFFD;

    // Decodes the code point at `pos` and moves `pos` past it.
    static char32_t Next(std::string_view text, std::size_t& pos);
    static void Append(std::string& out, char32_t codePoint);
    // Well-formed UTF-8 with no control characters: what a text field takes.
    static bool IsPlainText(std::string_view text);
    // Marks that belong to the character before them and must not be split off.
    static bool IsCombining(char32_t codePoint);
};

}  // namespace platform
