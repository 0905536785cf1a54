/*
 * Tests how a slot outcome is drawn by weight, turned into four reel symbols and priced.
 * ChooseVariant yields a result whose v holds the reels, ExpectReelsShow compares these with the
 * result's own type and seven flag, and Payout applies the multiplier to the stake. The random
 * generator is shared state, so the tests that draw seed it first and see the same sequence on
 * each run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "minigames/CasinoTuning.h"
#include "minigames/SlotController.h"
#include "platform/data/DataFile.h"
#include "platform/random/Random.h"
#include "support/EngineTest.h"

namespace {

class SlotDrawTest : public testsupport::EngineTest {
protected:
    static const std::vector<SlotResult>& Table() { return CasinoTuning::Get().slot.Results; }
};

// The reels show exactly what was drawn: the match's reels share one
// symbol (the seven only for a match of sevens), every other reel shows
// its own symbol, different from the match and from each other.
void ExpectReelsShow(const SlotResult& result) {
    ASSERT_EQ(result.v.size(), 4u);
    std::map<int, int> counts;
    for (int symbol : result.v) {
        ASSERT_GE(symbol, 0);
        ASSERT_LT(symbol, SlotController::Symbols);
        ++counts[symbol];
    }
    // Types 0 and 1 both mean no match, where the largest group is a single symbol.
    const int matched = result.slotResultType >= 2 ? result.slotResultType : 1;
    int most = 0, mostSymbol = -1;
    for (auto [symbol, count] : counts) {
        if (count > most) most = count, mostSymbol = symbol;
    }
    EXPECT_EQ(most, matched);
    // A pair leaves 4 - 2 + 1 = 3 distinct symbols, no match leaves 4 and a full match 1.
    EXPECT_EQ(static_cast<int>(counts.size()), 4 - matched + 1);
    if (result.slotResultType >= 2) {
        EXPECT_EQ(mostSymbol == 0, result.is7);
    }
}

// 20,000 draws at a fixed seed against the table's weights: the chi-square
// statistic stays under the 0.1 % critical value for its degrees of freedom.
TEST_F(SlotDrawTest, DrawnOutcomesFollowTheWeightsAndTheReelsShowThem) {
    const auto& table = Table();
    ASSERT_GE(table.size(), 2u);
    ASSERT_LE(table.size(), 11u) << "the critical values below cover up to ten degrees of freedom";
    platform::Random::Seed(20261224);
    constexpr int Draws = 20000;
    std::map<std::string, int> seen;
    for (int i = 0; i < Draws; ++i) {
        const SlotResult result = SlotController::ChooseVariant(table, -1);
        ++seen[result.name];
        ExpectReelsShow(result);
        // An ASSERT inside ExpectReelsShow leaves only that function, so the loop has to stop
        // itself or one fault could be reported 20,000 times.
        if (HasFailure()) return;
    }
    double sum = 0;
    for (const auto& r : table) sum += r.chance;
    double chi = 0;
    for (const auto& r : table) {
        // The expected count is a divisor below, so each row of the table needs a chance above
        // zero.
        const double expected = Draws * r.chance / sum;
        // Looking up an outcome that never came up gives 0, so its absence still adds to the sum.
        // Names must be unique, or two rows would share one count.
        const double d = seen[r.name] - expected;
        chi += d * d / expected;
    }
    // Upper 0.1 % points of chi-square for 1 … 10 degrees of freedom.
    constexpr double Critical[] = {10.83, 13.82, 16.27, 18.47, 20.52, 22.46, 24.32, 26.12, 27.88, 29.59};
    // A table of n rows has n - 1 degrees of freedom, found at index n - 2: four rows are held to
    // 16.27.
    EXPECT_LT(chi, Critical[table.size() - 2]) << "chi-square " << chi;
}

TEST_F(SlotDrawTest, AForcedVariantIsTakenAndShownWhateverTheWeights) {
    std::vector<SlotResult> table(3);
    // All the weight lies on this row, so the other two can come up only by being forced.
    table[0] = {"nothing", 0, false, 100, {}};
    table[1] = {"jackpot", 4, true, 0, {}};
    table[2] = {"pair", 2, false, 0, {}};
    platform::Random::Seed(7);
    for (int forced : {1, 2}) {
        for (int i = 0; i < 50; ++i) {
            const SlotResult result = SlotController::ChooseVariant(table, forced);
            EXPECT_EQ(result.name, table[forced].name);
            ExpectReelsShow(result);
        }
    }
    EXPECT_EQ(SlotController::ChooseVariant(table, 1).v, (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(SlotDrawTest, AVariantOfWeightZeroIsNeverDrawn) {
    std::vector<SlotResult> table(2);
    table[0] = {"never", 4, true, 0, {}};
    table[1] = {"always", 3, false, 1, {}};
    platform::Random::Seed(11);
    for (int i = 0; i < 2000; ++i) EXPECT_EQ(SlotController::ChooseVariant(table, -1).name, "always");
}

struct PayCase {
    int stake, type;
    bool is7, bonus;
    int payout;
};

TEST_F(SlotDrawTest, PayoutsByOutcomeAndBonusSpin) {
    // On a stake of 70 a plain pair pays 84, which is 1.2 times, and a pair of sevens 168. Four
    // sevens pay 420, six times the stake rather than twice the plain 336. Types 0 and 1 pay
    // nothing.
    const PayCase cases[] = {
        {70, 4, true, false, 420}, {70, 4, true, true, 482}, {70, 2, false, false, 84},
        {70, 2, false, true, 96},  {70, 3, false, false, 168}, {70, 3, true, false, 336},
        {70, 4, false, false, 336}, {70, 2, true, false, 168}, {70, 1, false, false, 0},
        {70, 0, false, true, 0},
    };
    for (const PayCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << (c.is7 ? " sevens" : "") << (c.bonus ? " bonus" : ""));
        const SlotResult result{"", c.type, c.is7, 1, {}};
        EXPECT_EQ(SlotController::Payout(c.stake, SlotController::Multiplier(result), c.bonus), c.payout);
    }
}

TEST_F(SlotDrawTest, TheStakeFollowsTheSalaries) {
    // 159 and 160 lie on either side of a step, and a salary of 0 still gives a stake of 10.
    const std::pair<int, int> cases[] = {{0, 10}, {159, 10}, {160, 20}, {1000, 70}, {1600, 110}};
    for (auto [salary, stake] : cases) EXPECT_EQ(SlotController::StakeFor(salary), stake) << salary;
}

}  // namespace
