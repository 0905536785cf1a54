/*
 * Checks two helpers that adjust layout by themselves: ScreenScaleFix, which picks the canvas
 * scaler's match value from the screen's shape, and DisableLayoutAndRTSC, which switches sizing
 * off after a delay. The scale tests change the screen size and then wake the canvas or run a
 * frame; the freeze test moves the device clock by hand and runs a frame after each move.
 */
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/time/DateTime.h"
#include "platform/time/DeviceClock.h"
#include "platform/time/TimeSpan.h"
#include "platform/widgets/CanvasScaler.h"
#include "platform/widgets/UiSystem.h"
#include "support/UiTest.h"
#include "ui/CustomLayoutGroup.h"
#include "ui/DisableLayoutAndRTSC.h"
#include "ui/RTSizeController.h"
#include "ui/ScreenScaleFix.h"

using platform::DateTime;
using platform::DeviceClock;
using platform::TimeSpan;
using platform::UiSystem;

namespace {

class LayoutHelpersTest : public testsupport::UiTest {
protected:
    void TearDown() override {
        // The clock is global, so a manual time left in place would leak into later tests.
        DeviceClock::UseSystem();
        UiTest::TearDown();
    }
};

TEST_F(LayoutHelpersTest, ScaleFixFitsTheHeightOnSquatScreensAndTheWidthOnPhones) {
    auto* scaler = canvas->AddComponent<platform::CanvasScaler>();
    canvas->SetActive(false);
    auto* fix = canvas->AddComponent<ScreenScaleFix>();
    fix->kTablet = 0.8f;
    fix->kPhone = 0.1f;
    struct Case {
        int w, h;
        float match;
    };
    // Width over height decides: 1536/2048 = 0.75 and 1920/1080 = 1.78 take kTablet, while
    // 1080/1920 = 0.5625 and anything narrower here take kPhone. Waking the canvas anew makes the
    // fix choose again for each size.
    for (const Case& c : {Case{1536, 2048, 0.8f}, Case{1080, 1920, 0.1f}, Case{1080, 2340, 0.1f},
                          Case{540, 960, 0.1f}, Case{1920, 1080, 0.8f}}) {
        SCOPED_TRACE(c.w);
        UiSystem::SetScreenSize(c.w, c.h);
        canvas->SetActive(true);
        EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.match);
        canvas->SetActive(false);
    }
}

TEST_F(LayoutHelpersTest, ScaleFixFollowsTheWindowWhenItChangesShape) {
    auto* scaler = canvas->AddComponent<platform::CanvasScaler>();
    canvas->AddComponent<ScreenScaleFix>();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0);
    UiSystem::SetScreenSize(1600, 900);
    // No waking this time: a single frame is enough for the fix to notice the new shape.
    Frame();
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 1);
}

TEST_F(LayoutHelpersTest, ScaleFixWithoutAScalerSwitchesItselfOff) {
    auto* fix = canvas->AddComponent<ScreenScaleFix>();
    EXPECT_FALSE(fix->enabled());
}

TEST_F(LayoutHelpersTest, LayoutFreezesAfterItsSeconds) {
    DeviceClock::SetManual(DateTime(2030, 1, 1, 12, 0));
    platform::GameObject* panel = Place(canvas, "Panel", {0, 0, 100, 100});
    auto* size = panel->AddComponent<RTSizeController>();
    auto* layout = panel->AddComponent<CustomLayoutGroup>();
    auto* freeze = panel->AddComponent<DisableLayoutAndRTSC>();
    freeze->needDisableLayoutGroup = false;
    Frame();
    // Exactly two seconds is not yet enough; the limit must be exceeded, which the extra 10 ms
    // does.
    DeviceClock::Add(TimeSpan::FromSeconds(2));
    Frame();
    EXPECT_TRUE(size->enabled()) << "only once the time is past";
    DeviceClock::Add(TimeSpan::FromMilliseconds(10));
    Frame();
    EXPECT_FALSE(size->enabled());
    EXPECT_TRUE(layout->enabled());
    EXPECT_FALSE(freeze->enabled());
}

}  // namespace
