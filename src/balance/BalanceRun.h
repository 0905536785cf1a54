#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "balance/BalancePolicy.h"
#include "balance/LifeRecord.h"

// Plays whole new lives in a fresh in-memory store each, with the game's
// data from `gameData`: the catalogue, the scene and the clock as the game
// has them, no window. Life i of a run draws its chance from seed + i, so a
// seed gives the same lives again.
class BalanceRun {
public:
    BalanceRun(std::filesystem::path gameData, std::uint64_t seed, double attention);

    std::vector<LifeRecord> Play(const BalancePolicy& policy, int lives) const;
    // Real seconds per in-game day at the normal clock, as the data sets it.
    float NormalSecondForDay() const { return normalSecondForDay_; }

private:
    LifeRecord PlayOne(const BalancePolicy& policy, std::uint64_t seed) const;
    void OpenLife(std::uint64_t seed) const;

    std::filesystem::path gameData_;
    std::uint64_t seed_;
    double attention_;
    float normalSecondForDay_ = 0;
};
