/*
 * Checks the calendar type that counts ticks of 100 nanoseconds from the first day of year 1 to
 * the end of year 9999. The first group compares fields with ticks in both directions, the second
 * checks adding and subtracting. Input outside the range is pulled to the nearest valid value
 * instead of failing, and bad fields also leave a warning in the shared debug log. The tests that
 * read that log clear it first.
 */
#include "platform/time/DateTime.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/log/DebugLog.h"

namespace platform {
namespace {

// The time fields default to zero, so a case can name just the date.
struct Fields {
    int year, month, day, hour = 0, minute = 0, second = 0, millisecond = 0;
};

void ExpectFields(DateTime d, Fields want) {
    EXPECT_EQ(d.Year(), want.year);
    EXPECT_EQ(d.Month(), want.month);
    EXPECT_EQ(d.Day(), want.day);
    EXPECT_EQ(d.Hour(), want.hour);
    EXPECT_EQ(d.Minute(), want.minute);
    EXPECT_EQ(d.Second(), want.second);
    EXPECT_EQ(d.Millisecond(), want.millisecond);
}

TEST(DateTimeCalendarTest, KnownDatesHaveKnownTicks) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    // 719,162 days lie between year 1 and 1970, and 719,162 * 864,000,000,000 ticks a day gives
    // this number.
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630'822'816'000'000'000);
    // A millisecond holds 10,000 ticks, so the start of the last one lies 9,999 ticks before the
    // end of the range.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks(), DateTime::MaxTicks - 9'999);
    ExpectFields(DateTime(630'822'816'000'000'000), {2000, 1, 1});
    ExpectFields(DateTime::MaxValue(), {9999, 12, 31, 23, 59, 59, 999});
    EXPECT_EQ(DateTime(), DateTime::MinValue());
}

TEST(DateTimeCalendarTest, LeapYearsFollowTheGregorianRule) {
    struct Case {
        int year;
        bool leap;
    };
    // 1900 and 2100 divide by 100 but not by 400 and so have no leap day; 2000 and 2400 divide by
    // 400 and have one.
    for (Case c : {Case{1900, false}, Case{2000, true}, Case{2023, false}, Case{2024, true},
                   Case{2100, false}, Case{2400, true}, Case{4, true}, Case{1, false}}) {
        EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap) << c.year;
        EXPECT_EQ(DateTime::DaysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
    }
}

TEST(DateTimeCalendarTest, MonthLengths) {
    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(DateTime::DaysInMonth(2023, month), lengths[month - 1]) << month;
    }
    // A month outside 1 to 12 gives 0 days instead of an error.
    EXPECT_EQ(DateTime::DaysInMonth(2023, 0), 0);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 13), 0);
}

// Walks every day of the range: each one must read back as the day after
// the previous one, and rebuilding it from its fields must give its ticks.
TEST(DateTimeCalendarTest, EveryDayOfTheRangeRoundTrips) {
    // The expected date is counted here by hand, apart from the tick arithmetic under test. Only
    // the month lengths come from DateTime, and they have their own tests above.
    int year = 1, month = 1, day = 1;
    for (std::int64_t ticks = 0; ticks <= DateTime::MaxTicks; ticks += TimeSpan::TicksPerDay) {
        DateTime d(ticks);
        // ASSERT stops at the first wrong day; EXPECT could print a message for each of more than
        // three million days.
        ASSERT_EQ(d.Year(), year);
        ASSERT_EQ(d.Month(), month);
        ASSERT_EQ(d.Day(), day);
        ASSERT_EQ(DateTime(year, month, day).Ticks(), ticks);
        if (++day > DateTime::DaysInMonth(year, month)) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
        }
    }
    // The step after 9999-12-31 leaves the counters at year 10000, which proves that the loop
    // ended on exactly the last day.
    EXPECT_EQ(year, 10000);
}

TEST(DateTimeCalendarTest, DayOfWeekAndDayOfYear) {
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), 1);         // Monday
    EXPECT_EQ(DateTime(2000, 1, 1).DayOfWeek(), 6);      // Saturday
    EXPECT_EQ(DateTime(2024, 2, 29).DayOfWeek(), 4);     // Thursday
    EXPECT_EQ(DateTime(2027, 3, 7, 23).DayOfWeek(), 0);  // Sunday
    // 31 days of January and 29 of February come first, so March 1 of a leap year is day 61.
    EXPECT_EQ(DateTime(2024, 3, 1).DayOfYear(), 61);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime(2023, 12, 31).DayOfYear(), 365);
}

TEST(DateTimeCalendarTest, DateDropsTheTimeOfDay) {
    DateTime evening(2024, 5, 6, 21, 30, 15, 250);
    EXPECT_EQ(evening.Date(), DateTime(2024, 5, 6));
    EXPECT_EQ(evening.TimeOfDay(), evening - DateTime(2024, 5, 6));
}

TEST(DateTimeCalendarTest, OutOfRangeFieldsAreClampedWithAWarning) {
    DebugLog::SetEcho(false);
    DebugLog::Clear();
    EXPECT_EQ(DateTime(2023, 2, 30), DateTime(2023, 2, 28));
    // Each field is clamped by itself: year 0 to 1, month 13 to 12, hour 25 to 23 and minute -1 to
    // 0.
    EXPECT_EQ(DateTime(0, 13, 1, 25, -1), DateTime(1, 12, 1, 23, 0));
    // One warning per constructed date, even though the second one had four bad fields.
    ASSERT_EQ(DebugLog::Lines().size(), 2u);
    EXPECT_EQ(DebugLog::Lines()[0].level, LogLevel::Warning);
    DebugLog::Clear();
    // Built just for its effect on the log: the last valid value of each time field, on a leap
    // day, must not warn.
    DateTime(2024, 2, 29, 23, 59, 59, 999);
    EXPECT_TRUE(DebugLog::Lines().empty());
}

TEST(DateTimeCalendarTest, OutOfRangeTicksAreClamped) {
    EXPECT_EQ(DateTime(-5), DateTime::MinValue());
    EXPECT_EQ(DateTime(LLONG_MAX), DateTime::MaxValue());
}

TEST(DateTimeArithmeticTest, AddMonthsCutsTheDayToTheMonth) {
    struct Case {
        DateTime from;
        int months;
        DateTime want;
    };
    // The month is moved first and the day is then cut to the length of the new month, so January
    // 31 plus one month is February 29 in 2024. Minus 13 months from January 2024 crosses two year
    // ends and lands in December 2022.
    const Case cases[] = {
        {DateTime(2024, 1, 31), 1, DateTime(2024, 2, 29)},
        {DateTime(2023, 1, 31), 1, DateTime(2023, 2, 28)},
        {DateTime(2024, 3, 31), -1, DateTime(2024, 2, 29)},
        {DateTime(2023, 5, 31), 1, DateTime(2023, 6, 30)},
        {DateTime(2023, 11, 15), 2, DateTime(2024, 1, 15)},
        {DateTime(2024, 1, 15), -13, DateTime(2022, 12, 15)},
        {DateTime(2024, 1, 15, 8, 30), 12, DateTime(2025, 1, 15, 8, 30)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.from.AddMonths(c.months), c.want) << c.from.ToString("yyyy-MM-dd") << " "
                                                      << c.months;
    }
}

TEST(DateTimeArithmeticTest, AddYearsMovesTheLeapDay) {
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
    EXPECT_EQ(DateTime(2000, 6, 1, 12).AddYears(-18), DateTime(1982, 6, 1, 12));
}

TEST(DateTimeArithmeticTest, FractionalAddsRoundToTheMillisecond) {
    DateTime start(2000, 1, 1);
    struct Case {
        DateTime got;
        std::int64_t wantMilliseconds;
    };
    // Halves round away from zero: 0.5 ms becomes 1 and -0.5 ms becomes -1, while 0.4999 ms
    // vanishes.
    const Case cases[] = {
        // The float's 0.2000000030 hours is 720000.0107 ms.
        {start.AddHours(0.2f), 720'000},
        {start.AddMilliseconds(0.5), 1},
        {start.AddMilliseconds(-0.5), -1},
        {start.AddMilliseconds(0.4999), 0},
        {start.AddSeconds(1.25), 1'250},
        {start.AddMinutes(-1.5), -90'000},
        {start.AddDays(1.5), 129'600'000},
    };
    for (const Case& c : cases) {
        // Comparing ticks, not milliseconds, would expose any fraction of a millisecond left in
        // the result.
        EXPECT_EQ((c.got - start).Ticks(), c.wantMilliseconds * TimeSpan::TicksPerMillisecond)
            << c.wantMilliseconds;
    }
}

TEST(DateTimeArithmeticTest, ResultsOutsideTheRangeClamp) {
    DateTime mid(2000, 1, 1);
    EXPECT_EQ(DateTime::MaxValue().AddTicks(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddTicks(-1), DateTime::MinValue());
    EXPECT_EQ(mid.AddTicks(LLONG_MIN), DateTime::MinValue());
    // The plain sum would not fit in 64 bits, so the limit has to be applied without relying on a
    // wrapped result.
    EXPECT_EQ(mid.AddTicks(LLONG_MAX), DateTime::MaxValue());
    // LLONG_MIN has no positive counterpart in 64 bits, so subtracting it cannot be done by
    // negating it and adding. The result must still land at the upper end.
    EXPECT_EQ(mid - TimeSpan::FromTicks(LLONG_MIN), DateTime::MaxValue());
    EXPECT_EQ(mid + TimeSpan::FromTicks(LLONG_MIN), DateTime::MinValue());
    EXPECT_EQ(mid.AddDays(1e300), DateTime::MaxValue());
    EXPECT_EQ(mid.AddDays(-INFINITY), DateTime::MinValue());
    // Leaving the range gives the very last tick, not the first of December kept in place.
    EXPECT_EQ(DateTime(9999, 12, 1).AddMonths(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime(1, 1, 1).AddMonths(-1), DateTime::MinValue());
    EXPECT_EQ(mid.AddMonths(INT_MIN), DateTime::MinValue());
    // Turned into months, this count would overflow an int, yet the result must still clamp
    // upwards.
    EXPECT_EQ(mid.AddYears(INT_MAX), DateTime::MaxValue());
}

// NaN fails every ordered comparison, so range checks alone would not catch it; it counts as
// adding nothing.
TEST(DateTimeArithmeticTest, NanLeavesTheDateUnchanged) {
    DateTime mid(2000, 1, 1);
    EXPECT_EQ(mid.AddHours(NAN), mid);
}

TEST(DateTimeArithmeticTest, DifferencesAndSpans) {
    EXPECT_EQ(DateTime(2000, 3, 1) - DateTime(2000, 2, 1), TimeSpan::FromDays(29));
    EXPECT_EQ(DateTime(1900, 3, 1) - DateTime(1900, 2, 1), TimeSpan::FromDays(28));
    EXPECT_EQ(DateTime(2000, 1, 1) - DateTime(2000, 1, 2), TimeSpan::FromDays(-1));
    EXPECT_EQ(DateTime(2023, 12, 31, 18) + TimeSpan::FromHours(6), DateTime(2024, 1, 1));
    // One tick before midnight is the last millisecond of the old day plus its remaining 9,999
    // ticks.
    EXPECT_EQ(DateTime(2024, 1, 1) - TimeSpan::FromTicks(1),
              DateTime(2023, 12, 31, 23, 59, 59, 999).AddTicks(9'999));
    EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 1).AddTicks(1));
}

}  // namespace
}  // namespace platform
