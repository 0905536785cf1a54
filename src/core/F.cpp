#include "core/F.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "persistence/SaveManager.h"
#include "shell/LocalizationController.h"

namespace {

constexpr int kSignificant = 7;

// A magnitude as decimal digits times ten to `power` (the last digit's place).
struct Decimal {
    std::string digits;
    int power = 0;
};

// Adds one in the last place; a carry out of the first digit grows the string.
void RoundUp(std::string& digits) {
    int i = static_cast<int>(digits.size()) - 1;
    for (; i >= 0 && digits[i] == '9'; --i) digits[i] = '0';
    if (i >= 0) {
        ++digits[i];
    } else {
        digits.insert(digits.begin(), '1');
    }
}

// Drops the last `count` digits with halves away from zero.
void Cut(Decimal& number, int count) {
    if (count <= 0) return;
    const int size = static_cast<int>(number.digits.size());
    const bool up = count <= size && number.digits[size - count] >= '5';
    number.digits.resize(count < size ? size - count : 0);
    number.power += count;
    if (up) RoundUp(number.digits);
}

// |value| to kSignificant significant digits.
Decimal SignificantDigits(float value) {
    // Forty significant digits write every float from 0.01 up exactly.
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer,
                                   std::fabs(static_cast<double>(value)),
                                   std::chars_format::scientific, 40).ptr;
    const std::string text(buffer, end);
    const std::size_t e = text.find('e');
    Decimal number{text.substr(0, 1) + text.substr(2, e - 2), 0};
    number.power = std::atoi(text.c_str() + e + 1) - static_cast<int>(number.digits.size()) + 1;
    Cut(number, static_cast<int>(number.digits.size()) - kSignificant);
    if (static_cast<int>(number.digits.size()) > kSignificant) Cut(number, 1);  // 9999999 + 1
    return number;
}

// Whole part, then "." and the fraction without its trailing zeros.
std::string PlainText(Decimal number) {
    if (number.power > 0) {
        number.digits.append(number.power, '0');
        number.power = 0;
    }
    const std::size_t fraction = -number.power;
    if (number.digits.size() <= fraction) {
        number.digits.insert(0, fraction - number.digits.size() + 1, '0');
    }
    std::string whole = number.digits.substr(0, number.digits.size() - fraction);
    std::string part = number.digits.substr(number.digits.size() - fraction);
    while (!part.empty() && part.back() == '0') part.pop_back();
    const std::size_t lead = whole.find_first_not_of('0');
    whole = lead == std::string::npos ? "0" : whole.substr(lead);
    return part.empty() ? whole : whole + "." + part;
}

}  // namespace

std::string F::FormatDecimals(float value, int decimals) {
    if (value == 0.0f) return "0";
    Decimal number = SignificantDigits(value);
    Cut(number, -decimals - number.power);
    const std::string text = PlainText(number);
    return value < 0.0f && text != "0" ? "-" + text : text;
}

std::string F::GetString(std::int64_t value) {
    struct Range {
        float below;
        float divisor;
        int decimals;
        const std::string& letter;
    };
    static const Range ranges[] = {
        {K * 100, K, format2, Ks},
        {M, K, format1, Ks},
        {M * 10, M, format3, Ms},
        {M * 100, M, format2, Ms},
        {B, M, format1, Ms},
        {B * 10, B, format3, Bs},
        {B * 100, B, format2, Bs},
        {std::numeric_limits<float>::infinity(), B, format1, Bs},
    };
    const float amount = std::fabs(static_cast<float>(value));
    if (amount < K * 10) return std::to_string(value);
    const Range* range = ranges;
    while (amount >= range->below) ++range;
    const float divided = static_cast<float>(value) / range->divisor;
    return FormatDecimals(divided, range->decimals) + range->letter;
}

int F::GetYears(platform::DateTime start, platform::DateTime end) {
    if (end.Year() == start.Year()) return 0;
    const int years = end.Year() - start.Year();
    if (end.Month() != start.Month()) return end.Month() < start.Month() ? years - 1 : years;
    return end.Day() < start.Day() ? years - 1 : years;
}

int F::GetYears(int saveIndex) {
    return GetYears(SaveManager::LoadPlayerDateBirth(saveIndex),
                    SaveManager::LoadPlayerDateCurrent(saveIndex));
}

int F::GetMonths(platform::DateTime start, platform::DateTime end) {
    // Counted from the calendar months directly: going through GetYears would
    // take the short day off twice in the start's month (15 May to 14 May of
    // a later year would lose a whole year).
    const int dayShort = end.Day() < start.Day() ? 1 : 0;
    return (end.Year() - start.Year()) * 12 + end.Month() - start.Month() - dayShort;
}

std::string F::GetYearText(int year) {
    const LocalizationTextRecord& word = CountWord(year, year1, year2, year3);
    return std::to_string(year) + word.Get(LocalizationController::CurrentLanguage());
}

std::string F::GetDayText(int day) {
    const LocalizationTextRecord& word = CountWord(day, day1, day2, day3);
    return std::to_string(day) + " " + word.Get(LocalizationController::CurrentLanguage());
}

const LocalizationTextRecord& F::CountWord(int count, const LocalizationTextRecord& many,
                                           const LocalizationTextRecord& one,
                                           const LocalizationTextRecord& few) {
    const int last = count % 10;  // negative for negative counts, as intended
    if (last == 2 || last == 3 || last == 4) return few;
    return last == 1 ? one : many;
}
