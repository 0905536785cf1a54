#include <gtest/gtest.h>

#include "balance/BalancePolicy.h"
#include "balance/BalanceRun.h"
#include "platform/data/DataFolder.h"

namespace {

// Whole lives through the game's own scene: a player who does nothing loses
// long before the age limit, and a seed plays the same life again.
TEST(BalanceRun, IdleLifeLosesAndASeedRepeatsIt) {
    const BalanceRun run(platform::DataFolder::Find(), 7, 1.0);
    const auto lives = run.Play(*BalancePolicy::Named("idle"), 2);
    ASSERT_EQ(lives.size(), 2u);
    const LifeRecord& life = lives[0];
    EXPECT_TRUE(life.end == DeathType::Health || life.end == DeathType::Mood) << static_cast<int>(life.end);
    EXPECT_LT(life.endAge, 90);
    EXPECT_EQ(life.bestStep, 0);
    EXPECT_GT(life.samples.size(), 12u);

    const auto again = BalanceRun(platform::DataFolder::Find(), 7, 1.0).Play(*BalancePolicy::Named("idle"), 1);
    EXPECT_EQ(again[0].days, life.days);
    EXPECT_EQ(again[0].samples.back().money, life.samples.back().money);
}

TEST(BalanceRun, CarefulLifeClimbsTheCareerAndPaysItsWay) {
    const auto lives = BalanceRun(platform::DataFolder::Find(), 3, 1.0).Play(*BalancePolicy::Named("careful"), 1);
    const LifeRecord& life = lives[0];
    EXPECT_GT(life.bestStep, 10);
    EXPECT_GT(life.spent[LifeRecord::Home], 0);
    EXPECT_GT(life.spent[LifeRecord::Studies], 0);
    EXPECT_FALSE(life.quickUses.empty());
    // The goals of the homes, clothes, works and studies it passed are claimed.
    EXPECT_GT(life.goalsClaimed, 10);
    EXPECT_GT(life.goalMoney, 0);
}

}  // namespace
