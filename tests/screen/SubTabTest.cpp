/*
 * Drives SubTab and AntiFreeze through whole slides by stepping frames by hand and reading back
 * positions and active flags. Both components sit on one root and work on the same panels, so the
 * tests also cover what Show does to a warm-up that is waiting or running. Time is counted in
 * frames of 1/60 s, which makes one 0.2 s slide 12 frames long. SetUp leaves the panels hidden and
 * the warm-up still in its first wait.
 */
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "screen/AntiFreeze.h"
#include "screen/SubTab.h"
#include "support/EngineTest.h"
#include "support/FrameStepper.h"

using platform::GameObject;
using testsupport::FrameStepper;

namespace {

// Nine hand-made panels 1080 wide (7 and 8 share one) and a warm-up over
// panels 0 and 3; frames of 1/60 s, slides of 0.2 s.
class SubTabTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* root = LoadEmptyScene("Game").CreateRoot("Screen");
        // The root stays off while the lists are filled, so both components meet complete lists
        // when it is switched on at the end.
        root->SetActive(false);
        subTab = root->AddComponent<SubTab>();
        warmUp = root->AddComponent<AntiFreeze>();
        GameObject* quick = nullptr;
        // MoodQuick reuses the object kept at HealthQuick, so HealthQuick must come earlier in the
        // enum; otherwise quick would still be null when its children are looked up.
        for (int i = 0; i <= SubTab::MoodQuick; ++i) {
            GameObject* field = i == SubTab::MoodQuick ? quick : Panel(root, i);
            if (i == SubTab::HealthQuick) quick = field;
            subTab->FieldGOs.emplace_back(field);
            subTab->ContentRTs.emplace_back(field->Find("Content"));
            subTab->ListItemContentRTs.emplace_back(field->Find("Content/List"));
        }
        for (int i : {0, 3}) {
            warmUp->AntiFreezeDatas.push_back({subTab->FieldGOs[i], subTab->ContentRTs[i], {}});
        }
        root->SetActive(true);
        // A frame of no length lets the components start without using up any of the warm-up's
        // first wait.
        FrameStepper::Step(1, 0);
    }

    static GameObject* Panel(GameObject* root, int index) {
        GameObject* field = root->CreateChild("SubTab" + std::to_string(index));
        field->Transform().SetAnchored({0, 0}, {0, 0}, {1080, 1300}, {0, 0});
        GameObject* content = field->CreateChild("Content");
        // The list starts at -500 so that a test can tell whether Show moved it to the top.
        content->CreateChild("List")->Transform().anchoredPosition = {0, -500};
        field->SetActive(false);
        return field;
    }

    float X(int index) const { return subTab->ContentRTs[index]->Transform().anchoredPosition.x; }
    bool Shown(int index) const { return subTab->FieldGOs[index]->ActiveSelf(); }
    // 15 frames are 0.25 s, a little more than the 0.2 s slide, so a slide begun just before has
    // ended.
    static void Slide() { FrameStepper::Step(15); }

    SubTab* subTab = nullptr;
    AntiFreeze* warmUp = nullptr;
};

TEST_F(SubTabTest, APanelSlidesInFromTheRightWithItsListAtTheTop) {
    subTab->Show(SubTab::Cars);
    EXPECT_TRUE(Shown(SubTab::Cars));
    EXPECT_TRUE(subTab->isShowing);
    EXPECT_EQ(subTab->current, SubTab::Cars);
    EXPECT_FLOAT_EQ(subTab->ListItemContentRTs[1]->Transform().anchoredPosition.y, 0)
        << "no car chosen: the list starts at the top";
    FrameStepper::Step(1);
    EXPECT_GT(X(1), 900);
    // Seven frames in all, about 0.117 s: past the middle of the slide but short of its end.
    FrameStepper::Step(6);
    EXPECT_GT(X(1), 0);
    EXPECT_LT(X(1), 900);
    Slide();
    EXPECT_FLOAT_EQ(X(1), 0);
    EXPECT_FALSE(subTab->isShowing);
    EXPECT_TRUE(subTab->isActive());
}

TEST_F(SubTabTest, OpeningAnotherSlidesTheOldOutAtTheSameTime) {
    subTab->Show(SubTab::Foods);
    Slide();
    subTab->Show(SubTab::Clothes);
    // 0.1 s is half the slide, so both panels are caught on the move.
    FrameStepper::Step(6);
    EXPECT_LT(X(SubTab::Foods), 0) << "the old panel leaves to the left";
    EXPECT_GT(X(SubTab::Clothes), 0) << "while the new one comes from the right";
    EXPECT_TRUE(subTab->isHiding);
    Slide();
    EXPECT_FALSE(Shown(SubTab::Foods));
    EXPECT_FLOAT_EQ(X(SubTab::Foods), -1000);
    EXPECT_TRUE(Shown(SubTab::Clothes));
    EXPECT_EQ(subTab->current, SubTab::Clothes);
}

TEST_F(SubTabTest, TheQuickActionsAreNotSlidOut) {
    subTab->Show(SubTab::HealthQuick);
    Slide();
    subTab->Show(SubTab::Clothes);
    Slide();
    EXPECT_TRUE(Shown(SubTab::HealthQuick));
    EXPECT_FLOAT_EQ(X(SubTab::HealthQuick), 0);
    EXPECT_EQ(subTab->current, SubTab::Clothes);
}

TEST_F(SubTabTest, HideSlidesOutAndForgetsTheCurrentPanel) {
    subTab->Hide();
    EXPECT_FALSE(subTab->isHiding) << "nothing shown, nothing to hide";
    subTab->Show(SubTab::Homes);
    Slide();
    subTab->Hide();
    EXPECT_TRUE(subTab->isHiding);
    Slide();
    EXPECT_FALSE(Shown(SubTab::Homes));
    EXPECT_EQ(subTab->current, -1);
    EXPECT_FALSE(subTab->isActive());
}

TEST_F(SubTabTest, ShowingThePanelBeingHiddenBringsItBack) {
    subTab->Show(SubTab::Homes);
    Slide();
    subTab->Hide();
    // 5 frames are 0.083 s, so the hide is still under way when Show comes.
    FrameStepper::Step(5);
    ASSERT_LT(X(SubTab::Homes), 0);
    subTab->Show(SubTab::Homes);
    EXPECT_FALSE(subTab->isHiding);
    // No frame has passed since Show: the panel jumps back to 0 instead of sliding in again.
    EXPECT_FLOAT_EQ(X(SubTab::Homes), 0);
    // Running on past the time the hide would have ended shows that it does not switch the panel
    // off later.
    Slide();
    EXPECT_TRUE(Shown(SubTab::Homes));
}

TEST_F(SubTabTest, TheWarmUpShowsHeavyPanelsFarAwayOnceAndPutsThemBack) {
    FrameStepper::Step(10);  // 0.17 s: past the first wait
    EXPECT_TRUE(warmUp->isActive);
    EXPECT_TRUE(Shown(0));
    EXPECT_FLOAT_EQ(X(0), 10000);
    // 20 frames in all, 0.33 s, cover both the wait and the time on show.
    FrameStepper::Step(10);
    EXPECT_FALSE(warmUp->isActive);
    EXPECT_FALSE(Shown(0));
    EXPECT_FLOAT_EQ(X(0), 0);
}

TEST_F(SubTabTest, OpeningDuringTheWarmUpPutsEveryPanelBackAtOnce) {
    FrameStepper::Step(10);
    ASSERT_TRUE(warmUp->isActive);
    subTab->Show(SubTab::Cars);
    // Checked with no frame in between, so Show itself has to end the warm-up and put its panels
    // back.
    EXPECT_FALSE(warmUp->isActive);
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(3));
    EXPECT_FLOAT_EQ(X(3), 0);
}

TEST_F(SubTabTest, OpeningBeforeTheWarmUpCancelsIt) {
    subTab->Show(SubTab::Cars);
    // After 0.5 s a warm-up left to run would have hidden its panels again too, so it is the flag
    // that tells a cancelled one from a finished one.
    FrameStepper::Step(30);
    EXPECT_TRUE(warmUp->neeedStop);
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(3));
}

}  // namespace
