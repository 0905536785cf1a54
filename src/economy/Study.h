#pragma once

#include <array>
#include <string>

#include "platform/render/Geometry.h"

// One course: its fee, duration and prerequisite, and this life's progress.
class Study {
public:
    // The experience that marks a completed course.
    static constexpr int EXP_MAX = 999;

    std::string key;
    bool isPremium = false;
    std::string sprite;
    platform::Vec2 mapPosition{};
    std::array<float, 3> mapScale{1, 1, 1};
    int power = 0;
    int index = 0;
    // Fee per month.
    int costMonth = 0;
    // Duration in months.
    int startMonth = 0;
    bool hasGetKey = false;
    // A course that must be completed first.
    Study* neededStudy = nullptr;

    // Per life: months studied; -1 never started, EXP_MAX completed.
    int exp = -1;

    bool IsComplited() const { return exp >= startMonth; }

    std::string CommonKey() const;
    std::string nameKey() const;
    std::string descriptionKey() const;
    std::string textGetKey() const;
};
