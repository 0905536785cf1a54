#pragma once

// The dump's "goals" (each shown goal and the badge), "daily" (the calendar),
// "free_money" (the amount and the rest) and "rate_us" (the rating prompt's
// counters) sections; all but rate_us are null while no game scene runs.
class ProgressionDump {
public:
    static void Register();
};
