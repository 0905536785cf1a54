/*
 * Draws integers and floats from one static four-word state. Each draw goes through Next, which
 * seeds the state from the system if that has not been done, so Seed must come before the first
 * draw for a repeatable sequence. The state has no lock, so calls from different threads must not
 * overlap.
 */
#include "platform/random/Random.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace platform {

namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// 24 bits: every value maps exactly onto a float, and 0 and 1 are both reached.
constexpr std::uint32_t FloatSteps = (1u << 24) - 1;

}  // namespace

void Random::Seed(std::uint64_t seed) {
    // SplitMix64 advances seed through its reference, so the four words all differ. The state can
    // then never be all zero, from which Next would give 0 forever.
    for (auto& word : state_) word = SplitMix64(seed);
    seeded_ = true;
}

void Random::EnsureSeeded() {
    if (seeded_) return;
    std::random_device device;
    std::uint64_t entropy = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    entropy ^= static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    Seed(entropy);
}

std::uint64_t Random::Next() {
    EnsureSeeded();
    auto& s = state_;
    std::uint64_t result = RotateLeft(s[1] * 5, 7) * 9;
    std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 45);
    return result;
}

// Rejects the few low draws that would make the remainder uneven.
std::uint64_t Random::Below(std::uint64_t bound) {
    // 0 - bound wraps to 2^64 - bound, so this is 2^64 mod bound. For bound 10 it is 6: draws 0 to
    // 5 are rejected, which leaves each remainder equally likely. bound must not be 0; Range
    // returns early before that can happen.
    std::uint64_t threshold = (0 - bound) % bound;
    for (;;) {
        std::uint64_t draw = Next();
        if (draw >= threshold) return draw % bound;
    }
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first because the span can exceed int: from -2147483648 to 2147483647 it is
    // 4294967295.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Below(span)));
}

float Random::Value() { return static_cast<float>(Next() >> 40) / FloatSteps; }

float Random::Range(float min, float max) {
    float value = min + (max - min) * Value();
    // Rounding may step a hair past an end.
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

}  // namespace platform
