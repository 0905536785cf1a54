#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/TimeSpan.h"

namespace platform {

// A calendar date and time without time zone: ticks of 100 ns since
// 0001-01-01 00:00:00 in the proleptic Gregorian calendar, years 1 to 9999.
//
// Nothing here throws or overflows. Every result that would fall outside the
// valid range is clamped to MinValue() or MaxValue(); out-of-range ticks given
// to the constructor are clamped the same way, and out-of-range fields given
// to the field constructor are clamped one by one (year to 1..9999, month to
// 1..12, day to the month's length, ...) with a warning in the debug log.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int millisecond = 0);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // 0 = Sunday ... 6 = Saturday.
    int DayOfWeek() const;
    // 1 = 1 January.
    int DayOfYear() const;
    // Midnight at the start of this day.
    DateTime Date() const;
    TimeSpan TimeOfDay() const;

    DateTime AddTicks(std::int64_t ticks) const;
    // The value is rounded to the nearest whole millisecond, halves away from
    // zero; a NaN leaves the date unchanged.
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The day is cut to the length of the target month (31 Jan + 1 = 28/29 Feb).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    static bool IsLeapYear(int year);
    // 0 for a month outside 1..12.
    static int DaysInMonth(int year, int month);

    // Custom format: d dd M MM yy yyyy H HH m mm s ss f..fffffff; text in single
    // quotes and a character after a backslash are literal; every other
    // character is copied. Longer runs of d, M, H, m, s print two digits.
    std::string ToString(std::string_view format) const;
    // "YYYY-MM-DDTHH:MM:SS" or "YYYY-MM-DD"; nullopt for anything else or for
    // a field out of range.
    static std::optional<DateTime> ParseIso(std::string_view text);

    friend TimeSpan operator-(DateTime a, DateTime b) {
        return TimeSpan::FromTicks(a.ticks_ - b.ticks_);
    }
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.AddTicks(b.Ticks()); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.SubtractTicks(b.Ticks()); }

    friend constexpr auto operator<=>(DateTime, DateTime) = default;
    friend constexpr bool operator==(DateTime, DateTime) = default;

private:
    struct Civil {
        int year;
        int month;
        int day;
    };

    Civil CivilDate() const;
    DateTime SubtractTicks(std::int64_t ticks) const;
    DateTime AddRoundedMilliseconds(double value, double millisecondsPerUnit) const;
    DateTime AddMonthsWide(std::int64_t months) const;
    static std::int64_t DaysBeforeYear(int year);
    static int DaysBeforeMonth(int year, int month);
    static std::int64_t DateToTicks(int year, int month, int day);

    std::int64_t ticks_ = 0;
};

}  // namespace platform
