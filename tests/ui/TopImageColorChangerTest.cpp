/*
 * Checks that TopImageColorChanger fades a header image to another colour once the content below
 * it has scrolled past a mark, and back again when it returns. Enable sets the scroll position,
 * wires a new changer on the sleeping root and wakes it; ScrollTo then moves the content, and the
 * frame stepper lets the changer notice and fade. Scrolling while awake costs one frame before the
 * fade begins, which the frame counts in the tests include.
 */
#include "ui/TopImageColorChanger.h"

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/widgets/Image.h"
#include "support/EngineTest.h"
#include "support/FrameStepper.h"

using platform::Color;
using platform::GameObject;
using testsupport::FrameStepper;

namespace {

constexpr double Eighth = 0.125;
const Color Common = Color::White();
const Color Changed = Color::Black();

// A header over a list; the fade lasts four frames of an eighth of a second.
class TopImageColorChangerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root_ = LoadEmptyScene().CreateRoot("Tab");
        content_ = root_->CreateChild("Content");
        header_ = root_->CreateChild("Header")->AddComponent<platform::Image>();
    }

    void Enable(float scrolled = 0) {
        // Scrolling by a positive amount moves the content to a negative y, so the sign is turned
        // here and in ScrollTo.
        content_->Transform().anchoredPosition.y = -scrolled;
        root_->SetActive(false);
        changer_ = root_->AddComponent<TopImageColorChanger>();
        changer_->ContentRT = content_;
        changer_->ImageToChangeColor = header_;
        changer_->minYToChange = 100;
        changer_->colorCommon = Common;
        changer_->colorChanged = Changed;
        changer_->maxT = 0.5f;
        root_->SetActive(true);
    }

    void ScrollTo(float scrolled) { content_->Transform().anchoredPosition.y = -scrolled; }
    // The two colours are white and black, so one channel is enough to follow the fade from 1 down
    // to 0.
    float Brightness() const { return header_->color.r; }

    GameObject* root_ = nullptr;
    GameObject* content_ = nullptr;
    platform::Image* header_ = nullptr;
    TopImageColorChanger* changer_ = nullptr;
};

TEST_F(TopImageColorChangerTest, OnlyScrollingPastTheMarkTurnsTheHeader) {
    struct Case {
        float scrolled;
        Color settled;
    };
    // The mark itself does not count as past it: 100 stays plain and 101 turns. The last case
    // follows one that left the header changed, so it also shows that a new changer brings the
    // plain colour back.
    for (const Case c : {Case{0, Common}, Case{100, Common}, Case{101, Changed},
                         Case{-50, Common}}) {
        Enable();
        ScrollTo(c.scrolled);
        // One frame to notice, four to fade and one to spare.
        FrameStepper::Step(6, Eighth);
        EXPECT_EQ(header_->color, c.settled) << "scrolled " << c.scrolled;
        // The old changer goes, and a frame runs, before the next case adds its own, so that two
        // never drive the same header.
        platform::Destroy(changer_);
        FrameStepper::Step();
    }
}

TEST_F(TopImageColorChangerTest, FadesLinearlyOverMaxTAndEndsOnTheTarget) {
    Enable();
    ScrollTo(300);
    FrameStepper::Step(1, Eighth);  // noticed; the fade starts
    EXPECT_FLOAT_EQ(Brightness(), 1);
    for (const float expected : {0.75f, 0.5f, 0.25f, 0.0f}) {
        FrameStepper::Step(1, Eighth);
        EXPECT_FLOAT_EQ(Brightness(), expected);
    }
    EXPECT_EQ(header_->color, Changed);
}

TEST_F(TopImageColorChangerTest, ScrollingBackMidFadeTurnsRoundFromTheCurrentColour) {
    Enable();
    ScrollTo(300);
    // One frame to notice and two of fading leave the header halfway.
    FrameStepper::Step(3, Eighth);
    ASSERT_FLOAT_EQ(Brightness(), 0.5f);

    ScrollTo(20);
    FrameStepper::Step(1, Eighth);
    EXPECT_FLOAT_EQ(Brightness(), 0.5f);  // the fade back has just begun
    FrameStepper::Step(2, Eighth);
    // The way back covers just half the range but still takes the full maxT, so a frame adds 0.5 /
    // 4 = 0.125 and two frames reach 0.75.
    EXPECT_FLOAT_EQ(Brightness(), 0.75f);
    FrameStepper::Step(2, Eighth);
    EXPECT_EQ(header_->color, Common);
}

TEST_F(TopImageColorChangerTest, ScrollingFurtherDoesNotRestartARunningFade) {
    Enable();
    ScrollTo(300);
    FrameStepper::Step(3, Eighth);
    ScrollTo(600);
    // These are the third and fourth fading frames. A fade begun again at the second scroll would
    // still be short of its end here.
    FrameStepper::Step(2, Eighth);
    EXPECT_EQ(header_->color, Changed);
}

TEST_F(TopImageColorChangerTest, EnabledOverAScrolledListStartsPlainAndFades) {
    Enable(300);
    EXPECT_EQ(header_->color, Common);
    // Here the fade starts on waking, with no frame spent noticing, so two frames already reach
    // the middle.
    FrameStepper::Step(2, Eighth);
    EXPECT_FLOAT_EQ(Brightness(), 0.5f);
    FrameStepper::Step(2, Eighth);
    EXPECT_EQ(header_->color, Changed);
}

TEST_F(TopImageColorChangerTest, DisablingStopsTheFadeWhereItIs) {
    Enable();
    ScrollTo(300);
    FrameStepper::Step(3, Eighth);
    changer_->SetEnabled(false);
    // Four frames would be more than enough to finish the fade if it were still running.
    FrameStepper::Step(4, Eighth);
    EXPECT_FLOAT_EQ(Brightness(), 0.5f);
}

}  // namespace
