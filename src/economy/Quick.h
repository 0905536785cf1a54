#pragma once

#include <string>
#include <vector>

#include "economy/EffectLevel.h"
#include "platform/time/DateTime.h"

// One quick health or mood action: a price, a waiting time and an effect
// that grows with the career.
class Quick {
public:
    std::string key;
    std::string sprite;
    // Restores health when true, mood when false.
    bool isHealth = true;
    int cost = 0;
    // In-game days between two uses.
    int cooldown = 0;
    // The least power of the current main work; 0 or less asks for none.
    int minWork = -1;
    // Ordered by workPower, lowest first.
    std::vector<EffectLevel> effectLevels;

    // Per life.
    platform::DateTime dateLastUse = platform::DateTime::MinValue();

    std::string CommonKey() const { return (isHealth ? "Health" : "Mood") + key; }
    std::string nameKey() const { return CommonKey() + "Name"; }
    std::string descriptionKey() const { return CommonKey() + "Description"; }

    // The effect for the best main work this life reached.
    float GetEffectValue() const;
    // The effect of the level that applies at this career power.
    float EffectAt(int workMaxPower) const;
};
