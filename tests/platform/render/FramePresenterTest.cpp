/*
 * Runs whole frames of the loop through a presenter and counts its presents, to show that a frame
 * is presented only when its drawing differs from the one before. The fixture builds a panel with
 * an image, a label and a movable component, lets the scene settle and zeroes its counter. A test
 * then changes something and asks Frames how many presents followed.
 */
#include "platform/render/FramePresenter.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/app/FrameLoop.h"
#include "platform/routine/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/UiSystem.h"
#include "support/RecordingRenderer.h"
#include "support/UiTest.h"

namespace {

using platform::Color;
using platform::GameObject;

// Moves its object a little every frame while on.
class Drifter : public platform::Component {
public:
    bool on = false;

protected:
    void Update() override {
        if (on) gameObject().Transform().anchoredPosition.x += 0.5f;
    }
};

// Slides its object down one unit every tenth of a second, five times.
platform::Routine Slide(GameObject* object) {
    for (int i = 0; i < 5; ++i) {
        // The wait comes before the move, so the steps fall near 0.1, 0.2 and so on up to 0.5
        // seconds.
        co_await platform::WaitForSeconds{0.1};
        object->Transform().anchoredPosition.y += 1;
    }
}

// Whole frames of the loop drawn through a presenter, counting presents.
class FramePresenterTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        panel_ = Place(canvas, "Panel", {20, 20, 300, 120});
        image_ = panel_->AddComponent<platform::Image>();
        image_->cornerRadius = 16;
        GameObject* label = Place(panel_, "Label", {10, 10, 280, 40});
        text_ = label->AddComponent<platform::Text>();
        text_->text = "01.12.2026";
        drifter_ = panel_->AddComponent<Drifter>();
        // The new scene's first picture is presented here, so tests start from a still screen.
        // Only presents_ is zeroed; the presenter's own total stays at 1.
        Frames(2);
        presents_ = 0;
    }

    int Frames(int count) {
        const int before = presents_;
        for (int i = 0; i < count; ++i) platform::FrameLoop::RunFrame(1.0 / 60, presenter_);
        return presents_ - before;
    }

    testsupport::RecordingRenderer screen_;
    int presents_ = 0;
    // Members are built in declaration order, so screen_ and presents_ already exist when the
    // presenter receives the one and a callback that touches the other.
    platform::FramePresenter presenter_{screen_, [this] { ++presents_; }};
    GameObject* panel_ = nullptr;
    platform::Image* image_ = nullptr;
    platform::Text* text_ = nullptr;
    Drifter* drifter_ = nullptr;
};

TEST_F(FramePresenterTest, AStillScreenIsPresentedOnce) {
    EXPECT_EQ(Frames(120), 0);
    EXPECT_EQ(presenter_.Presented(), 1u) << "only the first frame";
}

TEST_F(FramePresenterTest, EachVisibleChangeIsPresentedOnce) {
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"text", [this] { text_->text = "02.12.2026"; }},
        {"colour", [this] { text_->color = Color{1, 0.92f, 0.02f, 1}; }},
        {"tint", [this] { image_->tint = Color{0.8f, 0.8f, 0.8f, 1}; }},
        {"moved", [this] { panel_->Transform().anchoredPosition.x += 3; }},
        {"scaled", [this] { panel_->Transform().scale = {1.1f, 1.1f}; }},
        {"hidden", [this] { text_->gameObject().SetActive(false); }},
        {"resized", [] { platform::UiSystem::SetScreenSize(600, 960); }},
        {"exposed", [this] { presenter_.Invalidate(); }},
    };
    // Changes are not undone between cases, so the order matters: the label's text and colour must
    // change before it is hidden.
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(Frames(10), 1) << c.name;
    }
}

TEST_F(FramePresenterTest, ARunningAnimationIsPresentedEveryFrame) {
    drifter_->on = true;
    EXPECT_EQ(Frames(30), 30);
    drifter_->on = false;
    EXPECT_EQ(Frames(30), 0);
}

TEST_F(FramePresenterTest, ATimedSequencePresentsEachStepItMoves) {
    drifter_->StartRoutine(Slide(panel_));
    // Sixty frames make one second, enough for all five steps; the other 55 frames draw an
    // unchanged picture.
    EXPECT_EQ(Frames(60), 5);
}

TEST_F(FramePresenterTest, ThePresentedPictureIsTheFramesDrawing) {
    text_->text = "03.12.2026";
    Frames(1);
    const auto draws = screen_.Draws();
    ASSERT_FALSE(draws.empty());
    EXPECT_EQ(draws.back().text, "03.12.2026");
}

}  // namespace
