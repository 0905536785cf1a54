/*
 * Sets a slider by code and by pointer and checks its value, the change events and the anchors of
 * its fill and handle. The bar runs from x 100 to 300, so a pointer at x stands for (x - 100) /
 * 200 of the range. SetUp records the raised values in order, which shows both what was reported
 * and what was left out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/Input.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "support/UiTest.h"

namespace {

using platform::Input;
using platform::Slider;

class SliderTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        platform::GameObject* bar = Place(canvas, "Slider", {100, 100, 200, 20});
        bar->AddComponent<platform::Image>();
        slider = bar->AddComponent<Slider>();
        // Fill and Handle get no rectangle of their own here; the slider places them through their
        // anchors.
        fill = bar->CreateChild("Fill");
        handle = bar->CreateChild("Handle");
        slider->fillRect = fill;
        slider->handleRect = handle;
        slider->onValueChanged.AddListener(slider, [this](float v) { raised.push_back(v); });
    }

    Slider* slider = nullptr;
    platform::GameObject* fill = nullptr;
    platform::GameObject* handle = nullptr;
    std::vector<float> raised;
};

TEST_F(SliderTest, ValueIsKeptInsideTheRange) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // All rows use one slider, so each sets the range and the rounding again before the value.
    // Going from 0..1 to 10..20 passes through a minimum of 10 above a maximum of 1, and the
    // setters must cope with that. Whole numbers round 3.6 to 4, and 11.7 still ends at 10.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, -3, 0},     {0, 1, false, 7, 1},
        {10, 20, false, 5, 10},      {10, 20, false, 25, 20},  {0, 10, true, 3.6f, 4},
        {0, 10, true, 11.7f, 10},    {-5, 5, false, -2.5f, -2.5f},
    };
    for (const Case& c : cases) {
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->wholeNumbers = c.whole;
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected)
            << c.set << " in " << c.min << ".." << c.max << (c.whole ? " whole" : "");
    }
}

TEST_F(SliderTest, FillAndHandleFollowTheNormalisedValue) {
    // The maximum goes up first, so the minimum of 100 does not pass it on the way.
    slider->SetMaxValue(200);
    slider->SetMinValue(100);
    slider->SetValue(150);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.5f);
    EXPECT_EQ(fill->Transform().anchorMin, (platform::Vec2{0, 0}));
    // 150 is halfway through 100..200. The fill stretches from the left edge to that point, while
    // the handle has both its x anchors on it.
    EXPECT_EQ(fill->Transform().anchorMax, (platform::Vec2{0.5f, 1}));
    EXPECT_EQ(handle->Transform().anchorMin, (platform::Vec2{0.5f, 0}));
    EXPECT_EQ(handle->Transform().anchorMax, (platform::Vec2{0.5f, 1}));

    // Leaving out the event must not leave out the redraw: the fill still follows the value.
    slider->SetValueWithoutNotify(200);
    EXPECT_FLOAT_EQ(fill->Transform().anchorMax.x, 1);
}

TEST_F(SliderTest, AnEmptyRangeReadsAsEmpty) {
    slider->SetMaxValue(0);
    EXPECT_EQ(slider->value(), 0);
    // The range is 0..0 here, so the plain formula would divide zero by zero; the expected answer
    // is 0.
    EXPECT_EQ(slider->NormalizedValue(), 0);
}

TEST_F(SliderTest, ChangeIsRaisedOnlyWhenTheValueMoves) {
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    slider->SetValue(3);  // clamps to 1
    slider->SetValue(9);  // still 1
    slider->SetValueWithoutNotify(0.2f);
    // The comparison is made after clamping, so 3 reports 1 and 9 reports nothing. Of the five
    // calls two are heard.
    EXPECT_EQ(raised, (std::vector<float>{0.5f, 1}));
}

TEST_F(SliderTest, NarrowingTheRangePullsTheValueInAndSaysSo) {
    slider->SetValue(0.8f);
    // Drops the report of 0.8, so only the one caused by the new maximum remains.
    raised.clear();
    slider->SetMaxValue(0.5f);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_EQ(raised, (std::vector<float>{0.5f}));
}

TEST_F(SliderTest, PointerMapsItsPositionAcrossTheBarToTheValue) {
    slider->SetMaxValue(10);
    struct Case {
        float x, expected;
    };
    // Each press sets the value without any move: 150 is a quarter of the way, which gives 2.5 of
    // 10, and 299 is 199 / 200, which gives 9.95.
    const Case cases[] = {{150, 2.5f}, {299, 9.95f}, {100, 0}, {250, 7.5f}};
    for (const Case& c : cases) {
        Input::PointerDown({c.x, 110});
        Input::PointerUp({c.x, 110});
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << "x " << c.x;
    }
}

TEST_F(SliderTest, DraggingMovesTheValueAndPressingWhileIdleDoesNot) {
    Input::PointerDown({100, 110});
    Input::PointerMove({105, 110});
    // Five units out of 200 are 0.025. The slider follows from the first move and does not wait
    // for the drag threshold.
    EXPECT_FLOAT_EQ(slider->value(), 0.025f);
    Input::PointerMove({290, 110});  // beyond the drag threshold; no list to scroll
    EXPECT_FLOAT_EQ(slider->value(), 0.95f);
    // The pointer may leave the bar during a drag; the value then stays at the nearer end.
    Input::PointerMove({600, 110});
    EXPECT_FLOAT_EQ(slider->value(), 1);
    Input::PointerMove({0, 110});
    EXPECT_FLOAT_EQ(slider->value(), 0);
    Input::PointerUp({0, 110});

    slider->interactable = false;
    Input::PointerDown({150, 110});
    // Called directly, past the routing of Input, so the slider itself has to refuse the drag. The
    // value stays at the 0 left by the last move.
    slider->OnPointerDrag({150, 110});
    EXPECT_FLOAT_EQ(slider->value(), 0);
}

}  // namespace
