/*
 * Plays roulette in the real game scene by tapping chips, cells and the start button, and checks
 * the money, the saved values and the state of the table. A test opens a life, then the table,
 * chooses a chip and a cell and spins until isRouletting ends. Covering fixes a cell's outcome
 * beforehand, so a win or a loss does not hang on the pocket drawn. It changes the loaded scene
 * and so has to come after OpenLife.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "minigames/CasinoFixture.h"
#include "minigames/Chip.h"
#include "minigames/RouletteCell.h"
#include "phone/MessageController.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screen/BackController.h"
#include "shell/LocalizationController.h"
#include "support/Hand.h"

using testsupport::CasinoFixture;
using testsupport::Hand;

namespace {

// The first tier's chips: 10, 20, 50, 100, 200; "Red" pays twice the stake.
class RouletteScenarioTest : public CasinoFixture {
protected:
    static void OpenTable() {
        Tap(LifePage + "RouletteOpen");
        ASSERT_TRUE(Wheel().isActive());
    }

    // Makes a cell win or lose whatever pocket comes up.
    static void Covering(const std::string& cell, bool everything) {
        // The full list runs from 0 to Pockets - 1, so zero counts too, while an empty list
        // matches no pocket. Nothing but numbers changes, so the cell keeps its pay rate.
        std::vector<int> all(RouletteWheel::Pockets);
        std::iota(all.begin(), all.end(), 0);
        Find(Table + cell)->GetComponent<RouletteCell>()->numbers = everything ? all : std::vector<int>{};
    }

    static std::string Text(const std::string& path) {
        return Find(path)->GetComponent<platform::Text>()->text;
    }
};

TEST_F(RouletteScenarioTest, AWinPaysTheStakeTimesTheCellAndAFifth) {
    OpenLife(1000);
    OpenTable();
    Covering("Red", true);
    // Chips are numbered from 0, so Chip3 is the 100 of the first tier.
    Tap(Table + "Chips/Chip3");
    Tap(Table + "Red");
    EXPECT_TRUE(Interactable(Table + "Start"));
    Tap(Table + "Start");
    EXPECT_EQ(Player::Money(), 900) << "the stake is taken at the start";
    EXPECT_FALSE(Interactable(Table + "Start"));
    // At most ten seconds of frames, so a spin that never ends fails the checks below and does not
    // hang the test.
    for (int i = 0; i < 10 * 60 && Wheel().isRouletting; ++i) Frames(1);

    // The stake of 100 times 2 is 200, and a fifth on top makes 240, so 1000 - 100 + 240 leaves
    // 1140.
    EXPECT_EQ(Player::Money(), 900 + 240);
    EXPECT_EQ(Wheel().lastPayout, 240);
    EXPECT_EQ(Roulette::RouletteSumValue(), 240);
    EXPECT_EQ(SaveManager::LoadRouletteSum(), 240);
    // With the spin paid out, no stake may stay on record.
    EXPECT_EQ(SaveManager::LoadCasinoStake("Roulette"), 0);
    EXPECT_EQ(Text(Table + "LastWin/Value"), "240");
    EXPECT_FALSE(Wheel().currentChip) << "chip and cell are cleared after the spin";
    EXPECT_FALSE(Wheel().currentCell);
}

TEST_F(RouletteScenarioTest, ALossPaysNothing) {
    OpenLife(1000);
    OpenTable();
    Covering("Black", false);
    SpinRoulette(0, "Black");
    EXPECT_EQ(Player::Money(), 990);
    EXPECT_EQ(Wheel().lastPayout, 0);
    // A pocket was drawn even though nothing was paid.
    EXPECT_GE(Wheel().lastNumber, 0);
}

TEST_F(RouletteScenarioTest, ThreeBonusSpinsAreUsedUpByThreeLosingSpins) {
    // Stored before the life is opened, so that the scene finds the three spins when it loads.
    SaveManager::SaveRouletteBonus(3);
    OpenLife(1000);
    OpenTable();
    EXPECT_EQ(Text(Table + "Bonus/Value"), "3");
    Covering("Odd", false);
    for (int i = 0; i < 3; ++i) SpinRoulette(1, "Odd");
    EXPECT_EQ(Roulette::RouletteBonusValue(), 0);
    EXPECT_EQ(Text(Table + "Bonus/Value"), "") << "no count shown at zero";
    // A bonus spin still costs its stake: three times the 20 of Chip1 leaves 940.
    EXPECT_EQ(Player::Money(), 1000 - 3 * 20);
    EXPECT_EQ(Roulette::RouletteSumValue(), 0);
}

TEST_F(RouletteScenarioTest, AStakeAboveTheMoneyLeavesTheStartButtonOff) {
    // 15 lies between the two smallest chips: Chip0 at 10 can be paid, Chip1 at 20 cannot.
    OpenLife(15);
    OpenTable();
    Tap(Table + "Chips/Chip1");
    Tap(Table + "Even");
    EXPECT_FALSE(Interactable(Table + "Start")) << "20 is more than 15";
    Hand::TapOver(Table + "Start");
    EXPECT_FALSE(Wheel().isRouletting);
    Tap(Table + "Chips/Chip0");
    EXPECT_TRUE(Interactable(Table + "Start")) << "the cell stays, the new stake fits";
    EXPECT_EQ(Find(Table + "Even/Marker/Value")->GetComponent<platform::Text>()->text, "10");
}

TEST_F(RouletteScenarioTest, TheHintsPulseTheChipsThenTheCellsUntilBothAreChosen) {
    OpenLife(1000);
    OpenTable();
    const auto chipAlpha = [](int i) { return Wheel().Chips[i]->image->color.a; };
    // maxTChips is in seconds and a frame lasts a sixtieth of one, so this runs for about the
    // length of one pulse.
    Frames(static_cast<int>(Wheel().maxTChips * 60));
    EXPECT_LT(chipAlpha(0), 1) << "the first chip dims";
    EXPECT_FLOAT_EQ(chipAlpha(1), 1) << "one chip at a time";
    Tap(Table + "Chips/Chip1");
    // Choosing a chip ends the chip hints and brings all five back to full alpha before the cells
    // take over.
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(chipAlpha(i), 1);
    Frames(static_cast<int>(Wheel().maxTCells * 60));
    // The queue holds indices into RouletteCells, so the first cell to glow need not be the first
    // in the list.
    const int first = Wheel().RouletteCellQueue[0];
    EXPECT_GT(Wheel().RouletteCells[first]->glow->color.a, 0) << "the first cell of the queue glows";
    Tap(Table + "Odd");
    Frames(2);
    for (const auto& cell : Wheel().RouletteCells) EXPECT_FLOAT_EQ(cell->glow->color.a, 0);
}

TEST_F(RouletteScenarioTest, TappingTheChosenCellOrChipAgainUnchoosesIt) {
    OpenLife(1000);
    OpenTable();
    Tap(Table + "Chips/Chip2");
    Tap(Table + "High");
    ASSERT_TRUE(Wheel().currentCell);
    Tap(Table + "High");
    EXPECT_FALSE(Wheel().currentCell);
    EXPECT_FALSE(Interactable(Table + "Start"));
    Tap(Table + "High");
    // Taking the chip away also clears the cell and the bet, whereas taking the cell away above
    // left the chip chosen.
    Tap(Table + "Chips/Chip2");
    EXPECT_FALSE(Wheel().currentChip);
    EXPECT_FALSE(Wheel().currentCell);
    EXPECT_EQ(Wheel().bet, 0);
}

TEST_F(RouletteScenarioTest, TheBackKeyWaitsForTheSpinThenClosesTheTable) {
    OpenLife(1000);
    OpenTable();
    Tap(Table + "Chips/Chip0");
    Tap(Table + "Zero");
    Tap(Table + "Start");
    // During a spin the back key must not close the table; the same call does so once the spin is
    // over.
    BackController::DoBack();
    EXPECT_TRUE(Wheel().isActive());
    for (int i = 0; i < 10 * 60 && Wheel().isRouletting; ++i) Frames(1);
    BackController::DoBack();
    EXPECT_FALSE(Wheel().isActive());
}

TEST_F(RouletteScenarioTest, TheOpenButtonSwitchesOnOnTheDayTheAgeIsReached) {
    // Born on 1 January 2000, the player is 19 on this day and turns 20 on the next.
    OpenLife(1000, platform::DateTime(2019, 12, 31, 12, 0));
    ASSERT_TRUE(Shown(LifePage + "RouletteOpenLocked"));
    Tap(LifePage + "RouletteOpenLocked");
    EXPECT_FALSE(Wheel().isActive());
    EXPECT_EQ(MessageController::Instance()->MessageText->text, LocalizationController::GetText("Roulette age"));
    // The game's own clock brings the birthday as frames run; the limit of 600 keeps a stopped
    // clock from looping forever.
    for (int i = 0; i < 600 && Player::DateCurrent().Year() < 2020; ++i) Frames(1);
    EXPECT_TRUE(Shown(LifePage + "RouletteOpen"));
    EXPECT_FALSE(Shown(LifePage + "RouletteOpenLocked"));
}

TEST_F(RouletteScenarioTest, ASeededSpinLandsOnTheSamePocketAtTheSameFrameTime) {
    int first = -1;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        OpenLife(1000);
        // The wheel's angle is set to the same start for both runs, since the seed alone would not
        // fix where it comes to rest.
        Wheel().wheel.wheelAngle = 0;
        OpenTable();
        // Seeded right before the spin, so that numbers drawn while the scene loads or the table
        // opens cannot shift the sequence.
        platform::Random::Seed(99);
        SpinRoulette(0, "Zero");
        // The first run only records its pocket; the comparison below gains its meaning in the
        // second.
        if (run == 0) first = Wheel().lastNumber;
        EXPECT_EQ(Wheel().lastNumber, first);
        EXPECT_EQ(Wheel().lastNumber, RouletteWheel::GetNumber(Wheel().wheel.Relative()))
            << "the pocket is where the ball lies";
    }
}

TEST_F(RouletteScenarioTest, LeavingTheSceneMidSpinGivesTheStakeBack) {
    OpenLife(1000);
    OpenTable();
    Tap(Table + "Chips/Chip4");
    Tap(Table + "Low");
    Tap(Table + "Start");
    // Chip4 is 200, and the saved money is already down to 800 while the wheel still turns.
    ASSERT_EQ(SaveManager::LoadPlayerMoney(), 800);
    platform::SceneManager::LoadScene("Menu");
    Frames(3);
    // The spin never paid out, so leaving must bring the saved money back to the full 1000.
    EXPECT_EQ(SaveManager::LoadPlayerMoney(), 1000);
}

}  // namespace
