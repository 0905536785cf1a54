/*
 * Checks the shared random generator by reseeding it and looking at what it then draws. One group
 * of tests fixes the sequence itself, and another covers the bounds and evenness of integer and
 * float ranges, including empty and reversed ones. The generator's state is global, so a test that
 * depends on particular draws has to call Seed first.
 */
#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <vector>

namespace platform {
namespace {

// Mixes integer, float and unit draws, so two runs agree only if each kind uses up the same amount
// of the sequence. A double holds every drawn int and float exactly.
std::vector<double> Draws(std::uint64_t seed) {
    Random::Seed(seed);
    std::vector<double> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(Random::Range(0, 1000));
        out.push_back(Random::Range(-5.0f, 5.0f));
        out.push_back(Random::Value());
    }
    return out;
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    EXPECT_EQ(Draws(1234), Draws(1234));
    EXPECT_NE(Draws(1234), Draws(1235));
}

// Recorded scripts replay with a seed on any machine, so the sequence is
// pinned: these are xoshiro256** outputs (state from splitmix64) computed by
// an independent implementation.
TEST(RandomTest, SequenceIsTheStandardGenerator) {
    Random::Seed(42);
    const std::array<int, 5> want = {558742, 543102, 559009, 124193, 317476};
    for (int expected : want) EXPECT_EQ(Random::Range(0, 1000000), expected);
    Random::Seed(7);
    EXPECT_FLOAT_EQ(Random::Value(), 0.7005764663563052f);
    EXPECT_FLOAT_EQ(Random::Value(), 0.2787512110919482f);
}

TEST(RandomTest, IntegerRangeExcludesTheUpperBound) {
    Random::Seed(5);
    std::array<int, 7> hits{};
    for (int i = 0; i < 7000; ++i) {
        int value = Random::Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        // Shifts -3..3 to the indexes 0..6.
        ++hits[value + 3];
    }
    // 7000 draws over 7 values average 1000 each.
    for (int count : hits) EXPECT_NEAR(count, 1000, 150);
}

TEST(RandomTest, IntegerRangeIsEvenAcrossBuckets) {
    Random::Seed(99);
    std::array<int, 10> hits{};
    for (int i = 0; i < 100000; ++i) ++hits[Random::Range(0, 10)];
    for (int count : hits) EXPECT_NEAR(count, 10000, 500);
}

TEST(RandomTest, DegenerateIntegerRangeReturnsMin) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    // A reversed integer range gives its first argument, unlike the float form, which draws
    // between the two ends.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(RandomTest, FullIntegerRangeDoesNotOverflow) {
    Random::Seed(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 100; ++i) {
        // The span is 4294967295, which does not fit an int.
        int value = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(value, INT_MAX);
        negative |= value < 0;
        positive |= value > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, FloatRangesStayWithinTheirEnds) {
    Random::Seed(11);
    for (int i = 0; i < 10000; ++i) {
        float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        float ranged = Random::Range(2.0f, 3.0f);
        ASSERT_GE(ranged, 2.0f);
        ASSERT_LE(ranged, 3.0f);
        float reversed = Random::Range(1.0f, -1.0f);
        ASSERT_GE(reversed, -1.0f);
        ASSERT_LE(reversed, 1.0f);
    }
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

}  // namespace
}  // namespace platform
