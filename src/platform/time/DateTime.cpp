/*
 * Converts between a single tick count and calendar fields, and does all date arithmetic on that
 * count. Fields become ticks through DateToTicks(), and CivilDate() is the way back; the time of
 * day is simply the remainder within a day. Both constructors keep the count between 0 and
 * MaxTicks, and the arithmetic relies on that to test for overflow before adding. Month steps are
 * the exception: they work on the calendar fields and then put the time of day back. Formatting
 * and parsing are built on the same conversions.
 */
#include "platform/time/DateTime.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "platform/log/DebugLog.h"

namespace platform {

namespace {

// Entry m is the number of days up to the end of month m, so entry m - 1 is the number before it.
// February in a common year is 59 - 31 = 28 days.
constexpr std::array<int, 13> DaysToMonth365 = {0,   31,  59,  90,  120, 151, 181,
                                                212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> DaysToMonth366 = {0,   31,  60,  91,  121, 152, 182,
                                                213, 244, 274, 305, 335, 366};
// The leap days are included: 400 * 365 + 97, 100 * 365 + 24 and 4 * 365 + 1.
constexpr int DaysPer400Years = 146097;
constexpr int DaysPer100Years = 36524;
constexpr int DaysPer4Years = 1461;
constexpr int DaysPerYear = 365;
// 0001-01-01 was a Monday.
constexpr std::int64_t FirstDayOfWeek = 1;
// The widest move in milliseconds that can still land inside the range.
constexpr double MaxMilliseconds =
    static_cast<double>(DateTime::MaxTicks / TimeSpan::TicksPerMillisecond + 1);

const std::array<int, 13>& DaysToMonth(bool leap) { return leap ? DaysToMonth366 : DaysToMonth365; }

// The flag is set but never cleared, so one flag can gather the result of several calls.
int ClampField(int value, int low, int high, bool& clamped) {
    if (value >= low && value <= high) return value;
    clamped = true;
    return std::clamp(value, low, high);
}

// Pads with zeros but never cuts: 7 with two digits gives "07", and 2024 with one digit stays
// "2024".
void AppendNumber(std::string& out, long long value, std::size_t minDigits) {
    std::string digits = std::to_string(value);
    if (digits.size() < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

// At least 1 for a valid index, which keeps the loop in ToString() moving.
std::size_t RunLength(std::string_view format, std::size_t at) {
    std::size_t end = at;
    while (end < format.size() && format[end] == format[at]) ++end;
    return end - at;
}

// Appends the text of a quoted literal starting at `at` (the quote) and
// returns the index after the closing quote; an unclosed quote runs to the end.
std::size_t AppendQuoted(std::string& out, std::string_view format, std::size_t at) {
    std::size_t close = format.find('\'', at + 1);
    if (close == std::string_view::npos) close = format.size();
    out.append(format.substr(at + 1, close - at - 1));
    return std::min(close + 1, format.size());
}

bool ReadDigits(std::string_view text, std::size_t at, std::size_t count, int& out) {
    if (at + count > text.size()) return false;
    std::string_view field = text.substr(at, count);
    // The check comes first because from_chars would accept a leading minus sign and stop quietly
    // at the first other character.
    if (!std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    std::from_chars(field.data(), field.data() + field.size(), out);
    return true;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks) : ticks_(std::clamp<std::int64_t>(ticks, 0, MaxTicks)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   int millisecond) {
    bool clamped = false;
    // Year and month must be settled before the day, whose limit depends on them: 31 February 2023
    // becomes 28 February.
    year = ClampField(year, 1, 9999, clamped);
    month = ClampField(month, 1, 12, clamped);
    day = ClampField(day, 1, DaysInMonth(year, month), clamped);
    hour = ClampField(hour, 0, 23, clamped);
    minute = ClampField(minute, 0, 59, clamped);
    second = ClampField(second, 0, 59, clamped);
    millisecond = ClampField(millisecond, 0, 999, clamped);
    if (clamped) DebugLog::Warning("DateTime: a date field was out of range and was clamped");
    ticks_ = DateToTicks(year, month, day) + hour * TimeSpan::TicksPerHour +
             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
             millisecond * TimeSpan::TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) {
    // So 2000 and 2024 are leap years, while 1900 is not.
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) return 0;
    const auto& table = DaysToMonth(IsLeapYear(year));
    return table[month] - table[month - 1];
}

std::int64_t DateTime::DaysBeforeYear(int year) {
    std::int64_t y = year - 1;
    // Counts the leap days of the finished years only. For 2001, y is 2000 and the sum is 730000 +
    // 500 - 20 + 5 = 730485.
    return y * DaysPerYear + y / 4 - y / 100 + y / 400;
}

int DateTime::DaysBeforeMonth(int year, int month) {
    // The month is not checked here and must already be within 1 to 12.
    return DaysToMonth(IsLeapYear(year))[month - 1];
}

std::int64_t DateTime::DateToTicks(int year, int month, int day) {
    return (DaysBeforeYear(year) + DaysBeforeMonth(year, month) + day - 1) * TimeSpan::TicksPerDay;
}

// Splits the day number into 400-, 100-, 4- and 1-year cycles; the last year
// of a 100- or 1-year cycle is the longer one, hence the caps at 3.
DateTime::Civil DateTime::CivilDate() const {
    // Example: 31 December 2000 is day 730484. Four 400-year cycles leave 146096; the next
    // quotient would be 4 and is capped at 3, leaving 36524. Then 24 four-year cycles leave 1460,
    // where the cap applies again and leaves 365. The year is 1600 + 300 + 96 + 3 + 1 = 2000, and
    // day 365 of the leap table is 31 December.
    int n = static_cast<int>(ticks_ / TimeSpan::TicksPerDay);
    int y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    int y100 = std::min(n / DaysPer100Years, 3);
    n -= y100 * DaysPer100Years;
    int y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    int y1 = std::min(n / DaysPerYear, 3);
    n -= y1 * DaysPerYear;
    int year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    const auto& table = DaysToMonth(IsLeapYear(year));
    int month = 1;
    while (n >= table[month]) ++month;
    return {year, month, n - table[month - 1] + 1};
}

int DateTime::Year() const { return CivilDate().year; }
int DateTime::Month() const { return CivilDate().month; }
int DateTime::Day() const { return CivilDate().day; }
int DateTime::Hour() const { return TimeOfDay().Hours(); }
int DateTime::Minute() const { return TimeOfDay().Minutes(); }
int DateTime::Second() const { return TimeOfDay().Seconds(); }
int DateTime::Millisecond() const { return TimeOfDay().Milliseconds(); }

int DateTime::DayOfWeek() const {
    return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + FirstDayOfWeek) % 7);
}

int DateTime::DayOfYear() const {
    Civil c = CivilDate();
    return DaysBeforeMonth(c.year, c.month) + c.day;
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay); }

TimeSpan DateTime::TimeOfDay() const { return TimeSpan::FromTicks(ticks_ % TimeSpan::TicksPerDay); }

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Comparing against the room left avoids an overflowing sum; neither bound can overflow, as
    // ticks_ lies between 0 and MaxTicks.
    if (ticks > MaxTicks - ticks_) return MaxValue();
    if (ticks < -ticks_) return MinValue();
    return DateTime(ticks_ + ticks);
}

DateTime DateTime::SubtractTicks(std::int64_t ticks) const {
    // Kept apart from AddTicks() because negating the smallest 64-bit value would overflow.
    if (ticks > ticks_) return MinValue();
    if (ticks < ticks_ - MaxTicks) return MaxValue();
    return DateTime(ticks_ - ticks);
}

DateTime DateTime::AddRoundedMilliseconds(double value, double millisecondsPerUnit) const {
    double milliseconds = std::round(value * millisecondsPerUnit);
    // NaN has to leave before the clamp, which would let it through to the integer cast.
    // Infinities are clamped and end at MinValue() or MaxValue().
    if (std::isnan(milliseconds)) return *this;
    milliseconds = std::clamp(milliseconds, -MaxMilliseconds, MaxMilliseconds);
    return AddTicks(static_cast<std::int64_t>(milliseconds) * TimeSpan::TicksPerMillisecond);
}

DateTime DateTime::AddMilliseconds(double value) const { return AddRoundedMilliseconds(value, 1); }
DateTime DateTime::AddSeconds(double value) const { return AddRoundedMilliseconds(value, 1e3); }
DateTime DateTime::AddMinutes(double value) const { return AddRoundedMilliseconds(value, 6e4); }
DateTime DateTime::AddHours(double value) const { return AddRoundedMilliseconds(value, 3.6e6); }
DateTime DateTime::AddDays(double value) const { return AddRoundedMilliseconds(value, 8.64e7); }

DateTime DateTime::AddMonths(int months) const { return AddMonthsWide(months); }

DateTime DateTime::AddYears(int years) const {
    // Widened before multiplying, since a large year count times 12 would not fit an int.
    return AddMonthsWide(static_cast<std::int64_t>(years) * 12);
}

DateTime DateTime::AddMonthsWide(std::int64_t months) const {
    Civil c = CivilDate();
    // Counts months from year 0, so January of year 1 is 12 and December 9999 is 119999. One month
    // after 31 January 2024 is 24288 + 0 + 1 = 24289, which splits into year 2024 and month 2; the
    // day is then cut to 29.
    std::int64_t index = static_cast<std::int64_t>(c.year) * 12 + (c.month - 1) + months;
    if (index < 12) return MinValue();
    if (index >= 10000 * 12) return MaxValue();
    int year = static_cast<int>(index / 12);
    int month = static_cast<int>(index % 12) + 1;
    int day = std::min(c.day, DaysInMonth(year, month));
    return DateTime(DateToTicks(year, month, day) + TimeOfDay().Ticks());
}

std::string DateTime::ToString(std::string_view format) const {
    Civil c = CivilDate();
    TimeSpan time = TimeOfDay();
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        char ch = format[i];
        std::size_t run = RunLength(format, i);
        // This is a minimum width, so "M" still prints 12 in full. The whole run is consumed
        // afterwards, however long it is.
        std::size_t twoDigits = std::min<std::size_t>(run, 2);
        switch (ch) {
            case 'd': AppendNumber(out, c.day, twoDigits); break;
            case 'M': AppendNumber(out, c.month, twoDigits); break;
            case 'y': AppendNumber(out, run <= 2 ? c.year % 100 : c.year, run); break;
            case 'H': AppendNumber(out, time.Hours(), twoDigits); break;
            case 'm': AppendNumber(out, time.Minutes(), twoDigits); break;
            case 's': AppendNumber(out, time.Seconds(), twoDigits); break;
            case 'f': {
                run = std::min<std::size_t>(run, 7);
                long long fraction = time.Ticks() % TimeSpan::TicksPerSecond;
                // Drops the digits not asked for without rounding: 1234567 ticks printed with
                // "fff" give 123.
                for (std::size_t cut = run; cut < 7; ++cut) fraction /= 10;
                AppendNumber(out, fraction, run);
                break;
            }
            case '\'': i = AppendQuoted(out, format, i); continue;
            case '\\':
                // A backslash at the very end prints nothing, and the step of two then ends the
                // loop.
                if (i + 1 < format.size()) out += format[i + 1];
                i += 2;
                continue;
            // Only one character is consumed, so a repeated separator is copied one at a time.
            default: out += ch; run = 1; break;
        }
        i += run;
    }
    return out;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The length test must stay first, since the fixed positions are read without further checks.
    bool dateOk = (text.size() == 10 || text.size() == 19) && ReadDigits(text, 0, 4, year) &&
                  text[4] == '-' && ReadDigits(text, 5, 2, month) && text[7] == '-' &&
                  ReadDigits(text, 8, 2, day);
    if (!dateOk) return std::nullopt;
    if (text.size() == 19) {
        bool timeOk = text[10] == 'T' && ReadDigits(text, 11, 2, hour) && text[13] == ':' &&
                      ReadDigits(text, 14, 2, minute) && text[16] == ':' &&
                      ReadDigits(text, 17, 2, second);
        if (!timeOk) return std::nullopt;
    }
    // Checked before constructing, because the constructor would clamp 2023-02-29 to the 28th
    // instead of refusing it.
    bool inRange = year >= 1 && month >= 1 && month <= 12 && day >= 1 &&
                   day <= DaysInMonth(year, month) && hour <= 23 && minute <= 59 && second <= 59;
    if (!inRange) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

}  // namespace platform
