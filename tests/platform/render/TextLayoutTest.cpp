/*
 * Checks how text is broken into lines and pieces, measured and placed in a box. Build turns a
 * string, a style and a width into a block of lines, where 0 means no width limit; PreferredSize
 * gives only the size and Place the block's top left corner. Expected widths are mostly measured
 * from the text itself, so the tests do not depend on exact glyph sizes. The last tests swap the
 * shared font faces to see what happens when fonts are missing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/DebugLog.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/TextLayout.h"
#include "platform/render/Utf8.h"
#include "support/EngineTest.h"

namespace {

using platform::Color;
using platform::HAlign;
using platform::Rect;
using platform::TextBlock;
using platform::TextLayout;
using platform::TextStyle;
using platform::Typeface;
using platform::VAlign;
using platform::Vec2;

// Kerning makes a joined run a little narrower or wider than its parts.
constexpr float Slack = 1;

TextStyle Style(int size = 32) {
    TextStyle style;
    style.size = size;
    return style;
}

float WidthOf(const std::string& text) { return TextLayout::PreferredSize(text, Style(), 0).x; }

// A line is stored as pieces of one style each, so they are joined here to compare the wording
// alone.
std::string LineText(const TextBlock& block, std::size_t line) {
    std::string text;
    for (const auto& piece : block.lines[line].pieces) text += piece.text;
    return text;
}

std::vector<std::string> Lines(const TextBlock& block) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < block.lines.size(); ++i) lines.push_back(LineText(block, i));
    return lines;
}

bool HasReplacement(const std::string& text) {
    // Next moves pos past the character it decodes, which is why the loop has no step of its own.
    // A letter cut in the middle of its bytes decodes to the replacement character.
    for (std::size_t pos = 0; pos < text.size();) {
        if (platform::Utf8::Next(text, pos) == platform::Utf8::Replacement) return true;
    }
    return false;
}

TEST(TextLayoutTest, WithoutAWidthOnlyLineBreaksBreak) {
    const TextBlock block = TextLayout::Build("one two three\nfour\n\nfive", Style(), 0);
    EXPECT_EQ(Lines(block), (std::vector<std::string>{"one two three", "four", "", "five"}));
    EXPECT_EQ(block.lines[2].width, 0);
}

TEST(TextLayoutTest, WordsFillEachLineGreedily) {
    // The small margin keeps "one two" from being wrapped by rounding, yet leaves too little room
    // for "three four".
    const float width = WidthOf("one two") + 2;
    const TextBlock block = TextLayout::Build("one two three four", Style(), width);
    EXPECT_EQ(Lines(block), (std::vector<std::string>{"one two", "three", "four"}));
    for (const auto& line : block.lines) EXPECT_LE(line.width, width + Slack);
}

TEST(TextLayoutTest, SpacesAtAWrapAreDropped) {
    // The width holds one word but neither "aaa" with all its spaces and "bbb", nor "bbb ccc", so
    // both gaps become line breaks.
    const TextBlock block = TextLayout::Build("aaa    bbb ccc", Style(), WidthOf("aaa bb"));
    EXPECT_EQ(Lines(block), (std::vector<std::string>{"aaa", "bbb", "ccc"}));
    EXPECT_FLOAT_EQ(block.lines[0].width, WidthOf("aaa")) << "trailing spaces take no room";
}

TEST(TextLayoutTest, LeadingSpacesIndentTheParagraph) {
    const TextBlock block = TextLayout::Build("  indented\n plain", Style(), 0);
    EXPECT_EQ(Lines(block), (std::vector<std::string>{"  indented", " plain"}));
}

TEST(TextLayoutTest, WrapOffIgnoresTheWidth) {
    TextStyle style = Style();
    style.wrap = false;
    const TextBlock block = TextLayout::Build("one two three", style, WidthOf("one"));
    EXPECT_EQ(block.lines.size(), 1u);
}

TEST(TextLayoutTest, WordWiderThanTheLineBreaksBetweenCharacters) {
    struct Case {
        const char* name;
        std::string word;
    };
    const Case cases[] = {
        {"latin", "abcdefghijklmnopqrstuvwxyz"},
        {"cyrillic", "Превосходительство"},
    };
    for (const Case& c : cases) {
        // A line may hold a third of the word's width, so at least three lines are needed. Joining
        // them must give back the word with nothing lost or added.
        const float width = WidthOf(c.word) / 3;
        const TextBlock block = TextLayout::Build(c.word, Style(), width);
        EXPECT_GE(block.lines.size(), 3u) << c.name;
        std::string joined;
        for (std::size_t i = 0; i < block.lines.size(); ++i) {
            EXPECT_LE(block.lines[i].width, width + Slack) << c.name << " line " << i;
            EXPECT_FALSE(HasReplacement(LineText(block, i))) << c.name << ": a letter was split";
            joined += LineText(block, i);
        }
        EXPECT_EQ(joined, c.word) << c.name;
    }
}

TEST(TextLayoutTest, CombiningMarkStaysWithItsLetter) {
    const std::string accented = "e\xCC\x81";  // e + combining acute
    // A width of 1 is too narrow for any letter, yet each line still takes one whole letter with
    // its mark, so the layout always moves forward.
    const TextBlock block = TextLayout::Build(accented + accented + accented, Style(), 1);
    EXPECT_EQ(Lines(block), (std::vector<std::string>{accented, accented, accented}));
}

TEST(TextLayoutTest, BlockSizeIsTheWidestLineAndTheStackedLineHeights) {
    const TextBlock one = TextLayout::Build("wide line here\nshort", Style(), 0);
    EXPECT_FLOAT_EQ(one.size.x, one.lines[0].width);
    EXPECT_GT(one.lines[0].width, one.lines[1].width);
    // The first line counts with the font height and each further one adds a line height, so two
    // lines add just one.
    EXPECT_FLOAT_EQ(one.size.y, one.fontHeight + one.lineHeight);

    TextStyle spaced = Style();
    spaced.lineSpacing = 2;
    const TextBlock two = TextLayout::Build("wide line here\nshort", spaced, 0);
    EXPECT_FLOAT_EQ(two.lineHeight, 2 * one.lineHeight);
    // Spacing stretches the distance between lines and leaves the font height of the first line as
    // it is.
    EXPECT_FLOAT_EQ(two.size.y, two.fontHeight + 2 * one.lineHeight);
}

TEST(TextLayoutTest, EmptyTextIsAnEmptyBlock) {
    const TextBlock block = TextLayout::Build("", Style(), 100);
    EXPECT_TRUE(block.lines.empty());
    EXPECT_EQ(block.size, (Vec2{0, 0}));
}

TEST(TextLayoutTest, TagsBecomeBoldAndColouredPieces) {
    const TextBlock block =
        TextLayout::Build("<b>Gold</b> and <color=#FF0000>debt</color>", Style(), 0);
    ASSERT_EQ(block.lines.size(), 1u);
    const auto& pieces = block.lines[0].pieces;
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].text, "Gold");
    EXPECT_EQ(pieces[0].face, Typeface::Bold);
    EXPECT_EQ(pieces[1].text, " and ");
    EXPECT_EQ(pieces[1].face, Typeface::Regular);
    EXPECT_EQ(pieces[2].text, "debt");
    EXPECT_EQ(pieces[2].color, (Color{1, 0, 0, 1}));
    // A piece's x is measured from the start of its line, so it equals the widths of the pieces
    // before it added up.
    EXPECT_FLOAT_EQ(pieces[1].x, pieces[0].width);
    EXPECT_FLOAT_EQ(pieces[2].x, pieces[0].width + pieces[1].width);
}

TEST(TextLayoutTest, AWordAcrossTagsIsNotBrokenAtTheTag) {
    // One unit too narrow for the whole text, so it has to wrap; the only place to do so is the
    // space, not the end of the bold tag.
    const float width = WidthOf("xx boldness") - 1;
    const TextBlock block = TextLayout::Build("xx <b>bold</b>ness", Style(), width);
    EXPECT_EQ(Lines(block), (std::vector<std::string>{"xx", "boldness"}));
}

TEST(TextLayoutTest, PlaceAlignsTheBlockInItsBox) {
    struct Case {
        HAlign h;
        VAlign v;
        Vec2 size, expected;
    };
    // In the centred case x is 10 + (100 - 40) / 2 = 40 and y is 20 + (50 - 10) / 2 = 40. The
    // block of 120 by 70 gives 10 - 10 = 0 and 20 - 10 = 10, so it sticks out equally on both
    // sides.
    const Rect box{10, 20, 100, 50};
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, {40, 10}, {10, 20}},
        {HAlign::Center, VAlign::Middle, {40, 10}, {40, 40}},
        {HAlign::Right, VAlign::Bottom, {40, 10}, {70, 60}},
        {HAlign::Center, VAlign::Middle, {120, 70}, {0, 10}},  // overflows evenly
    };
    for (const Case& c : cases) {
        TextStyle style = Style();
        style.align = c.h;
        style.valign = c.v;
        EXPECT_EQ(TextLayout::Place(c.size, style, box), c.expected);
    }
}

TEST(TextLayoutTest, ShorterLinesAreAlignedInsideTheBlock) {
    const TextBlock block = TextLayout::Build("a long first line\nend", Style(), 0);
    // The room the shorter line leaves in the block: none of it goes to the left, half, or all,
    // depending on the alignment. The widest line has no gap and stays at 0.
    const float gap = block.size.x - block.lines[1].width;
    EXPECT_FLOAT_EQ(block.LineLeft(1, HAlign::Left), 0);
    EXPECT_FLOAT_EQ(block.LineLeft(1, HAlign::Center), gap / 2);
    EXPECT_FLOAT_EQ(block.LineLeft(1, HAlign::Right), gap);
    EXPECT_FLOAT_EQ(block.LineLeft(0, HAlign::Right), 0);
}

// Swaps the faces for the test and puts the real ones back afterwards.
class TextLayoutFacesTest : public testsupport::EngineTest {
protected:
    void TearDown() override {
        // The faces are static state, so without this later tests in the same process would lay
        // out text with the missing fonts.
        platform::FontLibrary::UseFaces(platform::FontFaces::Default());
        EngineTest::TearDown();
    }

    static platform::FontSource Missing() {
        return {"No Such Family Coinspire", false, "/nonexistent.ttf"};
    }
};

TEST_F(TextLayoutFacesTest, WithoutTheEmojiFontEmojiAreLeftOut) {
    platform::FontFaces faces = platform::FontFaces::Default();
    faces.emoji = Missing();
    platform::FontLibrary::UseFaces(faces);
    // The literal is split after the emoji because "b" is a hex digit and would otherwise be read
    // as part of the last escape.
    const TextBlock block = TextLayout::Build("a\xF0\x9F\x92\xB0" "b c", Style(), 0);
    EXPECT_EQ(Lines(block), (std::vector<std::string>{"ab c"}));
}

TEST_F(TextLayoutFacesTest, MissingTextFontLaysOutNothingAndSaysSoOnce) {
    platform::FontLibrary::UseFaces({Missing(), Missing(), Missing()});
    EXPECT_TRUE(TextLayout::Build("Coins", Style(), 0).lines.empty());
    // Asking again at another size must not log a second error, so the report is made once and not
    // for each size.
    EXPECT_EQ(TextLayout::PreferredSize("Coins", Style(48), 0), (Vec2{0, 0}));
    int errors = 0;
    for (const auto& line : platform::DebugLog::Lines()) {
        errors += line.text.find("no font found") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(errors, 1);
}

}  // namespace
