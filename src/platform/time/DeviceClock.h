#pragma once

#include "platform/time/DateTime.h"
#include "platform/time/TimeSpan.h"

namespace platform {

// The device's wall clock. By default it reads the system clock; tests and
// the headless driver switch it to a manual clock that moves only when told
// to, so that countdowns and daily rewards are repeatable.
class DeviceClock {
public:
    // Local time.
    static DateTime Now();
    static DateTime UtcNow();
    // Local time minus universal time.
    static TimeSpan UtcOffset();

    // The manual clock starts at `local` and keeps the current offset unless
    // one is given.
    static void SetManual(DateTime local);
    static void SetManual(DateTime local, TimeSpan utcOffset);
    // Moves a manual clock; the system clock cannot be moved.
    static void Add(TimeSpan span);
    // Called once per frame with the frame's real seconds; moves only a
    // manual clock, and never backwards.
    static void Tick(double realSeconds);
    static void UseSystem();
    static bool IsManual() { return manual_; }

private:
    static inline bool manual_ = false;
    static inline DateTime manualLocal_;
    static inline TimeSpan manualOffset_;
};

}  // namespace platform
