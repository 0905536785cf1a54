/*
 * Turns a row's kind number and raw cell into a typed preference value, or into an error text with
 * no value. Decode picks a decoder by kind; the decoder checks the cell's storage class first,
 * then any range, and only then narrows the number. The other two readers take text and doubles
 * and answer nullopt, with no reason given. No state is kept between calls.
 */
#include "platform/prefs/StoredValue.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace platform {
namespace {

StoredValue::Decoded Refuse(std::string why) { return {std::nullopt, std::move(why)}; }

StoredValue::Decoded DecodeInt(const StoredValue::Raw& raw) {
    if (raw.cell != StoredValue::Cell::Integer) return Refuse("an int kind holds no integer");
    // Compared as 64-bit values, before the cast: 2147483648 is refused here, where the cast would
    // wrap it to -2147483648.
    if (raw.integer < std::numeric_limits<int>::min() || raw.integer > std::numeric_limits<int>::max()) {
        return Refuse("the int " + std::to_string(raw.integer) + " is out of range");
    }
    return {PrefValue(static_cast<int>(raw.integer)), {}};
}

StoredValue::Decoded DecodeFloat(const StoredValue::Raw& raw) {
    double value = 0;
    if (raw.cell == StoredValue::Cell::Real) {
        value = raw.real;
    } else if (raw.cell == StoredValue::Cell::Integer) {
        // A whole number may arrive in an integer cell, so a float kind accepts both number
        // classes.
        value = static_cast<double>(raw.integer);
    } else {
        return Refuse("a float kind holds no number");
    }
    // Tested while still a double, because narrowing a value beyond float's range is undefined:
    // 1e39 is refused, and so is NaN.
    if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) {
        return Refuse("the float " + std::to_string(value) + " is out of range");
    }
    return {PrefValue(static_cast<float>(value)), {}};
}

StoredValue::Decoded DecodeString(const StoredValue::Raw& raw) {
    if (raw.cell != StoredValue::Cell::Text) return Refuse("a string kind holds no text");
    return {PrefValue(std::string(raw.bytes)), {}};
}

}  // namespace

StoredValue::Decoded StoredValue::Decode(std::int64_t kind, const Raw& raw) {
    switch (kind) {
        case IntKind: return DecodeInt(raw);
        case FloatKind: return DecodeFloat(raw);
        case StringKind: return DecodeString(raw);
        default: return Refuse("unknown kind " + std::to_string(kind));
    }
}

std::optional<std::int64_t> StoredValue::ParseInteger(std::string_view text, std::int64_t min,
                                                      std::int64_t max) {
    // from_chars takes a leading minus but no plus and no spaces, as wanted.
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Stopping short of the end means trailing characters, so "12x" is refused although from_chars
    // reads 12 from it.
    if (text.empty() || ec != std::errc() || ptr != end || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int64_t> StoredValue::FloorToInteger(double value) {
    // 2^63 is exact as a double; every double below it converts.
    constexpr double Limit = 9223372036854775808.0;
    const double whole = std::floor(value);
    // The low end is included and the high end is not, since -2^63 fits in 64 bits and 2^63 does
    // not. Floor rounds down, so -2.5 gives -3.
    if (!std::isfinite(whole) || whole < -Limit || whole >= Limit) return std::nullopt;
    return static_cast<std::int64_t>(whole);
}

}  // namespace platform
