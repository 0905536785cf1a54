/*
 * Checks the signed duration type, which holds a 64-bit count of 100-nanosecond ticks. Factories
 * turn fractional units into ticks, components split a span into whole parts, and totals express
 * all of it in one unit. Results that do not fit stop at the largest or smallest value instead of
 * wrapping round, which callers with extreme input depend on.
 */
#include "platform/time/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace platform {
namespace {

using Limits = std::numeric_limits<std::int64_t>;

struct Components {
    int days, hours, minutes, seconds, milliseconds;
};

void ExpectComponents(TimeSpan span, Components want) {
    EXPECT_EQ(span.Days(), want.days);
    EXPECT_EQ(span.Hours(), want.hours);
    EXPECT_EQ(span.Minutes(), want.minutes);
    EXPECT_EQ(span.Seconds(), want.seconds);
    EXPECT_EQ(span.Milliseconds(), want.milliseconds);
}

// Four seconds and five milliseconds are added as well, so each component has a value of its own
// and a mix-up of two would show.
TimeSpan OneDayTwoHoursThreeMinutes() {
    return TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) +
           TimeSpan::FromSeconds(4) + TimeSpan::FromMilliseconds(5);
}

TEST(TimeSpanTest, ComponentsSplitTheSpan) {
    ExpectComponents(OneDayTwoHoursThreeMinutes(), {1, 2, 3, 4, 5});
    ExpectComponents(TimeSpan::FromHours(49), {2, 1, 0, 0, 0});
    ExpectComponents(TimeSpan::FromSeconds(59), {0, 0, 0, 59, 0});
}

TEST(TimeSpanTest, ComponentsOfANegativeSpanAreNegative) {
    ExpectComponents(-OneDayTwoHoursThreeMinutes(), {-1, -2, -3, -4, -5});
    TimeSpan ninetyMinutesAgo = TimeSpan::FromMinutes(-90);
    // Parts are cut towards zero and share the sign: -90 minutes is -1 hour and -30 minutes, not
    // -2 hours and +30 minutes.
    ExpectComponents(ninetyMinutesAgo, {0, -1, -30, 0, 0});
    EXPECT_DOUBLE_EQ(ninetyMinutesAgo.TotalHours(), -1.5);
}

TEST(TimeSpanTest, TotalsAreFractional) {
    TimeSpan span = TimeSpan::FromHours(36);
    EXPECT_DOUBLE_EQ(span.TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 36);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 2160);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 129600);
    // Five ticks are 500 nanoseconds, or 0.0005 ms.
    EXPECT_DOUBLE_EQ(TimeSpan::FromTicks(5).TotalMilliseconds(), 0.0005);
}

TEST(TimeSpanTest, FactoriesRoundToTheNearestTick) {
    EXPECT_EQ(TimeSpan::FromDays(1).Ticks(), 864'000'000'000);
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    // 0.00005 ms is half a tick and rounds away from zero, to 1 or -1 by its sign; 0.00004 ms is
    // 0.4 of a tick and becomes 0.
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 1);
    EXPECT_EQ(TimeSpan::FromMilliseconds(-0.00005).Ticks(), -1);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.00004).Ticks(), 0);
}

TEST(TimeSpanTest, FactoriesSaturateInsteadOfOverflowing) {
    EXPECT_EQ(TimeSpan::FromDays(1e300).Ticks(), Limits::max());
    EXPECT_EQ(TimeSpan::FromDays(-1e300).Ticks(), Limits::min());
    EXPECT_EQ(TimeSpan::FromHours(INFINITY).Ticks(), Limits::max());
    // NaN has no nearest limit, so it becomes an empty span.
    EXPECT_EQ(TimeSpan::FromSeconds(NAN).Ticks(), 0);
}

TEST(TimeSpanTest, ArithmeticSaturatesAtTheLimits) {
    TimeSpan max = TimeSpan::FromTicks(Limits::max());
    TimeSpan min = TimeSpan::FromTicks(Limits::min());
    TimeSpan tick = TimeSpan::FromTicks(1);
    EXPECT_EQ(max + tick, max);
    EXPECT_EQ(min - tick, min);
    EXPECT_EQ(min + -tick, min);
    EXPECT_EQ(max - -tick, max);
    // The negated minimum is one more than the maximum can hold, so it stops at the maximum.
    EXPECT_EQ(-min, max);
    // One tick below the limit must still add exactly; saturation may not set in early.
    EXPECT_EQ((max - tick) + tick, max);
}

TEST(TimeSpanTest, ComparesByTicks) {
    EXPECT_EQ(TimeSpan::FromSeconds(1), TimeSpan::FromMilliseconds(1000));
    EXPECT_LT(TimeSpan::FromSeconds(-1), TimeSpan());
    EXPECT_GT(TimeSpan::FromTicks(1), TimeSpan());
    TimeSpan span = TimeSpan::FromMinutes(1);
    span += TimeSpan::FromSeconds(30);
    span -= TimeSpan::FromSeconds(15);
    EXPECT_EQ(span, TimeSpan::FromSeconds(75));
}

}  // namespace
}  // namespace platform
