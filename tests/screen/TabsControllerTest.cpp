/*
 * Checks the tab change as a function of time: a click starts it, frames carry it through, and
 * widths, icon heights, labels, pages and veil are read at chosen moments. With 0.4 s split into
 * frames of 0.05 s, a frame adds one eighth of the change, so the expected values can be worked
 * out by hand. One test calls the drawing step directly with a fraction, apart from the clock.
 * Badges are tested through both the static entry and the instance, and the static entry once more
 * after the instance is gone.
 */
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screen/TabsController.h"
#include "support/EngineTest.h"
#include "support/FrameStepper.h"

using platform::GameObject;
using testsupport::FrameStepper;

namespace {

// Five tabs with icons, labels, badges and pages, and the veil; a frame of
// 1/20 s so that the 0.4 s change takes eight frames.
class TabsControllerTest : public testsupport::EngineTest {
protected:
    static constexpr int Tabs = 5;
    static constexpr double Frame = 0.05;

    void SetUp() override {
        EngineTest::SetUp();
        GameObject* root = LoadEmptyScene("Game").CreateRoot("Tabs");
        // The lists are filled and the duration is set before the root is switched on, since the
        // controller lays out its starting tab from them.
        root->SetActive(false);
        tabs = root->AddComponent<TabsController>();
        for (int i = 0; i < Tabs; ++i) {
            GameObject* rect = root->CreateChild("Tab");
            tabs->TabsRects.emplace_back(rect);
            tabs->TabImageRects.emplace_back(rect->CreateChild("Icon"));
            tabs->TabTexts.emplace_back(rect->CreateChild("Label")->AddComponent<platform::Text>());
            GameObject* badge = rect->CreateChild("Badge");
            // Badges start hidden, so one found shown was put there by a notification.
            badge->SetActive(false);
            tabs->NotifGO.emplace_back(badge);
            tabs->NotifText.emplace_back(badge->AddComponent<platform::Text>());
            tabs->TabPages.emplace_back(root->CreateChild("Page"));
        }
        tabs->Blind = root->CreateChild("Blind")->AddComponent<platform::Image>();
        tabs->timeChangeTabFull = 0.4f;
        root->SetActive(true);
    }

    float LabelAlpha(int tab) const { return tabs->TabTexts[tab]->color.a; }
    float IconY(int tab) const { return tabs->TabImageRects[tab]->Transform().anchoredPosition.y; }
    float Width(int tab) const { return tabs->TabsRects[tab]->Transform().sizeDelta.x; }
    bool PageShown(int tab) const { return tabs->TabPages[tab]->ActiveSelf(); }
    bool BadgeShown(int tab) const { return tabs->NotifGO[tab]->ActiveSelf(); }
    float BlindAlpha() const { return tabs->Blind->color.a; }
    bool BlindShown() const { return tabs->Blind->gameObject().ActiveSelf(); }

    TabsController* tabs = nullptr;
};

// No frame is stepped here: switching the root on in SetUp must already have laid out all five
// tabs.
TEST_F(TabsControllerTest, TheMiddleTabStartsActive) {
    EXPECT_EQ(tabs->currentTab, 2);
    for (int i = 0; i < Tabs; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(Width(i), i == 2 ? tabs->widthActive : tabs->widthInactive);
        EXPECT_FLOAT_EQ(LabelAlpha(i), i == 2 ? 1 : 0);
        EXPECT_FLOAT_EQ(IconY(i), i == 2 ? -tabs->imageOffset : 0) << "raised means up the screen";
        EXPECT_EQ(PageShown(i), i == 2);
    }
    EXPECT_FALSE(BlindShown());
}

TEST_F(TabsControllerTest, AChangeDarkensSwapsThePagesAndBrightensAgain) {
    tabs->ClickTab(4);
    EXPECT_TRUE(tabs->isTabChanging);
    EXPECT_TRUE(BlindShown());
    // The veil darkens over the first half, so 0.1 s gives 0.1 / 0.2 = 0.5. The old label fades
    // over the first fifth, 0.08 s, and is already at 0.
    FrameStepper::Step(2, Frame);  // 0.1 s
    EXPECT_NEAR(BlindAlpha(), 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(LabelAlpha(2), 0) << "the old label is gone after the first fifth";
    EXPECT_FLOAT_EQ(LabelAlpha(4), 0);
    EXPECT_TRUE(PageShown(2));
    FrameStepper::Step(2, Frame);  // 0.2 s
    EXPECT_NEAR(BlindAlpha(), 1, 1e-4);
    // 0.05 s into the second half the veil is at 1 - 0.05 / 0.2 = 0.75. Looking one frame late
    // keeps the page check clear of rounding at the half itself.
    FrameStepper::Step(1, Frame);  // 0.25 s, past the half
    EXPECT_FALSE(PageShown(2));
    EXPECT_TRUE(PageShown(4));
    EXPECT_NEAR(BlindAlpha(), 0.75f, 1e-4);
    // 0.35 s is 0.875 of the change and the new label starts at 0.8, so its alpha is (0.875 - 0.8)
    // / 0.2 = 0.375.
    FrameStepper::Step(2, Frame);  // 0.35 s
    EXPECT_NEAR(LabelAlpha(4), 0.375f, 1e-3) << "the new label fades in over the last fifth";
    // Nine frames in all, not eight, so that rounding in the summed frame times cannot leave the
    // change just short of its end.
    FrameStepper::Step(2, Frame);  // 0.45 s: done
    EXPECT_FALSE(tabs->isTabChanging);
    EXPECT_FALSE(BlindShown());
    EXPECT_EQ(tabs->currentTab, 4);
    EXPECT_EQ(tabs->nextTab, -1);
    EXPECT_FLOAT_EQ(Width(4), tabs->widthActive);
    EXPECT_FLOAT_EQ(Width(2), tabs->widthInactive);
    EXPECT_FLOAT_EQ(LabelAlpha(4), 1);
    EXPECT_FLOAT_EQ(IconY(4), -tabs->imageOffset);
    EXPECT_FLOAT_EQ(IconY(2), 0);
}

TEST_F(TabsControllerTest, TheButtonsGrowAndShrinkInStep) {
    // The look follows the fraction passed in, not a running sum, so the fractions here can go
    // down from 0.5 to 0.25 and 0.1. This first call comes before a next tab is picked and looks
    // at the current tab alone.
    tabs->VisualChangeTab(0.5f);
    EXPECT_FLOAT_EQ(Width(2), (tabs->widthActive + tabs->widthInactive) / 2);
    // Set by hand, because ClickTab would start a timed change as well.
    tabs->nextTab = 0;
    tabs->VisualChangeTab(0.25f);
    EXPECT_FLOAT_EQ(Width(0), tabs->widthInactive + (tabs->widthActive - tabs->widthInactive) / 4);
    EXPECT_FLOAT_EQ(IconY(0), -tabs->imageOffset / 4);
    // A quarter of the way, the old icon has lost a quarter of its rise and the new one has gained
    // as much.
    EXPECT_FLOAT_EQ(IconY(2), -tabs->imageOffset * 0.75f);
    // 0.1 is half of the first fifth, so the old label is at 1 - 0.1 / 0.2 = 0.5.
    tabs->VisualChangeTab(0.1f);
    EXPECT_FLOAT_EQ(LabelAlpha(2), 0.5f);
}

TEST_F(TabsControllerTest, ClicksDuringAChangeAreIgnored) {
    tabs->ClickTab(0);
    FrameStepper::Step(1, Frame);
    // One frame in, the change to tab 0 is running, so this click must leave nextTab as it is.
    tabs->ClickTab(4);
    EXPECT_EQ(tabs->nextTab, 0);
    FrameStepper::Step(10, Frame);
    EXPECT_EQ(tabs->currentTab, 0);
    EXPECT_TRUE(PageShown(0));
    EXPECT_FALSE(PageShown(4));
}

TEST_F(TabsControllerTest, BadgesNeverSitOnTheActiveTabAndAClickRemovesThem) {
    TabsController::AddNotification(2);
    EXPECT_FALSE(BadgeShown(2));
    TabsController::AddNotification(3);
    EXPECT_TRUE(BadgeShown(3));
    EXPECT_EQ(tabs->NotifText[3]->text, "!");
    tabs->AddNot(2);
    tabs->ClickTab(2);
    EXPECT_FALSE(tabs->isTabChanging) << "the active tab starts nothing";
    tabs->ClickTab(3);
    // The badge goes at the click itself, before any frame, and its text falls back to "0".
    EXPECT_FALSE(BadgeShown(3));
    EXPECT_EQ(tabs->NotifText[3]->text, "0");
}

TEST_F(TabsControllerTest, ANotificationWithoutTabsIsHarmless) {
    platform::Destroy(&tabs->gameObject());
    // The frame lets the destruction finish. The tabs field still holds the old pointer
    // afterwards, so the test goes on through static calls.
    FrameStepper::Step(1);
    TabsController::AddNotification(1);
    EXPECT_FALSE(TabsController::HasInstance());
}

}  // namespace
