/*
 * Builds small scenes on the canvas and checks the faults that LayoutCheck::Run reports for them
 * as a JSON array. An entry carries a kind and the path of the object, built from the names of its
 * parents; an overlap also names the second object under "with". Texts are tested for not fitting
 * their boxes, and neighbours for covering each other. Scenes that must stay silent are tested as
 * well, since covering on purpose is allowed. An object that has served its turn is made inactive,
 * which keeps it out of later runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutCheck.h"
#include "platform/widgets/Text.h"
#include "support/UiTest.h"

namespace {

using platform::GameObject;
using platform::Rect;
using platform::Text;
using platform::TextFit;
using Json = nlohmann::ordered_json;

class LayoutCheckTest : public testsupport::UiTest {
protected:
    // Rectangles are relative to the parent here and in the other helpers, so a label at {10, 10}
    // sits ten units inside its panel.
    GameObject* Panel(GameObject* parent, const char* name, Rect rect) {
        GameObject* panel = Place(parent, name, rect);
        panel->AddComponent<platform::Image>();
        return panel;
    }
    // Leaves wrap and fit at the defaults of Text; a test that needs others sets them on the
    // returned pointer before it runs the check.
    static Text* Label(GameObject* parent, const char* name, Rect rect, const char* content,
                       float size = 40) {
        Text* text = Place(parent, name, rect)->AddComponent<Text>();
        text->text = content;
        text->fontSize = size;
        return text;
    }
    static platform::Button* ButtonAt(GameObject* parent, const char* name, Rect rect) {
        GameObject* object = Place(parent, name, rect);
        object->AddComponent<platform::Image>();
        return object->AddComponent<platform::Button>();
    }
    // Runs the check anew at each call and keeps just the kinds, in the order reported, so a test
    // can compare them with a literal list. An empty array means no fault was found.
    static Json Kinds() {
        Json kinds = Json::array();
        for (const auto& entry : platform::LayoutCheck::Run()) kinds.push_back(entry["kind"]);
        return kinds;
    }
};

TEST_F(LayoutCheckTest, TextsThatFitTheirBoxesAreNotReported) {
    GameObject* chip = Panel(canvas, "Chip", {10, 10, 300, 80});
    // The label covers 10..290 of a chip 300 wide and 10..70 of one 80 high, so it is inside its
    // panel on all sides.
    Label(chip, "Value", {10, 10, 280, 60}, "12.35K");
    Label(canvas, "Description", {10, 100, 300, 200}, "A text long enough to wrap on a few lines", 30);
    EXPECT_EQ(platform::LayoutCheck::Run(), Json::array());
}

// Each fault of a text alone, and its kind.
TEST_F(LayoutCheckTest, TextsThatDoNotFitAreReportedWithTheirKind) {
    struct Case {
        const char* content;
        Rect box;
        bool wrap;
        const char* kind;
    };
    // The boxes lie in a chip of 340 by 200. In the last row the text itself is short, but its box
    // runs from 250 to 450 and so leaves the chip. The 60-high boxes with wrap on give "wrapped",
    // while the 110-high one takes several lines and gives "cut" when they are too many.
    const Case cases[] = {
        {"12.35K", {10, 10, 100, 60}, true, "wrapped"},                       // a word cut
        {"Free of charge", {10, 10, 200, 60}, true, "wrapped"},                // one-line box wraps
        {"Free of charge", {10, 10, 120, 60}, false, "cut"},                   // wider than its box
        {"One two three four five six seven", {10, 10, 200, 110}, true, "cut"},  // too many lines
        {"100", {250, 10, 200, 60}, true, "outside"},                          // past its panel
    };
    for (const Case& c : cases) {
        // The rows share one body, so the trace names the text of the row that failed.
        SCOPED_TRACE(c.content);
        GameObject* chip = Panel(canvas, "Chip", {0, 0, 340, 200});
        Text* text = Label(chip, "Value", c.box, c.content);
        text->wrap = c.wrap;
        const Json found = platform::LayoutCheck::Run();
        // ASSERT ends the test here when the count is wrong, so found[0] is not read from an empty
        // array.
        ASSERT_EQ(found.size(), 1u) << found.dump();
        EXPECT_EQ(found[0]["kind"], c.kind);
        EXPECT_EQ(found[0]["path"], "Canvas/Chip/Value");
        EXPECT_EQ(found[0]["box"]["w"], c.box.w);
        // Without this the chip of one row would still be reported in the next, and the count of
        // one would fail.
        chip->SetActive(false);
    }
}

TEST_F(LayoutCheckTest, ShrinkToFitDrawsTheLargestSizeThatFits) {
    Text* text = Label(canvas, "Value", {10, 10, 100, 80}, "-123.5K", 52);
    text->wrap = false;
    text->fit = TextFit::Shrink;
    text->minFontSize = 10;
    // At size 52 the text is too wide for the box; the check stays silent because it judges the
    // size really drawn.
    EXPECT_EQ(Kinds(), Json::array());
    const int fitted = text->DrawStyle().size;
    EXPECT_LT(fitted, 52);
    // The result lies well above the floor of 10, so it was the box that set the size and not
    // minFontSize.
    EXPECT_GT(fitted, 20);
    // One size up no longer fits.
    Text* bigger = Label(canvas, "Bigger", {10, 100, 100, 80}, "-123.5K", static_cast<float>(fitted + 1));
    bigger->wrap = false;
    // The box has the same 100 by 80 size and the text is the same, so a cut at one size more
    // proves that the fitted size was the largest possible.
    EXPECT_EQ(Kinds(), Json::array({"cut"}));
    // Hidden, so that the last check below sees the faults of the first text alone.
    bigger->gameObject().SetActive(false);
    // A text that fits keeps its size; the floor holds when nothing fits.
    text->text = "1";
    EXPECT_EQ(text->DrawStyle().size, 52);
    text->text = "A far too long amount";
    text->minFontSize = 30;
    EXPECT_EQ(text->DrawStyle().size, 30);
    // The floor wins over the fit: the text is drawn at 30 although it is too wide, and the check
    // reports the part that is lost.
    EXPECT_EQ(Kinds(), Json::array({"cut"}));
}

TEST_F(LayoutCheckTest, OverlapsOnOnePanelAreReportedAndCoversOnPurposeAreNot) {
    GameObject* row = Panel(canvas, "Row", {0, 0, 540, 200});
    Label(row, "Description", {10, 10, 300, 100}, "Free", 30);
    // Price covers 40..240 and Description 10..310 at the same height, so one lies wholly inside
    // the other. Take starts at 380, clear of both.
    Label(row, "Price", {40, 10, 200, 100}, "300", 30);
    platform::Button* take = ButtonAt(row, "Take", {380, 10, 150, 80});
    Label(&take->gameObject(), "Label", {0, 0, 150, 80}, "Take", 30);  // on its button
    // A pop-up over the row covers it on purpose.
    GameObject* popup = Panel(canvas, "Popup", {300, 50, 240, 100});
    // The pop-up covers 300..540 by 50..150 and so lies over parts of both Take and Description,
    // yet it adds no entry.
    Label(popup, "Say", {0, 0, 240, 100}, "Hello", 30);
    const Json found = platform::LayoutCheck::Run();
    ASSERT_EQ(found.size(), 1u) << found.dump();
    EXPECT_EQ(found[0]["kind"], "overlap");
    EXPECT_EQ(found[0]["path"], "Canvas/Row/Description");
    // The object added first is given as the path and the one added later, which is drawn over it,
    // as "with".
    EXPECT_EQ(found[0]["with"], "Canvas/Row/Price");

    // A button drawn over part of another on one panel overlaps it.
    ButtonAt(row, "Other", {360, 10, 60, 80});
    const Json again = platform::LayoutCheck::Run();
    ASSERT_EQ(again.size(), 2u) << again.dump();
    EXPECT_EQ(again[1]["path"], "Canvas/Row/Take");
    EXPECT_EQ(again[1]["with"], "Canvas/Row/Other");
}

// A bubble that closes on a tap is a button drawn in a later layer: it covers
// part of a row on purpose, while a button on the row's own layer does not.
TEST_F(LayoutCheckTest, AButtonInALaterLayerCoversPartOfTheScreenOnPurpose) {
    GameObject* screen = Place(canvas, "Screen", {0, 0, 540, 400});
    GameObject* row = Panel(screen, "Row", {0, 0, 540, 200});
    ButtonAt(row, "Take", {380, 10, 150, 80});
    // Messages is added to the canvas after Screen, which makes it the later layer. Its button
    // shares 380..500 by 40..90 with Take.
    GameObject* messages = Place(canvas, "Messages", {0, 0, 540, 400});
    ButtonAt(messages, "Say", {300, 40, 200, 100});
    EXPECT_EQ(Kinds(), Json::array());

    // Badge is a child of Screen beside the row, not inside the row, and still counts as being on
    // the same layer as Take. It also lies partly under Say, but the single entry below shows that
    // this pair is not reported.
    ButtonAt(screen, "Badge", {360, 20, 100, 100});
    const Json found = platform::LayoutCheck::Run();
    ASSERT_EQ(found.size(), 1u) << found.dump();
    EXPECT_EQ(found[0]["with"], "Canvas/Screen/Badge");
}

}  // namespace
