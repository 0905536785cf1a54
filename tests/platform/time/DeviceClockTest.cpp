/*
 * Checks the process-wide clock in its two modes. In manual mode it shows the time it was given
 * and moves by Tick and Add; in system mode it follows the real time and the system's time zone,
 * and both calls leave it alone. Since the mode is static state, the fixture switches back to the
 * system clock after each test. The zone tests also change the TZ variable and put it back.
 */
#include "platform/time/DeviceClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace platform {
namespace {

class DeviceClockTest : public ::testing::Test {
protected:
    // Without this a manual time would leak into whichever test runs next in the process.
    void TearDown() override { DeviceClock::UseSystem(); }

    const DateTime start_{2027, 3, 5, 23, 59, 30};
    const TimeSpan plusThree_ = TimeSpan::FromHours(3);
};

TEST_F(DeviceClockTest, ManualClockReportsWhatWasSet) {
    DeviceClock::SetManual(start_, plusThree_);
    EXPECT_TRUE(DeviceClock::IsManual());
    EXPECT_EQ(DeviceClock::Now(), start_);
    EXPECT_EQ(DeviceClock::UtcOffset(), plusThree_);
    // The manual time is local, so UTC is that time minus the offset: 23:59:30 less three hours is
    // 20:59:30.
    EXPECT_EQ(DeviceClock::UtcNow(), DateTime(2027, 3, 5, 20, 59, 30));
}

TEST_F(DeviceClockTest, ManualClockMovesOnlyWhenTold) {
    DeviceClock::SetManual(start_, plusThree_);
    EXPECT_EQ(DeviceClock::Now(), start_);
    DeviceClock::Add(TimeSpan::FromMinutes(1));
    EXPECT_EQ(DeviceClock::Now(), DateTime(2027, 3, 6, 0, 0, 30));
    DeviceClock::Tick(0.25);
    DeviceClock::Tick(0.25);
    // Two ticks of 0.25 s add up to 500 ms, so fractions of a second must be kept between calls.
    EXPECT_EQ(DeviceClock::Now(), DateTime(2027, 3, 6, 0, 0, 30, 500));
}

TEST_F(DeviceClockTest, TickNeverMovesBackwards) {
    DeviceClock::SetManual(start_, plusThree_);
    // Negative, NaN and zero steps are each ignored, so a bad frame time cannot turn the clock
    // back.
    DeviceClock::Tick(-5);
    DeviceClock::Tick(NAN);
    DeviceClock::Tick(0);
    EXPECT_EQ(DeviceClock::Now(), start_);
}

TEST_F(DeviceClockTest, SetManualKeepsTheOffsetUnlessGiven) {
    DeviceClock::SetManual(start_, plusThree_);
    DeviceClock::SetManual(DateTime(2030, 1, 1));
    EXPECT_EQ(DeviceClock::UtcOffset(), plusThree_);
    EXPECT_EQ(DeviceClock::Now(), DateTime(2030, 1, 1));
}

TEST_F(DeviceClockTest, SystemClockIsNotMovedByTickOrAdd) {
    DeviceClock::SetManual(start_, plusThree_);
    DeviceClock::UseSystem();
    EXPECT_FALSE(DeviceClock::IsManual());
    DeviceClock::Tick(3600);
    DeviceClock::Add(TimeSpan::FromDays(400));
    auto unixNow = static_cast<std::int64_t>(std::time(nullptr));
    TimeSpan drift = DeviceClock::UtcNow() - DateTime(1970, 1, 1).AddSeconds(unixNow);
    // std::time gives whole seconds and is read a moment before the clock, so a difference of up
    // to about a second is normal.
    EXPECT_LT(std::abs(drift.TotalSeconds()), 2.0);
    // Back in manual mode, the earlier Add did not leak into the manual time.
    DeviceClock::SetManual(start_, plusThree_);
    EXPECT_EQ(DeviceClock::Now(), start_);
}

TEST_F(DeviceClockTest, SystemClockHasSubSecondPrecision) {
    bool sawFraction = false;
    // A single reading could fall exactly on a full second by chance; three in a row would mean
    // the clock has no finer steps.
    for (int i = 0; i < 3 && !sawFraction; ++i) {
        sawFraction = DeviceClock::UtcNow().Ticks() % TimeSpan::TicksPerSecond != 0;
    }
    EXPECT_TRUE(sawFraction);
}

// The local time comes from the system's time zone.
class DeviceClockZoneTest : public DeviceClockTest {
protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        // POSIX counts the offset westwards, so "-3" means three hours ahead of UTC; the part in
        // angle brackets is just the zone's name. The C library takes up the change with tzset.
        setenv("TZ", "<+03>-3", 1);
        tzset();
    }
    void TearDown() override {
        if (saved_) {
            setenv("TZ", saved_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
        DeviceClockTest::TearDown();
    }

    // Empty when TZ was not set at all, so that TearDown removes the variable instead of leaving
    // it set to an empty string.
    std::optional<std::string> saved_;
};

TEST_F(DeviceClockZoneTest, LocalTimeFollowsTheZone) {
    EXPECT_EQ(DeviceClock::UtcOffset(), plusThree_);
    TimeSpan localMinusUtc = DeviceClock::Now() - DeviceClock::UtcNow();
    // The two times are read one after the other, so they may differ from three hours by a little;
    // one second is allowed.
    EXPECT_NEAR(localMinusUtc.TotalHours(), 3.0, 1.0 / 3600);
    DeviceClock::SetManual(start_);
    EXPECT_EQ(DeviceClock::UtcOffset(), plusThree_);
}

}  // namespace
}  // namespace platform
