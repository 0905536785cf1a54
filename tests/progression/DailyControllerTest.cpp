/*
 * Checks the daily reward: how its wait is shown, when it can be claimed and what it gives on the
 * fourth day. Each scene is prepared by writing the saved values inside Reopen, and the test then
 * reads what the controller made of them. The fourth day has two forms, one with a parrot for a
 * player who has none and one without it for an owner. Claims go through Get, and the results are
 * read from the player, the items and the ads.
 */
#include <gtest/gtest.h>

#include "advertising/AdsController.h"
#include "core/Player.h"
#include "economy/ItemsController.h"
#include "persistence/SaveManager.h"
#include "platform/scene/GameObject.h"
#include "platform/time/DeviceClock.h"
#include "progression/DailyController.h"
#include "progression/DailyItemForm.h"
#include "progression/ProgressionFixture.h"

using platform::DateTime;
using platform::TimeSpan;

namespace {

class DailyControllerTest : public testsupport::ProgressionFixture {
protected:
    // Fetched anew at each call, so no test holds a pointer to the controller across a Reopen.
    static DailyController& Daily() { return *DailyController::Instance(); }
    // The index starts at 0 while days are counted from 1, so Form(3) is day 4 and Form(2) the day
    // before it.
    static DailyItemForm& Form(int index) { return *Daily().Forms[index].Get(); }
    static platform::Vec2 Size(const platform::Weak<platform::GameObject>& object) {
        return object.Get()->Transform().sizeDelta;
    }

    // Day 4 is due now; the player owns a parrot or not.
    static void ParrotDayDue(bool ownsParrot) {
        Reopen([ownsParrot] {
            SaveManager::SavePlayerMoney(0);
            SaveManager::SavePlayerHealth(50);
            SaveManager::SavePlayerMood(50);
            SaveManager::SaveDailyDayNumber(4);
            // A date one second in the past makes the reward due as soon as the game opens.
            SaveManager::SaveDailyNextDate(platform::DeviceClock::Now().AddSeconds(-1));
            // Index -1 stands for owning no parrot, and 0 for owning one.
            SaveManager::SaveCurrentIndex(ItemType::Parrot, ownsParrot ? 0 : -1);
        });
        Daily().Open();
        Frames(30);
    }
};

// FormatWait is static and needs no scene, so this test does without the fixture.
TEST(DailyWaitTest, TheWaitIsWrittenAsHoursMinutesAndSeconds) {
    struct Case {
        TimeSpan wait;
        const char* text;
    };
    // 3723 seconds are 3600 + 2 * 60 + 3. The fraction in 86399.9 is dropped, since rounding up
    // would show a full 24 hours, and a wait already over shows zeros.
    for (const Case& c : {Case{TimeSpan::FromSeconds(3723), "01:02:03"}, Case{TimeSpan::FromSeconds(86399.9), "23:59:59"},
                          Case{TimeSpan::FromSeconds(0), "00:00:00"}, Case{TimeSpan::FromSeconds(-5), "00:00:00"}}) {
        EXPECT_EQ(DailyController::FormatWait(c.wait), c.text);
    }
}

TEST_F(DailyControllerTest, AClockSetBackCannotLengthenTheWait) {
    const DateTime now = platform::DeviceClock::Now();
    Reopen([now] {
        SaveManager::SaveDailyDayNumber(3);
        // Three days ahead is further than the normal wait of addSecond reaches, as if the clock
        // had been set back after the last claim.
        SaveManager::SaveDailyNextDate(now.AddDays(3));
    });
    EXPECT_EQ(Daily().Day(), 3);
    // The wait is cut to addSecond from now; the second of slack on either side allows for the
    // time the reopening takes.
    EXPECT_LE(Daily().NextDateTime(), now.AddSeconds(Daily().addSecond + 1));
    EXPECT_GT(Daily().NextDateTime(), now.AddSeconds(Daily().addSecond - 1));
    // The shortened date must be in the save too, not just in memory.
    EXPECT_EQ(SaveManager::LoadDailyNextDate(DateTime::MinValue()), Daily().NextDateTime());
}

TEST_F(DailyControllerTest, TheParrotDayGivesAParrotToOneWhoHasNone) {
    ParrotDayDue(false);
    EXPECT_TRUE(Form(3).ParrotImage.Get()->ActiveSelf());
    // With the parrot shown, the stat sits elsewhere than on the previous day; the owner's test
    // below expects the same place for both.
    EXPECT_NE(Form(3).StatHolder.Get()->Transform().anchoredPosition,
              Form(2).StatHolder.Get()->Transform().anchoredPosition);
    Daily().Get();
    Frames(30);
    EXPECT_NE(ItemsController::CurrentParrot(), nullptr);
    EXPECT_EQ(AdsController::ParrotAds(), AdsController::ParrotAdsMax);
    EXPECT_EQ(Daily().Day(), 5);
    EXPECT_TRUE(Daily().ParrotGO.Get()->ActiveSelf());
}

TEST_F(DailyControllerTest, AnOwnerGetsOnlyTheStatAndMoneyOnADayThatLooksLikeTheOneBefore) {
    ParrotDayDue(true);
    EXPECT_FALSE(Form(3).ParrotImage.Get()->ActiveSelf());
    EXPECT_EQ(Size(Form(3).Holder), Size(Form(2).Holder));
    EXPECT_EQ(Form(3).StatHolder.Get()->Transform().anchoredPosition,
              Form(2).StatHolder.Get()->Transform().anchoredPosition);
    // Read before the claim, because an owner's count must stay as it was, whatever it was.
    const int adsBefore = AdsController::ParrotAds();
    Daily().Get();
    Frames(5);
    EXPECT_EQ(AdsController::ParrotAds(), adsBefore);
    // Health and mood each gain 10 over the 50 set at the start, and the money is purely what the
    // claim paid.
    EXPECT_EQ(Player::Health(), 60);
    EXPECT_EQ(Player::Mood(), 60);
    EXPECT_EQ(Player::Money(), 2 * ItemsController::BonusMoney());
}

TEST_F(DailyControllerTest, AClaimBeforeItsTimeDoesNothing) {
    Reopen([] {
        SaveManager::SavePlayerMoney(0);
        SaveManager::SaveDailyDayNumber(2);
        SaveManager::SaveDailyNextDate(platform::DeviceClock::Now().AddHours(2));
    });
    Daily().Get();
    // Neither the day nor the money moves while two hours are left, so an early claim cannot use
    // up the day either.
    EXPECT_EQ(Daily().Day(), 2);
    EXPECT_EQ(Player::Money(), 0);
}

}  // namespace
