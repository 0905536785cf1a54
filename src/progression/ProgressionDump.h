#pragma once

// The dump's "goals" (each shown goal and the badge), "daily" (the calendar)
// and "rate_us" (the rating prompt's counters) sections; goals and daily are
// null while no game scene runs.
class ProgressionDump {
public:
    static void Register();
};
