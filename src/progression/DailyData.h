#pragma once

#include <array>
#include <string>

#include "progression/DailyDayData.h"

class Item;

// The calendar's days and timings, read from catalogue/daily.json once the
// item catalogue is loaded.
struct DailyData {
    static constexpr int Days = 7;
    // A wait longer than a week is a broken file.
    static constexpr int MaxWaitSeconds = 7 * 86400;

    std::array<DailyDayData, Days> days;
    int addSecond = 86400;
    int addSecondAtStart = 86400;
    int secondIfCheat = 2;
    float animationTime = 0.3f;
    float animScale = 1.5f;
    Item* parrotItem = nullptr;
    std::string statusKey;

    // A missing member or a value out of range throws a DataError naming it.
    static void Load();
    static void Unload();
    // The loaded data, or the defaults with no days when nothing is loaded.
    static const DailyData& Get();
};
