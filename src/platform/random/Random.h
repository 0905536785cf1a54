#pragma once

#include <array>
#include <cstdint>

namespace platform {

// The game's one source of chance: xoshiro256** seeded through splitmix64,
// written out here so that a seed gives the same sequence on every machine
// and every standard library. Unseeded, it seeds itself once from the system.
class Random {
public:
    static void Seed(std::uint64_t seed);
    // Back to unseeded, as at the start of a run.
    static void Reset() { seeded_ = false; }
    // Uniform over [min, max); min when max <= min.
    static int Range(int min, int max);
    // Uniform over [min, max], both ends included.
    static float Range(float min, float max);
    // Uniform over [0, 1], both ends included.
    static float Value();

private:
    static std::uint64_t Next();
    static std::uint64_t Below(std::uint64_t bound);
    static void EnsureSeeded();

    static inline std::array<std::uint64_t, 4> state_{};
    static inline bool seeded_ = false;
};

}  // namespace platform
