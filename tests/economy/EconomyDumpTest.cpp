/*
 * Checks the two sections that EconomyDump adds to the state dump. Both tests make choices through
 * ItemsController, build the dump and compare its entries with known figures. The second also runs
 * the month tick, to show that the charge announced beforehand equals the money taken.
 */
#include <gtest/gtest.h>

#include "core/Player.h"
#include "economy/ChoicesFixture.h"
#include "economy/EconomyDump.h"
#include "economy/Item.h"
#include "economy/ItemsController.h"
#include "economy/Work.h"
#include "platform/app/StateDump.h"

namespace {

class EconomyDumpTest : public testsupport::ChoicesFixture {
protected:
    void SetUp() override {
        ChoicesFixture::SetUp();
        EconomyDump::Register();
    }
    // The sections are registered outside the fixture, so they are removed by name here, or later
    // dumps would still carry them.
    void TearDown() override {
        platform::StateDump::RemoveSection("choices");
        platform::StateDump::RemoveSection("economy");
        ChoicesFixture::TearDown();
    }
};

TEST_F(EconomyDumpTest, TheSectionsShowTheChoicesAndTheMonthsFigures) {
    Item* home = AddItem(ItemsController::Homes, ItemType::Home, 2, 0, 250);
    Main(6)->key = "Cook";
    Main(6)->salary = 1400;
    ItemsController::SetItem(home, true);
    ItemsController::SetWork(Main(6), true);

    const auto dump = platform::StateDump::Build();
    const auto& choices = dump["choices"];
    // The index is the place in the type's list, and the key is the type followed by the entry's
    // own key, as Cook becomes WorkCook. Where nothing is chosen the key is null and the index -1.
    EXPECT_EQ(choices["Home"]["index"], 0);
    EXPECT_EQ(choices["Home"]["key"], "Home2");
    EXPECT_EQ(choices["Work"]["key"], "WorkCook");
    EXPECT_TRUE(choices["Car"]["key"].is_null());
    EXPECT_EQ(choices["Study1"]["index"], -1);
    EXPECT_EQ(choices["workMaxPower"], Main(6)->power);

    const auto& economy = dump["economy"];
    EXPECT_EQ(economy["sum_salary"], 1400);
    EXPECT_EQ(economy["max_sum_salary"], 1400);
    EXPECT_EQ(economy["bonus_money"], 1400);
    // The home is the only monthly cost, so threshold and charge agree here.
    EXPECT_EQ(economy["bankruptcy_threshold"], 250);
    EXPECT_EQ(economy["month_charge"], 250);
    EXPECT_EQ(economy["moodPerMonthK"], 1);
    EXPECT_TRUE(economy["active_debaffs"].is_array());
}

// A premium cloth is charged what the work's own cloth costs, and family and
// pets are charged though they never bankrupt the life.
TEST_F(EconomyDumpTest, TheMonthsChargeIsWhatTheTickTakesApartFromTheThreshold) {
    Item* home = AddItem(ItemsController::Homes, ItemType::Home, 2, 0, 100);
    Item* cloth = AddItem(ItemsController::Clothes, ItemType::Cloth, 1, 0, 60);
    Item* premium = AddItem(ItemsController::Clothes, ItemType::Cloth, 9, 0, 30);
    premium->isPremium = true;
    Item* cat = AddItem(ItemsController::Cats, ItemType::Cat, 1, 0, 50);
    Needs(Main(6), cloth);
    Main(6)->salary = 1000;
    for (Item* item : {home, premium, cat}) ItemsController::SetItem(item, false);
    ItemsController::SetWork(Main(6), false);
    Player::Money(5000);

    const auto dump = platform::StateDump::Build();
    const auto& economy = dump["economy"];
    // The threshold is 100 + 30 = 130, the charge 100 + 60 + 50 = 210.
    EXPECT_EQ(economy["bankruptcy_threshold"], 130) << "home and the premium cloth's own figure";
    EXPECT_EQ(economy["month_charge"], 210) << "home, the work's cloth and the cat";
    ItemsController::MonthTick();
    // The dump was built before the tick, so its figure is a forecast: 5000 + 1000 - 210 = 5790.
    EXPECT_EQ(Player::Money(), 5000 + 1000 - economy["month_charge"].get<int>());
}

}  // namespace
