/*
 * Converts between doubles and whole ticks, and adds and subtracts spans without overflowing. The
 * factories all go through FromUnits, which scales, rounds and then saturates. The component
 * getters divide as integers, while the Total getters divide as doubles and keep the fraction.
 */
#include "platform/time/TimeSpan.h"

#include <cmath>
#include <limits>

namespace platform {

namespace {

using Limits = std::numeric_limits<std::int64_t>;

// 2^63 is exactly representable; anything at or beyond it does not fit.
constexpr double TickLimit = 9223372036854775808.0;

// The checks come before the cast because casting a NaN or an out-of-range double to an integer is
// undefined.
std::int64_t SaturatingTicks(double ticks) {
    if (std::isnan(ticks)) return 0;
    if (ticks >= TickLimit) return Limits::max();
    if (ticks <= -TickLimit) return Limits::min();
    return static_cast<std::int64_t>(ticks);
}

}  // namespace

// Rounds first because the cast alone would truncate: 0.00018 ms is 1.8 ticks and becomes 2.
TimeSpan TimeSpan::FromUnits(double value, std::int64_t ticksPerUnit) {
    return TimeSpan(SaturatingTicks(std::round(value * static_cast<double>(ticksPerUnit))));
}

TimeSpan TimeSpan::FromMilliseconds(double value) { return FromUnits(value, TicksPerMillisecond); }
TimeSpan TimeSpan::FromSeconds(double value) { return FromUnits(value, TicksPerSecond); }
TimeSpan TimeSpan::FromMinutes(double value) { return FromUnits(value, TicksPerMinute); }
TimeSpan TimeSpan::FromHours(double value) { return FromUnits(value, TicksPerHour); }
TimeSpan TimeSpan::FromDays(double value) { return FromUnits(value, TicksPerDay); }

int TimeSpan::Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
// The remainder drops whole days: 25 hours reads as Days 1 and Hours 1.
int TimeSpan::Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
int TimeSpan::Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
int TimeSpan::Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
int TimeSpan::Milliseconds() const { return static_cast<int>(ticks_ / TicksPerMillisecond % 1000); }

double TimeSpan::TotalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
double TimeSpan::TotalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
double TimeSpan::TotalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
double TimeSpan::TotalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
double TimeSpan::TotalMilliseconds() const {
    return static_cast<double>(ticks_) / TicksPerMillisecond;
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    std::int64_t sum = 0;
    // A sum overflows only when both signs agree, so the sign of b tells which limit was passed.
    if (__builtin_add_overflow(a.ticks_, b.ticks_, &sum)) {
        return TimeSpan(b.ticks_ > 0 ? Limits::max() : Limits::min());
    }
    return TimeSpan(sum);
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(a.ticks_, b.ticks_, &difference)) {
        return TimeSpan(b.ticks_ < 0 ? Limits::max() : Limits::min());
    }
    return TimeSpan(difference);
}

// Subtracting from zero saturates, so negating the lowest value gives the highest.
TimeSpan TimeSpan::operator-() const { return TimeSpan() - *this; }

}  // namespace platform
