/*
 * Checks the focus mode of MainVisualFeature, in which a tap slides four screen parts away and the
 * next tap brings them back. Click flips isActive, and the frames that follow move k between 0 and
 * 1, from which the positions of the parts follow. The message panel has first claim on a tap:
 * while a pop-up or the parrot's bubble is showing, Click closes that and leaves the mode alone.
 * SetUp therefore builds both the screen and the panel.
 */
#include "ui/MainVisualFeature.h"

#include <gtest/gtest.h>

#include <optional>

#include "phone/MessageController.h"
#include "platform/scene/GameObject.h"
#include "scenes/MessagePanelBuilder.h"
#include "scenes/UiBuilder.h"
#include "support/EngineTest.h"
#include "support/FrameStepper.h"
#include "support/ScopedTexts.h"

using platform::GameObject;
using platform::Vec2;
using testsupport::FrameStepper;

namespace {

constexpr double Eighth = 0.125;

// The game screen's four moving parts, each resting somewhere of its own, and
// the message bubbles above them; a slide takes four frames.
class MainVisualFeatureTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::Scene& scene = LoadEmptyScene("Game");
        texts_.emplace(std::vector<std::string>{"Hello"});
        GameObject* canvas = UiBuilder::Canvas(scene, "Canvas");
        GameObject* screen = canvas->CreateChild("Screen");
        // The screen stays asleep until the parts, timeMove and h are assigned, so the feature
        // never wakes half wired.
        screen->SetActive(false);
        bottom_ = Part(screen, "Bottom", {0, 400});
        main_ = Part(screen, "Main", {10, -50});
        left_ = Part(screen, "TopLeft", {30, 20});
        right_ = Part(screen, "TopRight", {-30, 20});
        feature_ = screen->AddComponent<MainVisualFeature>();
        feature_->BottomPart = bottom_;
        feature_->MainPart = main_;
        feature_->TopLeft = left_;
        feature_->TopRight = right_;
        feature_->timeMove = 0.5f;
        feature_->h = 200;
        screen->SetActive(true);
        messages_ = MessagePanelBuilder::Build(canvas);
        // A half-second frame passes before the test body starts; with the mode off it leaves k at
        // 0.
        FrameStepper::Step(1, 0.5);
    }

    static GameObject* Part(GameObject* parent, const char* name, Vec2 rest) {
        GameObject* part = parent->CreateChild(name);
        part->Transform().anchoredPosition = rest;
        return part;
    }

    static Vec2 At(const GameObject* part) { return part->Transform().anchoredPosition; }

    // Where the parts stand with the focus mode k of the way on.
    void ExpectPlacedAt(float k) const {
        EXPECT_FLOAT_EQ(feature_->k, k);
        // The lower parts rise by h * k and the corner parts move outwards by 900 * k. At k = 0.5
        // that puts Bottom at y 500, Main at y 50, TopLeft at x -420 and TopRight at x 420. Exact
        // comparison works because the tests use quarter steps of k, which floats hold exactly.
        EXPECT_EQ(At(bottom_), (Vec2{0, 400 + 200 * k}));
        EXPECT_EQ(At(main_), (Vec2{10, -50 + 200 * k}));
        EXPECT_EQ(At(left_), (Vec2{30 - 900 * k, 20}));
        EXPECT_EQ(At(right_), (Vec2{-30 + 900 * k, 20}));
    }

    // Optional, so that the texts are put in place during SetUp, before the panel is built, and
    // stay until the fixture is destroyed.
    std::optional<testsupport::ScopedTexts> texts_;
    GameObject* bottom_ = nullptr;
    GameObject* main_ = nullptr;
    GameObject* left_ = nullptr;
    GameObject* right_ = nullptr;
    MainVisualFeature* feature_ = nullptr;
    MessageController* messages_ = nullptr;
};

TEST_F(MainVisualFeatureTest, StartsOffAndRegistersItself) {
    EXPECT_EQ(MainVisualFeature::Instance(), feature_);
    EXPECT_FALSE(feature_->isActive);
    ExpectPlacedAt(0);
}

TEST_F(MainVisualFeatureTest, ATapSlidesThePartsAwayOverTimeMoveAndAnotherBringsThemBack) {
    feature_->Click();
    EXPECT_TRUE(feature_->isActive);
    // Each frame adds 0.125 / 0.5 = 0.25 to k.
    FrameStepper::Step(2, Eighth);
    ExpectPlacedAt(0.5f);
    FrameStepper::Step(2, Eighth);
    ExpectPlacedAt(1);
    // More frames after the end must not push k beyond 1.
    FrameStepper::Step(3, Eighth);
    ExpectPlacedAt(1);

    feature_->Click();
    EXPECT_FALSE(feature_->isActive);
    FrameStepper::Step(4, Eighth);
    ExpectPlacedAt(0);
}

TEST_F(MainVisualFeatureTest, ASecondTapMidSlideTurnsBackFromWhereItIs) {
    feature_->Click();
    FrameStepper::Step(3, Eighth);
    feature_->Click();
    // The tap changes just the direction; k and the parts stay put until the next frame.
    ExpectPlacedAt(0.75f);
    FrameStepper::Step(1, Eighth);
    ExpectPlacedAt(0.5f);
    feature_->Click();
    FrameStepper::Step(1, Eighth);
    ExpectPlacedAt(0.75f);
    FrameStepper::Step(1, Eighth);
    ExpectPlacedAt(1);
}

TEST_F(MainVisualFeatureTest, SlidesFromWhereverTheScreenHasPutThePartsAtRest) {
    // Both changes come after waking, so the resting places must be taken when the slide begins:
    // Bottom goes from 500 to 700, and the badge from -80 to 820. The way back has to end on these
    // same places.
    bottom_->Transform().anchoredPosition.y = 500;
    GameObject* badge = Part(&feature_->gameObject(), "Badge", {-80, 60});
    feature_->TopRight = badge;
    feature_->Click();
    FrameStepper::Step(4, Eighth);
    EXPECT_EQ(At(bottom_), (Vec2{0, 700}));
    EXPECT_EQ(At(badge), (Vec2{820, 60}));
    feature_->Click();
    FrameStepper::Step(4, Eighth);
    EXPECT_EQ(At(bottom_), (Vec2{0, 500}));
    EXPECT_EQ(At(badge), (Vec2{-80, 60}));
}

TEST_F(MainVisualFeatureTest, ATapOverAShownPopUpOnlyClosesThePopUp) {
    messages_->ShowMessage("Your landlord says hi", false);
    ASSERT_TRUE(messages_->isActive());
    feature_->Click();
    EXPECT_FALSE(feature_->isActive);
    FrameStepper::Step(4, Eighth);  // the pop-up fades out
    EXPECT_FALSE(messages_->isActive());
    ExpectPlacedAt(0);
}

TEST_F(MainVisualFeatureTest, ATapOverTheParrotsBubbleOnlyClosesTheBubble) {
    messages_->ParrotGO->SetActive(true);
    feature_->Click();
    // No frame is stepped, so the bubble closes within Click itself. The second tap finds nothing
    // in the way and turns the mode on.
    EXPECT_FALSE(messages_->isActiveParrot());
    EXPECT_FALSE(feature_->isActive);
    feature_->Click();
    EXPECT_TRUE(feature_->isActive);
}

TEST_F(MainVisualFeatureTest, AnInstantSlideJumpsToItsEnd) {
    // With no duration to divide by, k must still land on 1 in a single frame.
    feature_->timeMove = 0;
    feature_->Click();
    FrameStepper::Step();
    ExpectPlacedAt(1);
}

}  // namespace
