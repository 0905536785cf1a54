/*
 * Moves a list by direct calls, by the wheel, by dragging and by letting go while it moves, and
 * reads the result from the position of the content. That position is 0 at the top and falls to
 * -600 at the end, and every way of moving must stay between the two. A wheel turn glides over
 * several frames and a released drag coasts, so those tests must step frames to see the outcome.
 * The button on the first row shows whether a press was taken as a click or as a drag.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/ScrollRect.h"
#include "support/UiTest.h"

namespace {

using platform::Input;
using platform::ScrollRect;

// A 400-unit-high viewport over 1000 units of content: 600 units to scroll.
class ScrollRectTest : public testsupport::UiTest {
protected:
    // The content is 1000 high and the viewport 400, which leaves 600 to scroll. Offsets have the
    // opposite sign, so the end is at -MaxOffset.
    static constexpr float MaxOffset = 600;

    void SetUp() override {
        UiTest::SetUp();
        platform::GameObject* viewport = Place(canvas, "List", {0, 100, 540, 400});
        viewport->AddComponent<platform::Image>();
        viewport->AddComponent<platform::Mask>();
        scroll = viewport->AddComponent<ScrollRect>();
        content = Place(viewport, "Content", {0, 0, 540, 1000});
        scroll->content = content;
        platform::GameObject* row = Place(content, "Row", {0, 0, 540, 100});
        row->AddComponent<platform::Image>();
        button = row->AddComponent<platform::Button>();
        button->onClick.AddListener(button, [this] { ++clicks; });
    }

    float Offset() const { return content->Transform().anchoredPosition.y; }
    // Steps frames until a glide of the wheel has arrived.
    void Settle() {
        // The cap of 120 frames keeps a glide that does not end from hanging the test; the check
        // below then fails instead.
        for (int i = 0; i < 120 && scroll->Gliding(); ++i) Frame();
        EXPECT_FALSE(scroll->Gliding());
    }

    ScrollRect* scroll = nullptr;
    platform::GameObject* content = nullptr;
    platform::Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ScrollRectTest, ScrollStaysBetweenTopAndBottomOfTheContent) {
    struct Case {
        float down, expected;
    };
    // The rows build on each other, so their order matters: 250 and 300 add up to 550, the next
    // 1000 stops at 600, going back 100 leaves 500, and the last one stops at the top.
    const Case cases[] = {{250, -250}, {300, -550}, {1000, -MaxOffset}, {-100, -500}, {-9999, 0}};
    for (const Case& c : cases) {
        scroll->Scroll(c.down);
        EXPECT_FLOAT_EQ(Offset(), c.expected) << "after " << c.down;
    }
}

TEST_F(ScrollRectTest, NormalisedPositionIsOneAtTheTopAndZeroAtTheBottom) {
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
    scroll->Scroll(MaxOffset / 2);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.5f);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Offset(), -MaxOffset);
    // A position above 1 is held at 1, which is the top.
    scroll->SetVerticalNormalizedPosition(2);
    EXPECT_FLOAT_EQ(Offset(), 0);
}

TEST_F(ScrollRectTest, ContentShorterThanTheViewportDoesNotMove) {
    content->Transform().sizeDelta = {540, 300};
    Frame();
    scroll->Scroll(100);
    EXPECT_FLOAT_EQ(Offset(), 0);
    // With 300 units in a viewport of 400 there is no range to measure against, and the list
    // counts as being at its top.
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(ScrollRectTest, ContentMovedOutOfRangeIsPulledBackEachFrame) {
    // Written straight to the transform, past the limits that Scroll applies, so it is the frame
    // that must correct both axes.
    content->Transform().anchoredPosition = {80, -5000};
    Frame();
    EXPECT_FLOAT_EQ(Offset(), -MaxOffset);
    EXPECT_FLOAT_EQ(content->Transform().anchoredPosition.x, 0) << "not a horizontal list";
}

TEST_F(ScrollRectTest, WheelOverTheListOrItsRowsScrollsIt) {
    Input::Wheel({270, 150}, 1);  // over the row's button
    Settle();
    EXPECT_FLOAT_EQ(Offset(), -Input::WheelStep);
    // This point is on the list but below its only row, and half a step back leaves half of the
    // first step.
    Input::Wheel({270, 450}, -0.5f);
    Settle();
    EXPECT_FLOAT_EQ(Offset(), -Input::WheelStep / 2);
    // The list ends at y 500, so this turn must not move it.
    Input::Wheel({270, 700}, 1);  // below the list
    Settle();
    EXPECT_FLOAT_EQ(Offset(), -Input::WheelStep / 2);
}

TEST_F(ScrollRectTest, WheelGlidesThereOverSeveralFrames) {
    Input::Wheel({270, 150}, 1);
    Frame();
    EXPECT_LT(Offset(), 0) << "it starts moving at once";
    EXPECT_GT(Offset(), -Input::WheelStep) << "but does not jump";
    Input::Wheel({270, 150}, 1);  // a second step while gliding adds up
    Settle();
    // The second step is added to where the first was heading, not to where the list was at that
    // moment; otherwise the total would fall short of two steps.
    EXPECT_FLOAT_EQ(Offset(), -2 * Input::WheelStep);
}

TEST_F(ScrollRectTest, WheelStepsReachTheEndOfTheContentAndStopThere) {
    // One frame per turn is too short for a glide to arrive, so the steps pile up before Settle
    // lets them run out.
    for (int i = 0; i < 8; ++i) {
        Input::Wheel({270, 300}, 1);
        Frame();
    }
    Settle();
    EXPECT_FLOAT_EQ(Offset(), -MaxOffset) << "the last rows come into view";
    Input::Wheel({270, 300}, 3);
    Settle();
    EXPECT_FLOAT_EQ(Offset(), -MaxOffset);
    // The target has to stop at the end as well. If the three extra steps were stored, one step
    // back would still aim past the end and the list would not move.
    Input::Wheel({270, 300}, -1);
    Frame();
    EXPECT_GT(Offset(), -MaxOffset) << "back up at once, no wheel steps wasted past the end";
}

TEST_F(ScrollRectTest, ADragStopsAGlide) {
    Input::Wheel({270, 300}, 3);
    Frame();
    Input::PointerDown({270, 300});
    Input::PointerMove({270, 280});
    // Read after the move, so that it includes whatever the drag itself did. Only a glide that is
    // still alive could change it afterwards.
    const float held = Offset();
    Settle();
    EXPECT_FLOAT_EQ(Offset(), held) << "the finger holds the list";
    Input::PointerUp({270, 280});
}

TEST_F(ScrollRectTest, AListLetGoWhileMovingCoastsOnAndStops) {
    Input::PointerDown({270, 450});
    // A frame after each move gives the list a steady speed to measure. The finger goes up the
    // screen, so the offset and the velocity are negative.
    for (float y = 440; y >= 400; y -= 10) {  // 10 units a frame upwards
        Input::PointerMove({270, y});
        Frame();
    }
    Input::PointerUp({270, 400});
    const float released = Offset();
    EXPECT_LT(scroll->Velocity(), 0) << "moving on towards the end";
    // Capped at 600 frames, so a list that does not come to rest fails the next check instead of
    // looping on.
    for (int i = 0; i < 600 && scroll->Velocity() != 0; ++i) Frame();
    EXPECT_EQ(scroll->Velocity(), 0) << "it comes to rest";
    EXPECT_LT(Offset(), released - 20) << "it went on past where it was let go";
    EXPECT_GE(Offset(), -MaxOffset);
}

TEST_F(ScrollRectTest, AListHeldStillBeforeLetGoStaysPut) {
    Input::PointerDown({270, 450});
    Input::PointerMove({270, 400});
    Frame();
    // The move before was a fast one of 50 units; the frames without movement must use up that
    // speed, or the release would start a coast.
    for (int i = 0; i < 30; ++i) Frame();  // the finger rests
    Input::PointerUp({270, 400});
    const float released = Offset();
    Frame();
    EXPECT_FLOAT_EQ(Offset(), released);
}

TEST_F(ScrollRectTest, AFlingStopsAtTheEndOfTheContent) {
    // Leaves 60 units before the end, while the drag travels 250, so the end is reached with the
    // finger still down.
    scroll->SetVerticalNormalizedPosition(0.1f);
    Input::PointerDown({270, 450});
    for (float y = 400; y >= 200; y -= 50) {
        Input::PointerMove({270, y});
        Frame();
    }
    Input::PointerUp({270, 200});
    Frame();
    EXPECT_FLOAT_EQ(Offset(), -MaxOffset);
    EXPECT_EQ(scroll->Velocity(), 0) << "an end stops it dead";
}

TEST_F(ScrollRectTest, PressOnARowThatTravelsScrollsInsteadOfClicking) {
    Input::PointerDown({270, 150});
    Input::PointerMove({270, 145});
    EXPECT_FLOAT_EQ(Offset(), 0) << "within the drag threshold";
    Input::PointerMove({270, 100});
    // The offset counts from the point of the press, 150 to 100, so the five units spent within
    // the threshold are not lost.
    EXPECT_FLOAT_EQ(Offset(), -50);
    Input::PointerMove({300, 60});
    // The finger has now left the viewport, which starts at y 100, and the drag goes on: 150 to 60
    // gives 90. The sideways part is ignored.
    EXPECT_FLOAT_EQ(Offset(), -90);
    Input::PointerUp({300, 60});
    EXPECT_EQ(clicks, 0);

    Frame();
    // The row now shows from 100 to 110, its top cut off by the viewport.
    Input::Tap({270, 105});
    EXPECT_EQ(clicks, 1) << "a still tap on the scrolled row clicks";
}

}  // namespace
