/*
 * Measures texts and checks what they pass to the renderer when drawn. The width is that of the
 * text without wrapping, while the height depends on the width of the rectangle it wraps in, even
 * if no layout has run for it yet. Sizes are mostly compared between two texts and not with fixed
 * numbers, so the tests do not depend on the exact metrics of the font.
 */
#include <gtest/gtest.h>

#include "platform/widgets/CanvasScaler.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/UiSystem.h"
#include "support/RecordingRenderer.h"
#include "support/UiTest.h"

namespace {

using platform::HAlign;
using platform::Rect;
using platform::Text;
using platform::VAlign;
using testsupport::RecordingRenderer;

class TextTest : public testsupport::UiTest {
protected:
    // The text keeps the defaults of its other fields, wrapping among them, and tests change those
    // on the returned pointer. The default rectangle is wide enough for the short words used here.
    Text* AddText(const char* content, Rect rect = {0, 0, 500, 100}) {
        Text* text = Place(canvas, "Text", rect)->AddComponent<Text>();
        text->text = content;
        return text;
    }
};

TEST_F(TextTest, PreferredWidthGrowsWithTheTextAndTheFontSize) {
    Text* shortText = AddText("Coin");
    Text* longText = AddText("Coin collector");
    EXPECT_GT(shortText->PreferredWidth(), 0);
    EXPECT_GT(longText->PreferredWidth(), shortText->PreferredWidth());

    const float before = shortText->PreferredWidth();
    shortText->fontSize *= 2;
    // Doubling the font need not double the width exactly: a width of 100 may become anything from
    // 185 to 215.
    EXPECT_NEAR(shortText->PreferredWidth(), 2 * before, 0.15f * before);
}

TEST_F(TextTest, BoldIsWiderThanRegular) {
    Text* regular = AddText("Balance");
    Text* bold = AddText("Balance");
    bold->bold = true;
    EXPECT_GT(bold->PreferredWidth(), regular->PreferredWidth());
}

TEST_F(TextTest, CyrillicIsMeasuredWithRealGlyphs) {
    Text* russian = AddText("Привет, мир");
    EXPECT_GT(russian->PreferredWidth(), 0);
    EXPECT_GT(russian->PreferredHeight(), 0);
    // Each letter has a width of its own: no glyph is missing or empty.
    Text* fewer = AddText("Привет");
    EXPECT_GT(russian->PreferredWidth(), fewer->PreferredWidth());
}

TEST_F(TextTest, WrappingAtANarrowWidthMakesTheTextTaller) {
    const char* sentence = "Save coins every day to buy a house";
    // At 2000 units the sentence stays on one line and serves as the measure; at 150 it must take
    // more than twice that height.
    Text* wide = AddText(sentence, {0, 0, 2000, 100});
    Text* narrow = AddText(sentence, {0, 0, 150, 100});
    EXPECT_GT(narrow->PreferredHeight(), 2 * wide->PreferredHeight());
    // The preferred width is of one unbroken line, whatever the rectangle.
    EXPECT_FLOAT_EQ(narrow->PreferredWidth(), wide->PreferredWidth());
}

TEST_F(TextTest, WithoutWrapOnlyLineBreaksAddLines) {
    Text* one = AddText("Save coins every day to buy a house", {0, 0, 150, 100});
    one->wrap = false;
    Text* two = AddText("Save coins\nevery day", {0, 0, 150, 100});
    two->wrap = false;
    // The longer text stays on one line although it is wider than its box, so the break in the
    // other text makes that one taller.
    EXPECT_LT(one->PreferredHeight(), two->PreferredHeight());
    EXPECT_GT(one->PreferredWidth(), 150);
}

TEST_F(TextTest, EmptyTextMeasuresNothingAndDrawsNothing) {
    Text* text = AddText("");
    EXPECT_EQ(text->PreferredWidth(), 0);
    EXPECT_EQ(text->PreferredHeight(), 0);
    RecordingRenderer renderer;
    platform::UiSystem::Draw(renderer);
    // No draw call is made at all, not even one with an empty string.
    EXPECT_TRUE(renderer.Draws().empty());
}

TEST_F(TextTest, DrawPassesAlignmentAndScalesTheFontToTheScreen) {
    auto* scaler = canvas->AddComponent<platform::CanvasScaler>();
    scaler->referenceResolution = {1080, 1920};  // the 540x960 screen is half that
    Text* text = AddText("Menu", {100, 200, 400, 80});
    text->fontSize = 40;
    text->align = HAlign::Right;
    text->valign = VAlign::Bottom;
    text->color = {1, 0, 0, 0.5f};
    // No Frame is run in this test, so the layout is called by hand to apply the new scale before
    // drawing.
    platform::UiSystem::Layout();

    RecordingRenderer renderer;
    platform::UiSystem::Draw(renderer);
    auto draws = renderer.Draws();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].text, "Menu");
    // The canvas scale is 540 / 1080, a half, so each number of {100, 200, 400, 80} is halved, and
    // the font goes from 40 to 20 with them.
    EXPECT_EQ(draws[0].rect, (Rect{50, 100, 200, 40}));
    EXPECT_EQ(draws[0].style.size, 20);
    EXPECT_EQ(draws[0].style.align, HAlign::Right);
    EXPECT_EQ(draws[0].style.valign, VAlign::Bottom);
    // The colour arrives unchanged, its alpha of 0.5 included.
    EXPECT_EQ(draws[0].color, text->color);
}

TEST_F(TextTest, TextsAreNotTapTargetsUnlessAsked) {
    Text* text = AddText("Label");
    // The same point is tried twice with nothing behind the text, so the flag alone decides
    // between no hit and the text itself.
    EXPECT_EQ(platform::UiSystem::HitTest(CentreOf(&text->gameObject())), nullptr);
    text->raycastTarget = true;
    EXPECT_EQ(platform::UiSystem::HitTest(CentreOf(&text->gameObject())), text);
}

}  // namespace

namespace {

// A card built inactive is measured before any layout has sized it: the
// width comes from its parents, not from a rectangle never resolved.
TEST_F(TextTest, PreferredHeightWrapsAtTheWidthOfARectangleNeverLaidOut) {
    const char* sentence = "Save coins every day to buy a house";
    Text* laidOut = AddText(sentence, {0, 0, 150, 100});
    platform::GameObject* card = Place(canvas, "Card", {0, 0, 300, 300});
    // Made inactive before its children exist and before any frame, so the Frame below does not
    // lay them out.
    card->SetActive(false);
    // Has the same width of 150 as the text that was laid out, so both must break the sentence at
    // the same places.
    platform::GameObject* holder = Place(card, "Holder", {0, 0, 150, 100});
    Text* unseen = holder->AddComponent<Text>();
    unseen->text = sentence;
    Frame();
    EXPECT_FLOAT_EQ(unseen->PreferredHeight(), laidOut->PreferredHeight());
    // Equal heights alone could also mean that neither text wrapped; more than two font sizes
    // rules that out.
    EXPECT_GT(unseen->PreferredHeight(), 2 * laidOut->fontSize);
}

}  // namespace
