#include <gtest/gtest.h>

#include "economy/ChoicesFixture.h"
#include "economy/EconomyDump.h"
#include "economy/Item.h"
#include "economy/Work.h"
#include "platform/app/StateDump.h"

namespace {

class EconomyDumpTest : public testsupport::ChoicesFixture {
protected:
    void SetUp() override {
        ChoicesFixture::SetUp();
        EconomyDump::Register();
    }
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
    EXPECT_EQ(economy["month_bill"], 250);
    EXPECT_EQ(economy["moodPerMonthK"], 1);
    EXPECT_TRUE(economy["active_debaffs"].is_array());
}

}  // namespace
