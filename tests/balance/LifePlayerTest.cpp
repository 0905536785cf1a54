#include <gtest/gtest.h>

#include "balance/BalancePolicy.h"
#include "balance/LifePlayer.h"
#include "core/Player.h"
#include "economy/Item.h"
#include "economy/ItemsController.h"
#include "economy/Work.h"
#include "persistence/SaveManager.h"
#include "platform/scene/SceneManager.h"
#include "support/FrameStepper.h"
#include "support/GameLifeFixture.h"

namespace {

using testsupport::FrameStepper;

// A life of 50 that had climbed to the 40th work and the largest family goes
// bankrupt in the first month played: its clothes cost more than it has.
class LateBankruptcyTest : public testsupport::GameLifeFixture {
protected:
    LateBankruptcyTest() : GameLifeFixture(4) {}

    static constexpr int ReachedWorks = 40;
    static constexpr int AgeAtBankruptcy = 50;

    LifeRecord PlayAfterBankruptcy(bool takesFreeMoney) {
        SaveManager::StartNewGame();
        SaveManager::SaveTutorEnabled(false);
        SaveManager::SavePlayerDateBirth(SaveManager::LoadPlayerDateCurrent().AddYears(-AgeAtBankruptcy));
        platform::SceneManager::LoadScene("Game");
        FrameStepper::Step(1, 0);
        for (int i = 0; i < ReachedWorks; ++i) ItemsController::Works[static_cast<std::size_t>(i)]->exp = 24;
        ItemsController::SetItem(ItemsController::Families.back(), true);
        ItemsController::SetItem(ItemsController::Clothes[9], true);
        Player::Money(0);
        BalancePolicy policy = *BalancePolicy::Named("careful");
        policy.takesFreeMoneyWhenBroke = takesFreeMoney;
        return LifePlayer(policy, 1.0).Play();
    }
};

// The family is kept and charged whenever the money reaches its upkeep, so
// without help the money gathers too slowly for the things the higher works
// ask for: the life ages out far below the top.
TEST_F(LateBankruptcyTest, WithoutHelpTheLargeFamilyHoldsTheLifeDown) {
    const LifeRecord life = PlayAfterBankruptcy(false);
    ASSERT_GE(life.bankruptcies, 1);
    EXPECT_NE(life.end, DeathType::Win) << life.endAge;
    EXPECT_EQ(life.freeMoney, 0);
}

// The free money, a month of the best salary reached, buys them back.
TEST_F(LateBankruptcyTest, TheFreeMoneyClimbsBackToTheTop) {
    const LifeRecord life = PlayAfterBankruptcy(true);
    ASSERT_GE(life.bankruptcies, 1);
    EXPECT_GT(life.freeMoney, 0);
    EXPECT_EQ(life.end, DeathType::Win) << life.endAge << ", step " << life.bestStep;
}

}  // namespace
