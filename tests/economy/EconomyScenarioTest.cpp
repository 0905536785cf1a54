#include <gtest/gtest.h>

#include "scenes/GameData.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "economy/Catalogue.h"
#include "economy/Item.h"
#include "economy/ItemsController.h"
#include "economy/Study.h"
#include "economy/Work.h"
#include "end_of_life/GameOver.h"
#include "end_of_life/WinChecker.h"
#include "lives_menu/Menu.h"
#include "persistence/SaveManager.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/DeviceClock.h"
#include "scenes/SceneCatalog.h"
#include "support/GameLifeFixture.h"
#include "support/FrameStepper.h"

using platform::SceneManager;
using testsupport::FrameStepper;

namespace {

// Half a second a frame: an in-game day every four frames.
constexpr double Frame = 0.5;
constexpr int FramesPerMonthLimit = 200;

}  // namespace

// One life in the real game scene and catalogue: a first job, the cheapest
// clothes, home and food and a course, a promotion, a bankruptcy that costs
// the job its dress code, and the top of the career.
class EconomyScenarioTest : public testsupport::GameLifeFixture {
protected:
    EconomyScenarioTest() : GameLifeFixture(11) {}

    void SetUp() override {
        GameLifeFixture::SetUp();
        // Not about the tutorial: the player switched it off.
        SaveManager::SaveTutorEnabled(false);
        SaveManager::SavePlayerName("Lev");
        SaveManager::SavePlayerMoney(1000);
        SaveManager::SavePlayerHealth(90);
        SaveManager::SavePlayerMood(90);
        SaveManager::SavePlayerDateBirth(platform::DateTime(2000, 1, 1));
        SaveManager::SavePlayerDateCurrent(platform::DateTime(2018, 1, 2, 12, 0));
        // The sums here are the economy's alone: the phone's contacts keep quiet.
        SaveManager::SaveMobileNextEventDate(platform::DateTime(2100, 1, 1));
        SceneManager::LoadScene("Game");
        // The scene does not place the win watcher yet.
        auto* checker = SceneManager::ActiveScene()->CreateRoot("Win")->AddComponent<WinChecker>();
        checker->lastWork = ItemsController::Works.back();
        FrameStepper::Step(2);
        CountMonths();
    }

    void LiveMonths(int count) {
        const int target = months_ + count;
        ASSERT_TRUE(FrameStepper::StepUntil([&] { return months_ >= target; },
                                            FramesPerMonthLimit * count, Frame));
    }
    static Item* First(const std::vector<Item*>& list) { return list.front(); }
    static bool BankruptShown() {
        const auto& notice = GameOver::Instance()->BankruptGO;
        return notice && notice->ActiveSelf();
    }

};

TEST_F(EconomyScenarioTest, WorkPurchasesStudiesABankruptcyAndTheWin) {
    ASSERT_EQ(SceneManager::ActiveScene()->Name(), "Game");
    Work* first = ItemsController::Works[0];
    Work* second = ItemsController::Works[1];
    Study* course = ItemsController::Studies[0];
    ItemsController::SetWork(first, true);
    for (Item* item : {First(ItemsController::Clothes), First(ItemsController::Homes),
                       First(ItemsController::Foods)}) {
        ItemsController::TryBuyItem(item);
    }
    ItemsController::SetStudy(course, true);
    const std::int64_t afterShopping = Player::Money();
    EXPECT_EQ(afterShopping, 1000 - First(ItemsController::Clothes)->Cost());
    const int living = ItemsController::MonthBill() - course->costMonth;

    // The course runs its months and completes in the last one paid.
    LiveMonths(course->startMonth);
    EXPECT_TRUE(course->IsComplited());
    EXPECT_EQ(ItemsController::CurrentStudy1(), nullptr);
    EXPECT_EQ(first->exp, course->startMonth);
    EXPECT_EQ(Player::Money(), afterShopping + course->startMonth *
                                                   (first->salary - living - course->costMonth));

    // The promotion asks for the first job's months and the clothes.
    ItemsController::SetWork(second, true);
    ASSERT_EQ(ItemsController::CurrentWork(), second);
    LiveMonths(1);
    EXPECT_EQ(ItemsController::CurrentWork(), second);
    EXPECT_FALSE(BankruptShown());

    // Two dear courses at once are more than the month brings in.
    Player::Money(0);
    ItemsController::SetStudy(ItemsController::Studies[1], true);
    ItemsController::SetStudy(ItemsController::Studies[2], true);
    LiveMonths(1);
    EXPECT_TRUE(BankruptShown());
    EXPECT_EQ(ItemsController::CurrentCloth(), nullptr);
    EXPECT_EQ(ItemsController::CurrentStudy1(), nullptr);
    EXPECT_EQ(ItemsController::CurrentWork(), second) << "the month was already worked";
    LiveMonths(1);
    EXPECT_EQ(ItemsController::CurrentWork(), nullptr) << "no clothes, no job";
    EXPECT_EQ(SaveManager::LoadDeathType(), DeathType::NotDead);

    // The top of the career ends the life as won and opens its card in the menu.
    SceneManager::BeginFrame();
    ItemsController::SetWork(ItemsController::Works.back(), true);
    SceneManager::EndFrame();
    EXPECT_TRUE(SaveManager::IsWin());
    EXPECT_FALSE(SaveManager::LoadRevivalable());
    ASSERT_EQ(SceneManager::ActiveScene()->Name(), "Menu");
    FrameStepper::Step(2);
    ASSERT_NE(Menu::Instance()->OpenArchive(), nullptr);
    EXPECT_EQ(Menu::Instance()->OpenArchive(), Menu::Instance()->winArchiveForm.Get());
}
