/*
 * Plays the promotion through in a game scene and checks what starts it, what it pays and what it
 * leaves behind. It can start from taking the work "202", from the thirtieth completed
 * advertisement, or from loading a life whose work is already far enough along. Whether it has
 * started and whether the reward was received are read through static calls on PromoController;
 * the pop-up and the badge are reached through its instance. Saved values are written in SaveLife,
 * while the tests themselves act through taps, work changes and focus changes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "advertising/AdsController.h"
#include "core/Player.h"
#include "economy/ItemsController.h"
#include "economy/Work.h"
#include "persistence/SaveManager.h"
#include "platform/app/AppFocus.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/UrlOpener.h"
#include "platform/widgets/Text.h"
#include "services/promo/PromoConfig.h"
#include "services/promo/PromoController.h"
#include "services/promo/PromoView.h"
#include "services/push/PushNotifications.h"
#include "shell/LocalizationController.h"
#include "screen/GameSceneFixture.h"
#include "support/Hand.h"
#include "support/InstantAds.h"

using testsupport::Hand;

namespace {

// Returns null for an unknown key. TakeWork hands the result straight to SetWork, so a key used
// there has to exist in the catalogue.
Work* MainWork(const std::string& key) {
    for (Work* work : ItemsController::Works) {
        if (work->key == key) return work;
    }
    return nullptr;
}

// The game scene of a life of 25 with no job; its promotion not started.
class PromoScenarioTest : public testsupport::GameSceneFixture {
protected:
    static PromoController& Promo() { return *PromoController::Instance(); }
    static const PromoView& Badge() { return *Promo().badge.Get(); }
    static std::string BadgeText() { return Badge().label.Get()->text; }
    // Asks about the hierarchy, not the badge's own flag, so a badge under an inactive parent
    // counts as not shown.
    static bool BadgeShown() { return Badge().gameObject().ActiveInHierarchy(); }
    static void TakeWork(const std::string& key) {
        ItemsController::SetWork(MainWork(key), true);
        // Runs two frames so that the effects of the change are in place before the caller checks
        // them.
        Frames(2);
    }
};

TEST_F(PromoScenarioTest, TakingTheWork202StartsThePromotionOnceAndSwitchesTheReminders) {
    EXPECT_FALSE(BadgeShown());
    TakeWork("202");
    EXPECT_TRUE(PromoController::PromoStarted());
    EXPECT_TRUE(Promo().isActive());
    EXPECT_TRUE(BadgeShown());
    EXPECT_EQ(BadgeText(), PromoConfig::Get().rewardText);
    const auto& roster = PushNotifications::NotificationRoster();
    // Compares the whole roster in order, so reminders left over from before the start would fail
    // it as well.
    EXPECT_EQ(roster, std::vector<std::string>(PromoConfig::Get().en.notifications.begin(),
                                               PromoConfig::Get().en.notifications.end()));

    // The pop-up is closed first; otherwise the last check could not tell a pop-up shown again
    // from one that had stayed open.
    Hand::Tap("Close");
    int started = 0;
    PromoController::OnPromoStarted.AddListener(&Promo(), [&started] { ++started; });
    // The listener was added after the first start, so it counts only a second one. Going to "203"
    // and back makes two real changes of work, the second to the very work that started the
    // promotion.
    TakeWork("203");
    TakeWork("202");
    EXPECT_EQ(started, 0);
    // Until the reward is taken, a change of work shows the pop-up again.
    EXPECT_TRUE(Promo().isActive());
}

// Twenty-eight advertisements were watched before; two more are watched here.
class PromoAdsTest : public PromoScenarioTest {
protected:
    void SetUp() override {
        PromoScenarioTest::SetUp();
        Hand::Tap("#Canvas/GameScreen/TabBar/Tab4/Button");
        // The next control belongs to the page just opened, so the change of page gets sixty
        // frames to finish before the next tap.
        Frames(60);
        Hand::Tap("#Canvas/GameScreen/Pages/PageTabHealth/Health");
        Frames(60);
    }
    void SaveLife() override {
        // Two short of thirty: the first advertisement in the test brings the count to 29, which
        // must not start anything, and the second brings it to 30.
        SaveManager::SaveAdsTotalCount(28);
        ads_.emplace();
    }
    static void WatchHealthAd() {
        Hand::WatchAd("#Canvas/GameScreen/SubTabs/SubTabQuick/Content/Quick/QuickPanel/Header/Ad");
    }

    std::optional<testsupport::InstantAds> ads_;
};

TEST_F(PromoAdsTest, TheThirtiethCompletedAdvertisementStartsThePromotion) {
    WatchHealthAd();
    EXPECT_EQ(SaveManager::LoadAdsTotalCount(), 29);
    EXPECT_FALSE(PromoController::PromoStarted());
    WatchHealthAd();
    EXPECT_TRUE(PromoController::PromoStarted());
    EXPECT_TRUE(Promo().isActive());
}

TEST_F(PromoScenarioTest, PressingTheButtonTwicePaysTheRewardOnceAndOpensTheStorePageEachTime) {
    TakeWork("202");
    // Read after the work is taken, so that anything the change of work does to the money stays
    // out of the difference.
    const std::int64_t before = Player::Money();
    Hand::Tap("GoToStore");
    EXPECT_FALSE(Promo().isActive());
    EXPECT_TRUE(PromoController::RewardReceived());
    EXPECT_EQ(Player::Money(), before + PromoConfig::Get().reward);
    EXPECT_EQ(platform::UrlOpener::LastUrl(),
              "https://play.google.com/store/apps/details?id=" + PromoConfig::Get().androidId);
    EXPECT_EQ(BadgeText(), PromoConfig::Get().collectedRewardText);

    // The badge sits on the life page, under the list of homes left open.
    Hand::Back();
    Frames(30);
    Hand::Tap("PromoBadge");
    // Forgets the address opened by the first press. Without this the check for a non-empty
    // address would pass even if the second press opened nothing.
    platform::UrlOpener::Reset();
    Hand::Tap("GoToStore");
    // Still one reward above the starting sum: the second press opens the page but must not pay
    // again.
    EXPECT_EQ(Player::Money(), before + PromoConfig::Get().reward);
    EXPECT_FALSE(platform::UrlOpener::LastUrl().empty());
    // Paid: a change of work no longer brings the pop-up back.
    TakeWork("203");
    EXPECT_FALSE(Promo().isActive());
}

TEST_F(PromoScenarioTest, TheBackKeyClosesThePopUpFirst) {
    TakeWork("202");
    ASSERT_TRUE(Promo().isActive());
    platform::Input::PressBack();
    Frames(1);
    EXPECT_FALSE(Promo().isActive());
    // Closing with the back key is not the same as pressing the store button, so the reward has to
    // remain unclaimed.
    EXPECT_FALSE(PromoController::RewardReceived());
}

TEST_F(PromoScenarioTest, ADepartureAfterTheStartSchedulesOneRosterReminderInTheLanguageOfTheStart) {
    // Set before the promotion starts, because the reminders follow the language in use at that
    // moment.
    LocalizationController::CurrentLanguage(Language::ru);
    TakeWork("202");
    // Losing focus stands for the player leaving the game, which is when the reminder gets
    // scheduled.
    platform::AppFocus::Set(false);
    const auto& scheduled = platform::LocalNotifications::Service().Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].body, PromoConfig::Get().ru.notifications[1]);
    // The focus is static state that outlives this test, so it is put back for the next one.
    platform::AppFocus::Set(true);
}

// A life loaded with a work further along the career starts it at once.
class PromoOnLoadTest : public testsupport::GameSceneFixture, public testing::WithParamInterface<std::pair<int, bool>> {
protected:
    // The first value of the parameter is the index of the saved work, the second whether the
    // promotion is expected to start. The index has to be stored before the life is loaded, hence
    // here and not in the test body.
    void SaveLife() override { SaveManager::SaveCurrentIndex("Work", GetParam().first); }
};

TEST_P(PromoOnLoadTest, ALoadedWorkAboveTheFirstSectionStartsThePromotionExceptTheWork201) {
    // (The fixture then opens every sub-tab, which closes the pop-up.)
    EXPECT_EQ(PromoController::PromoStarted(), GetParam().second);
    // The badge is checked instead of the pop-up, which is already closed by now whether or not
    // the promotion started.
    EXPECT_EQ(PromoController::Instance()->badge.Get()->gameObject().ActiveInHierarchy(), GetParam().second);
}

// Indices of the main works: 5 is the last of the first section, 6 is "201", 7 is "202", 8 "203".
INSTANTIATE_TEST_SUITE_P(Works, PromoOnLoadTest,
                         testing::Values(std::pair{5, false}, std::pair{6, false}, std::pair{8, true},
                                         std::pair{40, true}));

}  // namespace
