#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "balance/LifeSample.h"
#include "persistence/DeathType.h"

// What one simulated life came to.
struct LifeRecord {
    // Where the money went: one-off prices and monthly costs together.
    enum Spend { Clothes, Car, Home, Food, Family, Pets, Studies, Quick, SpendKinds };
    static const std::array<const char*, SpendKinds> SpendNames;

    DeathType end = DeathType::NotDead;
    int endAge = 0;
    int bankruptcies = 0;
    int bestStep = 0;
    // In-game days lived.
    int days = 0;
    // The longest stretch of days without a better main work, while one was ahead.
    int longestWaitDays = 0;
    // Days on which a debuff doubled the mood loss.
    int debuffedDays = 0;
    // Later home and family debuffs that never came on: what they ask for was
    // already held when they came.
    int debuffsKeptOff = 0;
    // Money the free-money button paid.
    std::int64_t freeMoney = 0;
    // Rewards of the daily calendar claimed, and the money they paid.
    int dailyClaims = 0;
    std::int64_t dailyMoney = 0;
    // Goals claimed, and the money their rewards paid.
    int goalsClaimed = 0;
    std::int64_t goalMoney = 0;
    // What the slot machine paid out less the stakes it took.
    std::int64_t casinoNet = 0;
    std::array<std::int64_t, SpendKinds> spent{};
    // Uses of each quick action, by its common key.
    std::map<std::string, int> quickUses;
    // One sample a month.
    std::vector<LifeSample> samples;
};
