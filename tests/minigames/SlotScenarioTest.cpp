/*
 * Plays the slot machine in the real game scene, mostly by taps and whole frames, and follows the
 * money, the bonus spins and the stake noted in the store. A spin takes the stake at once and
 * notes it; the end of the spin pays any win and clears the note. A note left by an unfinished
 * spin is paid back to the life. Tests that need stored values write them before OpenLife, which
 * loads the scene, while the outcome is fixed after it, when the machine exists.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "advertising/AdsController.h"
#include "core/TimeController.h"
#include "minigames/CasinoFixture.h"
#include "minigames/Roulette.h"
#include "phone/MessageController.h"
#include "platform/input/Input.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screen/BackController.h"
#include "shell/LocalizationController.h"
#include "support/Hand.h"

using testsupport::CasinoFixture;
using testsupport::Hand;

namespace {

class SlotScenarioTest : public CasinoFixture {
protected:
    // One variant only, so the spin's outcome is known.
    static void OnlyOutcome(int type, bool is7) { Machine().Results = {{"only", type, is7, 1, {}}}; }

    static void OpenMachine() {
        // Goes through the life page's own button, which is there only from the age of 21.
        // OpenLife's default day makes the life 26.
        Tap(LifePage + "Slots");
        ASSERT_TRUE(Machine().isActive());
    }

    std::int64_t Money() const { return Player::Money(); }
};

TEST_F(SlotScenarioTest, AJackpotTakesTheStakeOnceAndPaysOnce) {
    OpenLife(1000);
    OpenMachine();
    OnlyOutcome(4, true);
    const int stake = Machine().bet;
    ASSERT_EQ(stake, 10) << "no salary yet";
    Tap(Slot + "Spin");
    EXPECT_EQ(Money(), 1000 - stake) << "taken at the start";
    Hand::TapOver(Slot + "Spin");
    EXPECT_EQ(Money(), 1000 - stake) << "a second press during the spin does nothing";
    // Waits 20 seconds of game time at most, so a spin that never ends fails the checks below
    // instead of hanging the run.
    for (int i = 0; i < 20 * 60 && Machine().isSlotActive; ++i) Frames(1);

    EXPECT_EQ(Machine().ShownSymbols(), (std::array<int, 4>{0, 0, 0, 0}));
    // The win is 60 for a stake of 10, which leaves 1000 - 10 + 60 = 1050. A second payout would
    // make it 1110.
    EXPECT_EQ(Money(), 1000 - stake + 60);
    EXPECT_EQ(SlotController::SlotSumValue(), 60);
    EXPECT_EQ(Machine().SlotWin.Shown(), 60);
    EXPECT_EQ(SaveManager::LoadSlotSum(), 60);
    EXPECT_EQ(SaveManager::LoadCasinoStake("Slot"), 0) << "the spin is settled";
    EXPECT_GT(Machine().CoinCount(), 0) << "a shower of fifty coins";
    Frames(7 * 60);
    EXPECT_EQ(Machine().CoinCount(), 0) << "the coins are gone after their stay";
}

TEST_F(SlotScenarioTest, ALossPaysNothingAndTheReelsShowNoMatch) {
    OpenLife(1000);
    OpenMachine();
    OnlyOutcome(0, false);
    SpinSlot();
    const auto shown = Machine().ShownSymbols();
    // Four symbols still make a set of four, so no two of them are alike.
    EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), 4u);
    EXPECT_EQ(Money(), 990);
    EXPECT_EQ(Machine().lastPayout, 0);
    EXPECT_EQ(Machine().CoinCount(), 0);
}

TEST_F(SlotScenarioTest, BonusSpinsAreUsedUpByLosingSpinsToo) {
    SaveManager::SaveSlotBonus(2);
    OpenLife(1000);
    OpenMachine();
    EXPECT_EQ(Machine().SlotBonus.Shown(), 2);
    OnlyOutcome(0, false);
    SpinSlot();
    SpinSlot();
    EXPECT_EQ(SlotController::SlotBonusValue(), 0);
    EXPECT_EQ(SaveManager::LoadSlotBonus(), 0);
    OnlyOutcome(2, false);
    SpinSlot();
    EXPECT_EQ(Machine().lastPayout, 12) << "no bonus left: 10 × 1.2";
    // Bonus spins cost their stake too: three stakes of 10 go out and 12 comes back, which leaves
    // 982.
    EXPECT_EQ(Money(), 1000 - 30 + 12);
}

// Each table opens over the screen as a sub-tab does: a bubble hanging over
// the reels or the wheel goes.
TEST_F(SlotScenarioTest, OpeningEitherTableClosesTheMessage) {
    OpenLife(1000);
    Frames(180);  // the start's own messages have come
    MessageController* messages = MessageController::Instance();
    for (const std::function<void()>& open : std::vector<std::function<void()>>{
             [] { Machine().Show(); }, [] { Roulette::Instance()->Show(); }}) {
        messages->ShowMessage("Noodles again", false);
        Frames(30);
        ASSERT_TRUE(messages->isActive());
        open();
        Frames(60);
        EXPECT_FALSE(messages->isActive()) << messages->MessageText->text;
        // Both are closed whichever was opened, so the next round starts over a bare screen.
        Machine().Close();
        Roulette::Instance()->Close();
    }
}

TEST_F(SlotScenarioTest, OpeningAgainLeavesOneLampChase) {
    OpenLife(1000);
    // Show is repeated without a Close in between, which must not start a second chase beside the
    // first.
    for (int i = 0; i < 3; ++i) Machine().Show();
    const int from = Machine().lampN;
    const int lamps = static_cast<int>(Machine().Lamps.size());
    // The time of ten lamp steps, turned into frames at 60 a second.
    Frames(static_cast<int>(std::lround(10 * Machine().lampDelay * 60)));
    // The lamp index wraps around, so the lamp count is added to keep the difference from going
    // negative: with 12 lamps, going from 8 to 6 gives (6 - 8 + 12) % 12 = 10 steps.
    const int steps = (Machine().lampN - from + lamps) % lamps;
    EXPECT_NEAR(steps, 10, 1) << "one step a lamp delay, not three";
    int lit = 0;
    for (const auto& lamp : Machine().Lamps) lit += lamp->color == Machine().lampOn ? 1 : 0;
    EXPECT_EQ(lit, 1);
}

TEST_F(SlotScenarioTest, AStakeAboveTheMoneyStartsNothing) {
    // One less than the stake of 10 that a life without a salary plays for.
    OpenLife(9);
    OpenMachine();
    Tap(Slot + "Spin");
    EXPECT_FALSE(Machine().isSlotActive);
    EXPECT_EQ(Money(), 9);
}

TEST_F(SlotScenarioTest, TheBonusButtonAsksForAnAdvertisementWhoseRewardIsTenSpins) {
    ads_.emplace();
    OpenLife(1000);
    OpenMachine();
    Hand::WatchAd("#" + Slot + "Bonus");
    EXPECT_EQ(AdsController::adTypeBuffer, AdType::Slot);
    EXPECT_EQ(SlotController::SlotBonusValue(), 10);
    // The reward is in the store as well as in the running game, so it does not depend on a later
    // save.
    EXPECT_EQ(SaveManager::LoadSlotBonus(), 10);
    EXPECT_EQ(Machine().SlotBonus.Shown(), 10);
}

TEST_F(SlotScenarioTest, TheBackKeyClosesTheHelpThenTheMachineButNotWhileItSpins) {
    OpenLife(1000);
    OpenMachine();
    Tap(Slot + "Help");
    ASSERT_TRUE(Machine().isActive2());
    BackController::DoBack();
    EXPECT_FALSE(Machine().isActive2());
    EXPECT_TRUE(Machine().isActive());
    Tap(Slot + "Spin");
    // The key goes through the input and a frame here, unlike the direct DoBack calls, so the
    // ignoring is checked along the way a real press takes.
    platform::Input::PressBack();
    Frames(1);
    EXPECT_TRUE(Machine().isActive()) << "the key is ignored while the reels run";
    for (int i = 0; i < 20 * 60 && Machine().isSlotActive; ++i) Frames(1);
    BackController::DoBack();
    EXPECT_FALSE(Machine().isActive());
}

TEST_F(SlotScenarioTest, NoSpinWhileTheRouletteSpinsOrTheLifeIsOver) {
    OpenLife(1000);
    // The flag is set by hand and StartSlot called directly, so no button state can be what stops
    // the spin. It is cleared again before the life is ended, which leaves each refusal a single
    // cause.
    Wheel().isRouletting = true;
    Machine().bet = 10;
    Machine().StartSlot(-1);
    EXPECT_FALSE(Machine().isSlotActive);
    Wheel().isRouletting = false;
    TimeController::SetGameOver(true);
    Machine().StartSlot(-1);
    EXPECT_FALSE(Machine().isSlotActive);
    EXPECT_EQ(Money(), 1000);
}

// The age gate: born 1 January 2000, the machine opens at 21.
TEST_F(SlotScenarioTest, TheOpenButtonSwitchesOnOnTheDayTheAgeIsReached) {
    // Noon on the day before the 21st birthday.
    OpenLife(1000, platform::DateTime(2020, 12, 31, 12, 0));
    EXPECT_FALSE(Shown(LifePage + "Slots"));
    ASSERT_TRUE(Shown(LifePage + "SlotsLocked"));
    Tap(LifePage + "SlotsLocked");
    EXPECT_FALSE(Machine().isActive());
    EXPECT_TRUE(MessageController::Instance()->isActive());
    EXPECT_EQ(MessageController::Instance()->MessageText->text, LocalizationController::GetText("Slot age"));

    // The date moves on with the frames, so the button has to change in the open scene, without a
    // reload. The limit of 600 frames is ten seconds.
    for (int i = 0; i < 600 && Player::DateCurrent().Year() < 2021; ++i) Frames(1);
    ASSERT_EQ(Player::DateCurrent().Year(), 2021);
    EXPECT_TRUE(Shown(LifePage + "Slots"));
    EXPECT_FALSE(Shown(LifePage + "SlotsLocked"));
}

// A spin cut off by a kill: the stake was taken and noted in the store, the
// payout never came. Reopening the life gives the stake back, once.
TEST_F(SlotScenarioTest, ASpinCutOffByAKillIsUndoneWhenTheLifeIsOpened) {
    SaveManager::SaveCasinoStake("Slot", 70);
    // The money as the cut-off spin left it: 930 and the noted 70 make up the 1000 from before.
    OpenLife(930);
    EXPECT_EQ(Money(), 1000);
    EXPECT_EQ(SaveManager::LoadPlayerMoney(), 1000);
    EXPECT_EQ(SaveManager::LoadCasinoStake("Slot"), 0);
    // The first opening must have cleared the note: were it still there, this one would raise the
    // money to 1070.
    platform::SceneManager::LoadScene("Game");
    Frames(3);
    EXPECT_EQ(Money(), 1000) << "given back once";
}

TEST_F(SlotScenarioTest, LeavingTheSceneMidSpinGivesTheStakeBack) {
    OpenLife(1000);
    OpenMachine();
    Tap(Slot + "Spin");
    // The lowered amount is in the store already during the spin, so leaving has to add the stake
    // of 10 to the stored money as well.
    ASSERT_EQ(SaveManager::LoadPlayerMoney(), 990);
    platform::SceneManager::LoadScene("Menu");
    Frames(3);
    EXPECT_EQ(SaveManager::LoadPlayerMoney(), 1000);
    EXPECT_EQ(SaveManager::LoadCasinoStake("Slot"), 0);
}

TEST_F(SlotScenarioTest, AStoredStakeOutOfRangeIsIgnored) {
    // Giving back a stake of -5 would take money away and leave 495. A negative number of bonus
    // spins counts as none.
    SaveManager::SaveCasinoStake("Slot", -5);
    SaveManager::SaveSlotBonus(-3);
    OpenLife(500);
    EXPECT_EQ(Money(), 500);
    EXPECT_EQ(SlotController::SlotBonusValue(), 0);
}

}  // namespace
