#pragma once

#include <cstdint>
#include <string>

#include "platform/time/DateTime.h"
#include "shell/LocalizationTextRecord.h"

// Formatting shared by every screen: money in short form, whole years and
// months between dates, counts followed by their year or day word.
class F {
public:
    static constexpr float K = 1000.0f;
    static constexpr float M = 1000000.0f;
    static constexpr float B = 1000000000.0f;
    static inline const std::string Ks = "K";
    static inline const std::string Ms = "M";
    static inline const std::string Bs = "B";
    // At most this many decimals; trailing zeros and a bare point are dropped.
    static constexpr int format3 = 3;
    static constexpr int format2 = 2;
    static constexpr int format1 = 1;

    static inline const LocalizationTextRecord year1{"year1", "лет", "years"};
    static inline const LocalizationTextRecord year2{"year2", "год", "year"};
    static inline const LocalizationTextRecord year3{"year3", "года", "years"};
    static inline const LocalizationTextRecord day1{"day1", "дней", "days"};
    static inline const LocalizationTextRecord day2{"day2", "день", "day"};
    static inline const LocalizationTextRecord day3{"day3", "дня", "days"};

    // Money in short form: 9999, 12.35K, 2.5M, -15K. The decimal point is
    // always "." whatever the machine's locale.
    static std::string GetString(std::int64_t value);
    // Whole years from start to end; the time of day is ignored.
    static int GetYears(platform::DateTime start, platform::DateTime end);
    // The age of a stored life: from its birth date to its current date.
    static int GetYears(int saveIndex);
    static int GetMonths(platform::DateTime start, platform::DateTime end);
    // "25years", "21year", "22года": the number and the word, no space.
    static std::string GetYearText(int year);
    // "3 days", "1 day".
    static std::string GetDayText(int day);

    // `value` with at most `decimals` decimals, rounded on its seven
    // significant digits with halves away from zero.
    static std::string FormatDecimals(float value, int decimals);

private:
    static const LocalizationTextRecord& CountWord(int count, const LocalizationTextRecord& many,
                                                   const LocalizationTextRecord& one,
                                                   const LocalizationTextRecord& few);
};
