/*
 * Checks that UTF-8 text is decoded to code points and encoded back, and that malformed bytes turn
 * into replacement characters. The decoding tests go through DecodeAll, which hands one position
 * to Utf8::Next again and again until the text is used up, so they test how far each call advances
 * as well as what it returns. The append test encodes a list of code points and reads it back by
 * the same path.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/render/Utf8.h"

namespace {

using platform::Utf8;

constexpr char32_t Bad = Utf8::Replacement;

std::u32string DecodeAll(std::string_view text) {
    std::u32string out;
    for (std::size_t pos = 0; pos < text.size();) {
        // Next moves pos itself. A call that left it in place would make this loop endless, so the
        // test records a failure and gives up instead of hanging.
        const std::size_t before = pos;
        out += Utf8::Next(text, pos);
        if (pos <= before) {
            ADD_FAILURE() << "no progress at byte " << before;
            break;
        }
    }
    return out;
}

TEST(Utf8Test, DecodesEveryLengthOfSequence) {
    struct Case {
        const char* bytes;
        std::u32string expected;
    };
    // The escaped rows sit on the edges of the sequence lengths: 7F is the last one-byte value, C2
    // 80 and DF BF are the first and last two-byte ones, and F4 8F BF BF is the highest code
    // point.
    const Case cases[] = {
        {"Coin", U"Coin"},
        {"Привет", U"Привет"},
        {"5€", U"5€"},
        {"\xF0\x9F\x92\xB0!", U"\U0001F4B0!"},
        {"\x7F\xC2\x80\xDF\xBF", U"\u007F\u0080\u07FF"},
        {"\xEF\xBF\xBF\xF4\x8F\xBF\xBF", U"\uFFFF\U0010FFFF"},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeAll(c.bytes), c.expected) << c.bytes;
}

TEST(Utf8Test, MalformedBytesBecomeReplacementsAndTheTextGoesOn) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string expected;
    };
    // A broken sequence costs one replacement per byte, and the byte that broke it is read afresh:
    // E2 82 z gives two replacements and then z.
    const Case cases[] = {
        {"stray continuation", "a\x80z", {U'a', Bad, U'z'}},
        {"invalid lead", "\xFF\xFE", {Bad, Bad}},
        {"cut at the end", "ab\xD0", {U'a', U'b', Bad}},
        {"interrupted", "\xE2\x82z", {Bad, Bad, U'z'}},
        {"four-byte lead cut short", "\xF0\x9F", {Bad, Bad}},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeAll(c.bytes), c.expected) << c.name;
}

TEST(Utf8Test, OverlongFormsSurrogatesAndOutOfRangeAreNotCharacters) {
    struct Case {
        const char* name;
        std::string bytes;
        char32_t smuggled;
    };
    const Case cases[] = {
        {"overlong slash", "\xC0\xAF", U'/'},
        {"overlong three-byte slash", "\xE0\x80\xAF", U'/'},
        {"surrogate", "\xED\xA0\x80", 0xD800},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", 0x110000},
    };
    for (const Case& c : cases) {
        const std::u32string decoded = DecodeAll(c.bytes);
        // Finding a replacement is not enough, because a decoder could emit one and still let the
        // forbidden value through; hence both checks.
        EXPECT_EQ(decoded.find(c.smuggled), std::u32string::npos) << c.name;
        EXPECT_NE(decoded.find(Bad), std::u32string::npos) << c.name;
    }
}

TEST(Utf8Test, AppendEncodesWhatNextDecodes) {
    // The points lie on both sides of each change of length: 7F and 80, 7FF and 800, FFFF and
    // 10000.
    const char32_t points[] = {0x41, 0x7F, 0x80, 0x7FF, 0x800, 0x0416, 0x20AC, 0xFFFF,
                               0x10000, 0x1F4B0, 0x10FFFF};
    std::string text;
    for (char32_t cp : points) Utf8::Append(text, cp);
    EXPECT_EQ(DecodeAll(text), std::u32string(std::begin(points), std::end(points)));
    // The round trip alone would pass if both directions shared the same mistake, so one encoding
    // is compared with a literal.
    std::string euro;
    Utf8::Append(euro, 0x20AC);
    EXPECT_EQ(euro, "€");
}

TEST(Utf8Test, CombiningMarksAreThoseThatStayWithTheCharacterBefore) {
    for (char32_t mark : {0x0301, 0x0483, 0xFE0F, 0x200D}) EXPECT_TRUE(Utf8::IsCombining(mark));
    for (char32_t plain : {0x0041, 0x0416, 0x02FF, 0x0370, 0x20AC}) {
        EXPECT_FALSE(Utf8::IsCombining(plain));
    }
}

}  // namespace
