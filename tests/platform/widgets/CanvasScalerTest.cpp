/*
 * Checks how the canvas scale is derived from the window size and a portrait reference of 1080 by
 * 1920, and how layout uses it. The match blends the width ratio (0) with the height ratio (1) on
 * a logarithmic scale. The canvas then measures the window size divided by that scale, and
 * children are placed in those units.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasScaler.h"
#include "platform/widgets/UiSystem.h"
#include "support/UiTest.h"

namespace {

using platform::CanvasScaler;

TEST(CanvasScalerTest, FitsThePortraitReferenceToTheWindow) {
    struct Case {
        float width, height, match, expected;
    };
    // For the square window the width ratio is 1 and the height ratio 0.5625; half way between
    // their logarithms lies the square root of the product, 0.75, where a plain average would give
    // 0.78. In landscape the two ratios cancel out to 1.
    const Case cases[] = {
        {1080, 1920, 0.5f, 1},                 // the reference itself
        {540, 960, 0.5f, 0.5f},                // same shape, half size
        {2160, 3840, 0, 2},                    // same shape: the match does not matter
        {1080, 1080, 0, 1},                    // square: by width
        {1080, 1080, 1, 0.5625f},              // square: by height
        {1080, 1080, 0.5f, 0.75f},             // half way, in log space
        {1920, 1080, 0.5f, 1},                 // landscape: 16/9 wide and 9/16 high
        {1920, 1080, 0, 16.0f / 9},
        {1920, 1080, 3, 0.5625f},              // the match is kept to 0..1
        {1920, 1080, -1, 16.0f / 9},
        {720, 1920, 0.25f, std::exp2(0.75f * std::log2(720.0f / 1080))},
    };
    CanvasScaler scaler;
    for (const Case& c : cases) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFactor(c.width, c.height), c.expected, 1e-4f)
            << c.width << "x" << c.height << " match " << c.match;
    }
}

// A side of zero or less has no usable ratio or logarithm, so the scale falls back to 1.
TEST(CanvasScalerTest, ADegenerateWindowOrReferenceScalesByOne) {
    CanvasScaler scaler;
    EXPECT_EQ(scaler.ScaleFactor(0, 1920), 1);
    EXPECT_EQ(scaler.ScaleFactor(1080, -5), 1);
    scaler.referenceResolution = {0, 1920};
    EXPECT_EQ(scaler.ScaleFactor(1080, 1920), 1);
}

// GoogleTest does not allow TEST and TEST_F in one suite, so the layout test needs a fixture name
// of its own.
class CanvasScalerLayoutTest : public testsupport::UiTest {};

TEST_F(CanvasScalerLayoutTest, CanvasSpansTheWindowInReferenceUnits) {
    canvas->AddComponent<CanvasScaler>()->matchWidthOrHeight = 1;
    platform::GameObject* corner = Place(canvas, "Corner", {1000, 1800, 80, 120});
    // 960 / 1920 gives a scale of 0.5, so the canvas is 540 / 0.5 = 1080 units wide and the
    // corner's screen rectangle is half its layout one.
    platform::UiSystem::SetScreenSize(540, 960);
    platform::UiSystem::Layout();
    EXPECT_EQ(canvas->Transform().Size(), (platform::Vec2{1080, 1920}));
    EXPECT_EQ(corner->Transform().ScreenRect(), (platform::Rect{500, 900, 40, 60}));

    platform::UiSystem::SetScreenSize(1080, 960);  // wider window, matched by height
    platform::UiSystem::Layout();
    // The height still sets the scale at 0.5, so the wider window adds units: 1080 / 0.5 = 2160.
    EXPECT_EQ(canvas->Transform().Size(), (platform::Vec2{2160, 1920}));
    EXPECT_FLOAT_EQ(canvas->Transform().ScreenScaleX(), 0.5f);
}

}  // namespace
