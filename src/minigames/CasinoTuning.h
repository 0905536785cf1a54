#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "minigames/SlotResult.h"
#include "platform/physics/Rigidbody.h"

// The designer's numbers of the two gambling games, read from
// data/catalogue/casino.json and checked as a whole: a bad entry stops the
// start with a message naming the file and the entry.
struct CasinoTuning {
    using Vec3 = platform::Vec3;

    struct Slot {
        int minAge = 21;
        std::vector<SlotResult> Results;
        // The four extra spinning times, [min, max] seconds each.
        std::array<std::array<float, 2>, 4> extraSeconds{};
        float maxSpeed = 2800;
        float copySpeed = 900;
        float maxCopyAlfa = 0.3f;
        float timeToStart = 0.3f;
        float timeToWait = 0.7f;
        float border = 490;
        float offset = 840;
        Vec3 coinDPosition;
        float coinDFYmin = 0;
        Vec3 coinDForce;
        Vec3 coinDAngle;
        float coinDelay = 0;
        float coinGravity = 3000;
        float coinSize = 96;
        float lampDelay = 0.12f;
        int lampCount = 14;
    };

    struct Cell {
        std::string name;
        // A text key of the common table, or a label shown as it stands.
        std::string key;
        std::string label;
        int xBet = 2;
        std::vector<int> numbers;
    };

    struct Roulette {
        int minAge = 20;
        // Eight tiers, one stake per chip.
        std::vector<std::vector<int>> chipBets;
        std::vector<Cell> cells;
        std::vector<int> cellQueue;
        float pauseBetweenChips = 0.8f;
        float maxTChips = 0.2f;
        float deepChips = 0.5f;
        float pauseBetweenCells = 0.8f;
        float maxTCells = 0.2f;
        float deepCells = 0.5f;
    };

    // The reels' symbols: six, 140 units apart, one turn is their offset.
    static constexpr int SymbolCount = 6;
    static constexpr float SymbolStep = 140;
    static constexpr int ChipTiers = 8;
    static constexpr int MaxChips = 8;
    static constexpr int Pockets = 37;
    // Stakes stay small enough that the best payout fits 32 bits.
    static constexpr int MaxStake = 10'000'000;

    Slot slot;
    Roulette roulette;

    // Loads once; a broken file throws a DataError naming it and the entry.
    static const CasinoTuning& Get();
    static void Load();
    // Reads and checks a file without keeping it.
    static CasinoTuning Read(const std::filesystem::path& file);
};
