#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/time/DateTime.h"

// The daily-reward calendar of one life in the older save format.
struct DailySaveData {
    static constexpr std::size_t MaxTextBytes = 4096;
    static constexpr int MaxDay = 1000;

    int day = 0;
    platform::DateTime nextDate;

    platform::DateTime nextDateTime() const { return nextDate; }

    static std::optional<DailySaveData> Parse(std::string_view text, std::string& problem);
};
