/*
 * Feeds FramePacer made-up clock times in seconds, so no test has to sleep. Start returns the time
 * a frame covers, and Left the wait until the next one is due.
 */
#include "platform/app/FramePacer.h"

#include <gtest/gtest.h>

namespace {

using platform::FramePacer;

constexpr double Period = 0.01;
constexpr double MaxStep = 0.25;

TEST(FramePacer, FramesOnTimeCoverTheTimeBetweenThemAndKeepTheirGrid) {
    FramePacer pacer(Period, MaxStep);
    EXPECT_DOUBLE_EQ(pacer.Start(5.0), 0) << "the first frame covers nothing";
    EXPECT_NEAR(pacer.Left(5.004), 0.006, 1e-9);
    // Starting a little late does not move the next due time.
    EXPECT_NEAR(pacer.Start(5.012), 0.012, 1e-9);
    // The grid runs 5.00, 5.01, 5.02, so a start at 5.012 leaves 0.008.
    EXPECT_NEAR(pacer.Left(5.012), 0.008, 1e-9);
    EXPECT_DOUBLE_EQ(pacer.Left(5.03), 0) << "due";
}

TEST(FramePacer, ALateFrameStartsANewGridAndALongStallIsCapped) {
    FramePacer pacer(Period, MaxStep);
    pacer.Start(1.0);
    EXPECT_NEAR(pacer.Start(1.05), 0.05, 1e-9);
    EXPECT_NEAR(pacer.Left(1.05), Period, 1e-9) << "no burst of frames to catch up";
    // From 1.05 to 9.0 is 7.95 s, cut to 0.25.
    EXPECT_DOUBLE_EQ(pacer.Start(9.0), MaxStep);
    EXPECT_DOUBLE_EQ(pacer.Start(8.0), 0) << "a clock going back covers nothing";
}

}  // namespace
