/*
 * Answers every time query from one of two sources: the system clock, or a stored local time with
 * its offset once SetManual() has been called. The manual state is static and so shared by the
 * whole process. System readings are taken once as an instant, then converted to universal or
 * local time.
 */
#include "platform/time/DeviceClock.h"

#include <chrono>
#include <ctime>

namespace platform {

namespace {

// Ticks from 0001-01-01 to the Unix epoch.
constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

// Whole seconds are kept apart because localtime_r takes nothing finer; the remainder is added
// back after the conversion.
struct SystemInstant {
    std::time_t seconds;
    std::int64_t subSecondTicks;
};

SystemInstant ReadSystemClock() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    std::int64_t ticks =
        std::chrono::floor<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::int64_t seconds = ticks / TimeSpan::TicksPerSecond;
    std::int64_t rest = ticks % TimeSpan::TicksPerSecond;
    // Division truncates towards zero, so an instant before 1970 needs a borrow: -1 tick becomes
    // second -1 plus 9999999 ticks.
    if (rest < 0) {
        rest += TimeSpan::TicksPerSecond;
        --seconds;
    }
    return {static_cast<std::time_t>(seconds), rest};
}

DateTime FromFields(const std::tm& fields, std::int64_t subSecondTicks) {
    // A leap second (tm_sec 60) folds into the last second of the minute.
    int second = fields.tm_sec > 59 ? 59 : fields.tm_sec;
    // The C fields count years from 1900 and months from 0.
    DateTime whole(fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday, fields.tm_hour,
                   fields.tm_min, second);
    return whole.AddTicks(subSecondTicks);
}

DateTime SystemUtc(const SystemInstant& now) {
    return DateTime(UnixEpochTicks + static_cast<std::int64_t>(now.seconds) * TimeSpan::TicksPerSecond +
                    now.subSecondTicks);
}

DateTime SystemLocal(const SystemInstant& now) {
    std::tm fields{};
    // If the conversion fails, local time equals universal time and the offset is zero.
    if (localtime_r(&now.seconds, &fields) == nullptr) return SystemUtc(now);
    return FromFields(fields, now.subSecondTicks);
}

}  // namespace

DateTime DeviceClock::Now() {
    if (manual_) return manualLocal_;
    return SystemLocal(ReadSystemClock());
}

DateTime DeviceClock::UtcNow() {
    // Local 14:00 with an offset of two hours gives 12:00.
    if (manual_) return manualLocal_ - manualOffset_;
    return SystemUtc(ReadSystemClock());
}

TimeSpan DeviceClock::UtcOffset() {
    if (manual_) return manualOffset_;
    // Both readings come from the same instant, so the difference is exact.
    SystemInstant now = ReadSystemClock();
    return SystemLocal(now) - SystemUtc(now);
}

// On a clock that is already manual, UtcOffset() returns the stored offset, so it is carried over.
void DeviceClock::SetManual(DateTime local) { SetManual(local, UtcOffset()); }

void DeviceClock::SetManual(DateTime local, TimeSpan utcOffset) {
    manualLocal_ = local;
    manualOffset_ = utcOffset;
    manual_ = true;
}

void DeviceClock::Add(TimeSpan span) {
    if (manual_) manualLocal_ = manualLocal_ + span;
}

void DeviceClock::Tick(double realSeconds) {
    // A NaN also fails this comparison and is ignored.
    if (realSeconds > 0) Add(TimeSpan::FromSeconds(realSeconds));
}

void DeviceClock::UseSystem() { manual_ = false; }

}  // namespace platform
