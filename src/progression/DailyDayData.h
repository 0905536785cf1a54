#pragma once

// One day of the reward calendar.
struct DailyDayData {
    bool parrotDay = false;
    // Money as a multiple of the bonus base.
    float moneyK = 0;
    // Added to both health and mood.
    int stat = 0;
};
