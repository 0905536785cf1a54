/*
 * Converts between UTF-8 bytes and code points, with Next reading and Append writing. After a bad
 * lead byte, a cut-off sequence or a wrong continuation byte, Next moves on by a single byte, so a
 * valid character right behind the damage is still read. IsPlainText is built on Next and has to
 * tell its replacements from a real U+FFFD in the input.
 */
#include "platform/render/Utf8.h"

namespace platform {
namespace {

int SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

// Indexed by sequence length; a smaller value used more bytes than it needs, such as C0 80 for
// zero.
char32_t MinimumFor(int length) {
    static constexpr char32_t minimum[] = {0, 0, 0x80, 0x800, 0x10000};
    return minimum[length];
}

}  // namespace

char32_t Utf8::Next(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    const int length = SequenceLength(lead);
    if (length == 0 || pos + length > text.size()) {
        ++pos;
        return Replacement;
    }
    // The shift leaves the payload bits of the lead byte: 0x1F for length 2, 0x0F for 3, 0x07 for
    // 4. So C3 A9 starts as 3 and ends as (3 << 6) | 0x29 = 0xE9.
    char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto c = static_cast<unsigned char>(text[pos + i]);
        if ((c & 0xC0) != 0x80) {
            ++pos;
            return Replacement;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    pos += length;
    // Overlong forms and surrogates are not characters.
    if (cp < MinimumFor(length) || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return Replacement;
    return cp;
}

bool Utf8::IsPlainText(std::string_view text) {
    constexpr std::string_view Encoded = "\xEF\xBF\xBD";
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t at = pos;
        const char32_t cp = Next(text, pos);
        // A replacement counts as genuine only when the input holds its three encoded bytes at
        // this spot.
        if (cp == Replacement && text.substr(at, Encoded.size()) != Encoded) return false;
        // This turns away tabs and line breaks as well.
        if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F)) return false;
    }
    return true;
}

void Utf8::Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool Utf8::IsCombining(char32_t cp) {
    return (cp >= 0x0300 && cp <= 0x036F) || (cp >= 0x0483 && cp <= 0x0489) ||
           (cp >= 0xFE00 && cp <= 0xFE0F) || cp == 0x200D;
}

}  // namespace platform
