#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The balance tool's command line.
struct BalanceOptions {
    static constexpr int MaxLives = 10000;

    std::uint64_t seed = 1;
    int lives = 20;
    // The chance that the player acts on a given day.
    double attention = 1.0;
    // Empty: every policy.
    std::vector<std::string> policies;
    // Where the charts go; none written when empty.
    std::filesystem::path charts;
    // The game's data folder; empty: found as the game finds it.
    std::filesystem::path gameData;
    bool help = false;
    // Set when the line could not be read; says why.
    std::string error;

    static BalanceOptions Parse(const std::vector<std::string>& args);
    static std::string Usage();
};
