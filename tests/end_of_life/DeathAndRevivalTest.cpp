/*
 * Plays out the end of a life in the game scene, from the last stat running out to revival or the
 * way back to the menu. Kill sets the player's values so that death arrives through the normal
 * path; the tests then tap through the notice and the revival screen and check both the live state
 * and the store. The advertisement counter links the cases: at 0 the notice comes first, from 1 to
 * 3 the revival screen opens directly, and at 4 the life is revived. Death by age has its own
 * screen and ignores the counter.
 */
#include <gtest/gtest.h>

#include <string>

#include "end_of_life/DeathFixture.h"
#include "platform/scene/RectTransform.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "shell/LocalizatedText.h"

using testsupport::FrameStepper;
using testsupport::ScopedTexts;

namespace {

// The expected sums below are built from these, for example 1000 + 5 * 500 = 3500 after a premium
// revival.
constexpr std::int64_t StartMoney = 1000;
constexpr float StartHealth = 50;
constexpr float StartMood = 60;
// No work was ever taken: the bonus is its floor.
constexpr int FloorBonus = 500;

// Health and mood kill by reaching 0. Old age is brought about by lowering the maximum age to the
// present year, which spares the test a whole lifetime of frames.
void Kill(DeathType type) {
    switch (type) {
        case DeathType::Health: Player::Health(0); break;
        case DeathType::Mood: Player::Mood(0); break;
        default: Player::MaxAge(TimeController::GetYear()); break;
    }
}

}  // namespace

// A life of 50 health, 60 mood and 1000 money in the game scene, about to end.
class DeathAndRevivalTest : public testsupport::DeathFixture {
protected:
    // The values go into the store before StartLife, because the life takes them from there as it
    // opens.
    void SetUp() override {
        DeathFixture::SetUp();
        SaveManager::SavePlayerMoney(StartMoney);
        SaveManager::SavePlayerHealth(StartHealth);
        SaveManager::SavePlayerMood(StartMood);
        StartLife();
    }

    // The player reads the first notice and goes on to the revival screen.
    void ConfirmNotice() { TapOn(gameOver_->PreDeathGO.Get(), "Card/Ok"); }
    void TapField(const std::string& path) { testsupport::Hand::Tap(OnField(path)); }
    std::string AdCount() const { return gameOver_->AdSliderText->text; }

    // The stored death must be cleared along with the one in memory, or the life would open on its
    // death screen the next time.
    void ExpectAliveAgain() const {
        EXPECT_FALSE(Shown(gameOver_->FieldGO));
        EXPECT_FALSE(Shown(gameOver_->PreDeathGO));
        EXPECT_FALSE(clock_->IsGameOver());
        EXPECT_FALSE(clock_->IsStoped());
        EXPECT_EQ(GameOver::LastDeath(), DeathType::NotDead);
        EXPECT_EQ(SaveManager::LoadDeathType(), DeathType::NotDead);
    }
};

// One death, the stat it should lead the player to, and the text key of its notice.
struct FirstDeathCase {
    DeathType type;
    Stat stat;
    std::string notice;
};

// Found by the test library when it prints a parameter, so a failure names the notice instead of
// dumping bytes.
void PrintTo(const FirstDeathCase& c, std::ostream* out) { *out << c.notice; }

class FirstDeathTest : public DeathAndRevivalTest,
                       public testing::WithParamInterface<FirstDeathCase> {};

TEST_P(FirstDeathTest, TheNoticeComesFirstAndTheRevivalScreenOnlyAfterReady) {
    const FirstDeathCase& c = GetParam();
    Kill(c.type);
    EXPECT_TRUE(clock_->IsGameOver()) << "the clock stops before the notice";
    EXPECT_EQ(SaveManager::LoadDeathType(), c.type);
    // The subtype may be any of three, so only its range is checked.
    EXPECT_GE(SaveManager::LoadDeathSubtype(), 1);
    EXPECT_LE(SaveManager::LoadDeathSubtype(), 3);
    ASSERT_TRUE(Shown(gameOver_->PreDeathGO));
    EXPECT_EQ(gameOver_->PreDeathText->key, c.notice);
    EXPECT_EQ(gameOver_->PreDeathText->Label()->text, ScopedTexts::TextOf(c.notice));

    // Thirty idle frames show that the notice does not close by itself.
    FrameStepper::Step(30);
    EXPECT_TRUE(Shown(gameOver_->PreDeathGO)) << "the notice waits for the player";
    EXPECT_FALSE(Shown(gameOver_->FieldGO));

    ConfirmNotice();
    EXPECT_FALSE(Shown(gameOver_->PreDeathGO));
    ASSERT_TRUE(Shown(gameOver_->FieldGO));
    EXPECT_EQ(switcher_->statBuffer, c.stat) << "the quick actions open on the lost stat";
    EXPECT_EQ(AdCount(), "0/4");
    EXPECT_EQ(gameOver_->AdSlider->value(), 0);
    // The offers are multiples of the bonus, which is at its floor: 2 * 500 = 1000 for
    // advertisements and 5 * 500 = 2500 for premium.
    EXPECT_EQ(gameOver_->RevivalMoneyAd->text, std::to_string(2 * FloorBonus));
    EXPECT_EQ(gameOver_->RevivalMoneyPremium->text, std::to_string(5 * FloorBonus));

    // The content waits off to the side for one frame, then slides in.
    EXPECT_EQ(gameOver_->ContentRT->Transform().anchoredPosition.x, 1000);
    FrameStepper::Step(1);
    EXPECT_EQ(gameOver_->ContentRT->Transform().anchoredPosition.x, 0);
    EXPECT_TRUE(clock_->IsGameOver()) << "the clock stays stopped on the revival screen";
}

// Age is left out because it leads to another screen, without notice or offers.
INSTANTIATE_TEST_SUITE_P(
    Stats, FirstDeathTest,
    testing::Values(FirstDeathCase{DeathType::Health, Stat::Health, "Health0"},
                    FirstDeathCase{DeathType::Mood, Stat::Mood, "Mood0"}));

// A counter above 0 means the player has been on the revival screen before, so the notice is
// passed over and the count goes on from 2.
TEST_F(DeathAndRevivalTest, ADeathAfterSomeAdsSkipsTheNoticeAndShowsTheKeptCount) {
    AdsController::ResuscitationAds(2);
    Kill(DeathType::Health);
    EXPECT_FALSE(Shown(gameOver_->PreDeathGO));
    ASSERT_TRUE(Shown(gameOver_->FieldGO));
    EXPECT_EQ(AdCount(), "2/4");
    EXPECT_EQ(gameOver_->AdSlider->value(), 2);
}

// Both the death and the count have to survive the trip through the menu. Two advertisements
// before and two after make four, and only then does the mood go from 0 to 30.
TEST_F(DeathAndRevivalTest, TheCounterIsKeptWhenThePlayerLeavesAndComesBack) {
    Kill(DeathType::Mood);
    ConfirmNotice();
    WatchRevivalAd();
    WatchRevivalAd();
    EXPECT_EQ(AdCount(), "2/4");
    EXPECT_TRUE(Shown(gameOver_->FieldGO)) << "two ads are not enough";

    TapField("Content/Exits/GoMenuSafe");
    // The life may only be started again once the menu has really been reached, so a failure here
    // ends the test.
    ASSERT_TRUE(ReachesTheMenu());
    StartLife();
    EXPECT_FALSE(Shown(gameOver_->PreDeathGO)) << "back on the death screen at once";
    ASSERT_TRUE(Shown(gameOver_->FieldGO));
    EXPECT_EQ(AdCount(), "2/4");

    WatchRevivalAd();
    WatchRevivalAd();
    ExpectAliveAgain();
    EXPECT_FLOAT_EQ(Player::Mood(), 30);
}

// Several things are owned of some kinds and one or none of others, so each list shows whether the
// best, the only or no entry comes back. The revival is due at the fourth advertisement and not
// before.
TEST_F(DeathAndRevivalTest, TheFourthAdRevivesWithSomeStrengthMoneyAndTheBestThingsOwned) {
    Reach(ItemsController::Clothes[1]);
    Reach(ItemsController::Clothes[2]);
    Reach(ItemsController::Cars[0]);
    Reach(ItemsController::Homes[2]);
    Start(ItemsController::Works[0]);
    Start(ItemsController::Works[2]);
    Start(ItemsController::WorksAdditional[1]);
    int redraws = 0;
    // Counts how often the interface is told to redraw: not during the first three advertisements,
    // and once for the whole revival rather than once per restored item.
    ItemsController::Initiated.AddListener(player_, [&redraws] { ++redraws; });

    Kill(DeathType::Health);
    ConfirmNotice();
    const int subtype = SaveManager::LoadDeathSubtype();
    for (int i = 0; i < 3; ++i) WatchRevivalAd();
    EXPECT_TRUE(Shown(gameOver_->FieldGO));
    EXPECT_EQ(redraws, 0);
    WatchRevivalAd();

    ExpectAliveAgain();
    EXPECT_EQ(SaveManager::LoadDeathSubtype(), subtype) << "the subtype stays";
    // The revival adds 30 to both stats: the lost health goes from 0 to 30 and the mood from 60 to
    // 90.
    EXPECT_FLOAT_EQ(Player::Health(), 30);
    EXPECT_FLOAT_EQ(Player::Mood(), StartMood + 30);
    // The best salaries reached, 3000 and 2000, make a bonus of 5000.
    EXPECT_EQ(Player::Money(), StartMoney + 2 * 5000);
    // The advertisements are used up, in memory and in the store, so the next revival needs four
    // new ones.
    EXPECT_EQ(AdsController::ResuscitationAds(), 0);
    EXPECT_EQ(SaveManager::LoadAdsCount(AdType::Resuscitation), 0);
    EXPECT_EQ(redraws, 1);

    EXPECT_EQ(ItemsController::CurrentCloth(), ItemsController::Clothes[2]);
    EXPECT_EQ(ItemsController::CurrentCar(), ItemsController::Cars[0]);
    EXPECT_EQ(ItemsController::CurrentHome(), ItemsController::Homes[2]);
    EXPECT_EQ(ItemsController::CurrentFood(), nullptr) << "no food was ever bought";
    EXPECT_EQ(ItemsController::CurrentWork(), ItemsController::Works[2]);
    EXPECT_EQ(ItemsController::CurrentWorkAdditional(), ItemsController::WorksAdditional[1]);
    // And the life keeps them when it is opened again.
    EXPECT_EQ(SaveManager::LoadCurrentIndex(ItemType::Cloth), 2);
    // The numbers are positions in each list, so 0 is a real choice and only -1 means none.
    EXPECT_EQ(SaveManager::LoadCurrentIndex(ItemType::Car), 0);
    EXPECT_EQ(SaveManager::LoadCurrentIndex(ItemType::Home), 2);
    EXPECT_EQ(SaveManager::LoadCurrentIndex(ItemType::Food), -1);
    EXPECT_EQ(SaveManager::LoadCurrentIndex("Work"), 2);
    EXPECT_EQ(SaveManager::LoadCurrentIndex("WorkAdditional"), 1);
}

// A premium item may rank in the middle of its list: the revival brings back
// the strongest item owned, not the one last in the list.
TEST_F(DeathAndRevivalTest, TheRevivalBringsBackTheStrongestItemOwnedNotTheLastListed) {
    Item* premium = ItemsController::Clothes.back();
    premium->isPremium = true;
    // With 1.5 the premium cloth is last in the list yet weaker than Clothes[1], so a choice made
    // by position would bring back the wrong one.
    premium->power = 1.5f;
    Reach(ItemsController::Clothes[1]);
    Reach(premium);
    Kill(DeathType::Health);
    ConfirmNotice();
    TapField("Content/PremiumOffer/Button");
    ExpectAliveAgain();
    EXPECT_EQ(ItemsController::CurrentCloth(), ItemsController::Clothes[1]);
}

// Starting from three advertisements there is no notice to confirm. Premium fills both stats to
// 100 instead of adding 30, pays five times the bonus, and leaves the counter at 3 because no
// advertisements were spent.
TEST_F(DeathAndRevivalTest, ThePremiumRevivalRestoresEverythingAtOnceAndKeepsTheCounter) {
    AdsController::ResuscitationAds(3);
    Kill(DeathType::Mood);
    TapField("Content/PremiumOffer/Button");
    ExpectAliveAgain();
    EXPECT_FLOAT_EQ(Player::Health(), 100);
    EXPECT_FLOAT_EQ(Player::Mood(), 100);
    EXPECT_EQ(Player::Money(), StartMoney + 5 * FloorBonus);
    EXPECT_EQ(AdsController::ResuscitationAds(), 3);

    // The date is noted right after the revival, and five frames later it must have moved on.
    const platform::DateTime revivedAt = Player::DateCurrent();
    FrameStepper::Step(5);
    EXPECT_GT(Player::DateCurrent(), revivedAt) << "time runs again";
}

// The first death has to be fully cleared, or the second would be ignored like any death during
// the revival screen.
TEST_F(DeathAndRevivalTest, ALifeRevivedOnceCanDieAndBeRevivedAgain) {
    Kill(DeathType::Health);
    ConfirmNotice();
    TapField("Content/PremiumOffer/Button");
    Kill(DeathType::Mood);
    ASSERT_TRUE(Shown(gameOver_->PreDeathGO)) << "the counter is 0 again, so the notice shows";
    EXPECT_EQ(gameOver_->PreDeathText->key, "Mood0");
    EXPECT_EQ(SaveManager::LoadDeathType(), DeathType::Mood);
}

// Die is called directly, since the stopped game would not bring about another death. The first
// one stands: screens, type, subtype and the stored record are all as before.
TEST_F(DeathAndRevivalTest, ADeathWhileTheRevivalScreenIsShownChangesNothing) {
    Kill(DeathType::Health);
    ConfirmNotice();
    const int subtype = SaveManager::LoadDeathSubtype();
    GameOver::Die(DeathType::Mood);
    GameOver::Die(DeathType::Age);
    EXPECT_TRUE(Shown(gameOver_->FieldGO));
    EXPECT_FALSE(Shown(gameOver_->PreDeathGO));
    EXPECT_FALSE(Shown(gameOver_->FieldDieAgeGO));
    EXPECT_EQ(GameOver::LastDeath(), DeathType::Health);
    EXPECT_EQ(SaveManager::LoadDeathType(), DeathType::Health);
    EXPECT_EQ(SaveManager::LoadDeathSubtype(), subtype);
}

// A mood of 30 shows that this is the advertisement revival, as premium would give 100, and the
// four are spent. The extra frames matter because the screen's content normally slides in one
// frame after opening.
TEST_F(DeathAndRevivalTest, ACounterAlreadyFullRevivesAtOnceWithoutShowingTheScreen) {
    AdsController::ResuscitationAds(4);
    Kill(DeathType::Mood);
    ExpectAliveAgain();
    EXPECT_FLOAT_EQ(Player::Mood(), 30);
    EXPECT_EQ(AdsController::ResuscitationAds(), 0);
    FrameStepper::Step(2);
    EXPECT_FALSE(Shown(gameOver_->FieldGO)) << "the screen does not come up afterwards";
}

// The counter is full on purpose: for another death this would revive at once. Here UpdateAdsCount
// must neither clear the death nor spend the four advertisements.
TEST_F(DeathAndRevivalTest, ADeathByAgeShowsTheOldFaceAndOffersNoRevival) {
    AdsController::ResuscitationAds(4);
    Kill(DeathType::Age);
    EXPECT_TRUE(clock_->IsGameOver());
    EXPECT_EQ(SaveManager::LoadDeathType(), DeathType::Age);
    ASSERT_TRUE(Shown(gameOver_->FieldDieAgeGO));
    EXPECT_FALSE(Shown(gameOver_->PreDeathGO));
    EXPECT_FALSE(Shown(gameOver_->FieldGO));
    // Checked first, so that the comparison after it cannot pass with two empty sprites.
    EXPECT_FALSE(Player::GetHeadBad().empty());
    EXPECT_EQ(gameOver_->HeadImage->sprite, Player::GetHeadBad());

    GameOver::UpdateAdsCount();
    FrameStepper::Step(2);
    EXPECT_EQ(GameOver::LastDeath(), DeathType::Age) << "a full counter cannot undo old age";
    EXPECT_EQ(AdsController::ResuscitationAds(), 4);
    EXPECT_TRUE(clock_->IsGameOver());
}

TEST_F(DeathAndRevivalTest, TheAdButtonAsksForARevivalAdvertisement) {
    Kill(DeathType::Health);
    ConfirmNotice();
    // Starting from None proves that the value seen afterwards was set by this tap.
    ASSERT_EQ(AdsController::adTypeBuffer, AdType::None);
    WatchRevivalAd();
    EXPECT_EQ(AdsController::adTypeBuffer, AdType::Resuscitation);
    EXPECT_EQ(AdsController::ResuscitationAds(), 1);
}

// Names the death, the screen it leads to, the button to press there, and whether the life may
// still be revived afterwards.
struct LeaveCase {
    DeathType death;
    std::string screen;
    std::string button;
    bool revivableAfter;
};

void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.screen << "/" << c.button; }

class LeaveTest : public DeathAndRevivalTest, public testing::WithParamInterface<LeaveCase> {};

// Each way out reaches the menu and keeps the recorded death; what differs is whether the life
// stays open for revival.
TEST_P(LeaveTest, LeavingForTheMenuClosesTheLifeUnlessItIsForLater) {
    const LeaveCase& c = GetParam();
    Kill(c.death);
    // The notice shows up for health and mood but not for age, so it is confirmed only when
    // present.
    if (Shown(gameOver_->PreDeathGO)) ConfirmNotice();
    if (c.screen == "Field") {
        TapField(c.button);
    } else {
        TapOn(gameOver_->FieldDieAgeGO.Get(), c.button);
    }
    EXPECT_TRUE(ReachesTheMenu());
    // The slot is named explicitly, because the life has been left by now and is read as the menu
    // would list it.
    EXPECT_EQ(SaveManager::LoadRevivalable(0), c.revivableAfter);
    EXPECT_EQ(SaveManager::LoadDeathType(0), c.death) << "leaving keeps how the life ended";
}

// GoMenuSafe is the one button that keeps the life revivable. The plain exit and the epitaph close
// it, and after a death by age both buttons do.
INSTANTIATE_TEST_SUITE_P(
    Buttons, LeaveTest,
    testing::Values(LeaveCase{DeathType::Health, "Field", "Content/Exits/GoMenu", false},
                    LeaveCase{DeathType::Health, "Field", "Content/Exits/OpenEpitaph", false},
                    LeaveCase{DeathType::Mood, "Field", "Content/Exits/GoMenuSafe", true},
                    LeaveCase{DeathType::Age, "DieAge", "GoMenu", false},
                    LeaveCase{DeathType::Age, "DieAge", "OpenEpitaph", false}));
