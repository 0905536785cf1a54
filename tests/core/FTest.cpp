/*
 * Checks the helpers of F against expected results: shortened amounts, rounded decimals, whole
 * years and months between dates, and a number joined to its unit word. The amount, span and count
 * tables feed parameterized suites, one test per row, while the remaining tests call F directly.
 * Helpers that read a saved life or the current language depend on process-wide state, so their
 * tests attach a MemoryPrefStore first and detach it before it is destroyed.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "core/F.h"
#include "persistence/SaveManager.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/time/DateTime.h"
#include "shell/LocalizationController.h"

namespace {

using platform::DateTime;

struct MoneyCase {
    std::int64_t value;
    const char* text;
};

// Amounts below 10000 in size stay whole; larger ones are divided by a thousand, a million or a
// billion and keep four significant digits. For 12345 that is 12.345, written 12.35K. The unit is
// picked before rounding, so 999999 gives 1000K and not 1M. The two int64 limits have no larger
// unit to move to and show the seven digits a float keeps; the minimum also has no positive
// counterpart in int64.
const MoneyCase kMoneyCases[] = {
    {0, "0"},
    {9999, "9999"},
    {-9999, "-9999"},
    {10000, "10K"},
    {12345, "12.35K"},
    {-12500, "-12.5K"},
    {-15000, "-15K"},
    {99994, "99.99K"},
    {99999, "100K"},  // range by the amount, then 99.999 rounds up
    {100000, "100K"},
    {150000, "150K"},
    {123450, "123.5K"},  // a half goes away from zero
    {-123450, "-123.5K"},
    {999999, "1000K"},
    {1000000, "1M"},
    {1234567, "1.235M"},
    {2500000, "2.5M"},
    {9999999, "10M"},
    {10000000, "10M"},
    {12345678, "12.35M"},
    {123456789, "123.5M"},
    {-123456789, "-123.5M"},
    {1000000000, "1B"},
    {1234567890, "1.235B"},
    {12345678901, "12.35B"},
    {123456789012, "123.5B"},
    {std::numeric_limits<std::int64_t>::max(), "9223372000B"},
    {std::numeric_limits<std::int64_t>::min(), "-9223372000B"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MoneyCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const MoneyCase& c, std::ostream* os) { *os << c.value << " -> " << c.text; }

class FGetStringTest : public testing::TestWithParam<MoneyCase> {};

TEST_P(FGetStringTest, WritesTheShortForm) {
    EXPECT_EQ(F::GetString(GetParam().value), GetParam().text) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Money, FGetStringTest, testing::ValuesIn(kMoneyCases));

// The float's value is rounded to seven digits before its decimals are cut:
// 1.0005 is stored as 1.00049996..., whose seven digits are 1.000500.
TEST(FFormatDecimalsTest, RoundsOnSevenSignificantDigits) {
    EXPECT_EQ(F::FormatDecimals(1.0005f, 3), "1.001");
    EXPECT_EQ(F::FormatDecimals(-1.0005f, 3), "-1.001");
    // A value that rounds to nothing loses its decimals and also its sign, so the negative twin
    // below must not come out as "-0".
    EXPECT_EQ(F::FormatDecimals(0.0004f, 3), "0");
    EXPECT_EQ(F::FormatDecimals(-0.0004f, 3), "0");
    EXPECT_EQ(F::FormatDecimals(0.25f, 1), "0.3");
    // The carry runs through all the nines, and the zeros left after the point are dropped
    // together with the point.
    EXPECT_EQ(F::FormatDecimals(9.999999f, 2), "10");
}

TEST(FGetStringLocaleTest, KeepsThePointUnderACommaLocale) {
    // Copied into a string because later setlocale calls may overwrite the buffer the returned
    // pointer refers to.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    const char* comma = nullptr;
    for (const char* name : {"ru_RU.UTF-8", "de_DE.UTF-8", "ru_RU.utf8", "de_DE.utf8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr) {
            comma = name;
            break;
        }
    }
    // Skipping here needs no restore: a setlocale call that returns null leaves the locale as it
    // was.
    if (comma == nullptr) GTEST_SKIP() << "no comma-decimal locale installed";
    const std::string shortForm = F::GetString(12345);
    const std::string millions = F::GetString(2500000);
    // Both texts are made under the comma locale, but the old locale returns before they are
    // compared, so the checks and their messages run under the usual one.
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(shortForm, "12.35K") << comma;
    EXPECT_EQ(millions, "2.5M") << comma;
}

struct SpanCase {
    DateTime start;
    DateTime end;
    int years;
    int months;
};

// A month counts once its day of the month is reached: 15 May 2000 to 14 May 2018 is 216 calendar
// months less one, 215, and so 17 years. A start on 29 February is not complete on 28 February of
// a common year, only on 1 March.
const SpanCase kSpanCases[] = {
    {DateTime(2000, 5, 15), DateTime(2018, 5, 14), 17, 215},
    {DateTime(2000, 5, 15), DateTime(2018, 5, 15), 18, 216},
    {DateTime(2000, 5, 15, 23, 0), DateTime(2018, 5, 15, 1, 0), 18, 216},  // time of day ignored
    {DateTime(2000, 1, 1), DateTime(2000, 12, 31), 0, 11},
    {DateTime(2000, 12, 31), DateTime(2001, 1, 1), 0, 0},
    {DateTime(2000, 11, 15), DateTime(2001, 2, 20), 0, 3},
    {DateTime(2000, 1, 15), DateTime(2001, 3, 10), 1, 13},
    {DateTime(2000, 2, 29), DateTime(2001, 2, 28), 0, 11},
    {DateTime(2000, 2, 29), DateTime(2001, 3, 1), 1, 12},
};

void PrintTo(const SpanCase& c, std::ostream* os) {
    *os << c.start.ToString("dd.MM.yyyy") << " to " << c.end.ToString("dd.MM.yyyy");
}

class FSpanTest : public testing::TestWithParam<SpanCase> {};

TEST_P(FSpanTest, CountsWholeYearsAndMonths) {
    const SpanCase& c = GetParam();
    EXPECT_EQ(F::GetYears(c.start, c.end), c.years);
    EXPECT_EQ(F::GetMonths(c.start, c.end), c.months);
}

INSTANTIATE_TEST_SUITE_P(Dates, FSpanTest, testing::ValuesIn(kSpanCases));

TEST(FGetYearsOfSaveTest, ReadsTheStoredDatesOfThatSave) {
    platform::MemoryPrefStore store;
    platform::Prefs::Use(&store);
    // Two saves with different birth dates and the same current date show that the index selects
    // the save: 30 years for save 2, one day short of 31, and 21 for save 3.
    SaveManager::SavePlayerDateBirth(DateTime(1990, 6, 1), 2);
    SaveManager::SavePlayerDateCurrent(DateTime(2021, 5, 31), 2);
    SaveManager::SavePlayerDateBirth(DateTime(2000, 1, 1), 3);
    SaveManager::SavePlayerDateCurrent(DateTime(2021, 5, 31), 3);
    EXPECT_EQ(F::GetYears(2), 30);
    EXPECT_EQ(F::GetYears(3), 21);
    platform::Prefs::Use(nullptr);
}

struct CountCase {
    Language language;
    int count;
    const char* yearText;
    const char* dayText;
};

// The word follows the remainder by ten: in English 1 takes the singular, in Russian 1, 2 to 4 and
// the rest take three forms. So 21 and 11 are both treated like 1. For -1 the remainder is -1,
// which matches no special form and falls to the last one. Years are joined without a space, days
// with one.
const CountCase kCountCases[] = {
    {Language::en, 25, "25years", "25 days"},
    {Language::en, 21, "21year", "21 day"},
    {Language::en, 1, "1year", "1 day"},
    {Language::en, 3, "3years", "3 days"},
    {Language::en, 0, "0years", "0 days"},
    {Language::ru, 22, "22года", "22 дня"},
    {Language::ru, 11, "11год", "11 день"},  // only the last digit counts
    {Language::ru, 12, "12года", "12 дня"},
    {Language::ru, 5, "5лет", "5 дней"},
    {Language::ru, 90, "90лет", "90 дней"},
    {Language::ru, -1, "-1лет", "-1 дней"},  // the remainder is negative
};

void PrintTo(const CountCase& c, std::ostream* os) {
    *os << (c.language == Language::en ? "en " : "ru ") << c.count;
}

class FCountTextTest : public testing::TestWithParam<CountCase> {
protected:
    void SetUp() override {
        platform::Prefs::Use(&store_);
        LocalizationController::CurrentLanguage(GetParam().language);
    }
    void TearDown() override {
        // The language is static and would carry over into later tests, so it returns to English
        // while the store is still attached. Only then is the store, a member of this fixture,
        // detached.
        LocalizationController::CurrentLanguage(Language::en);
        platform::Prefs::Use(nullptr);
    }

private:
    platform::MemoryPrefStore store_;
};

TEST_P(FCountTextTest, AddsTheMatchingWord) {
    EXPECT_EQ(F::GetYearText(GetParam().count), GetParam().yearText);
    EXPECT_EQ(F::GetDayText(GetParam().count), GetParam().dayText);
}

INSTANTIATE_TEST_SUITE_P(Words, FCountTextTest, testing::ValuesIn(kCountCases));

}  // namespace
