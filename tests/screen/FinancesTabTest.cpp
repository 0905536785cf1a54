/*
 * Checks the tab that lists what the player earns and pays each month. A test puts items, studies
 * and works into the current slots of ItemsController, has the tab filled by InitiateFinances, by
 * Show or by the month event, and then reads the labels, their colours and which lines are shown.
 * Costs appear with a minus, earnings with a plus, and the total adds them up. The slots are
 * static, so they must be set before the tab is filled.
 */
#include <gtest/gtest.h>

#include "core/TimeController.h"
#include "economy/DebuffManager.h"
#include "economy/Item.h"
#include "economy/Study.h"
#include "economy/Work.h"
#include "platform/widgets/Text.h"
#include "scenes/FinancesTabBuilder.h"
#include "screen/FinancesTab.h"
#include "screen/WorkRowsFixture.h"
#include "support/FrameStepper.h"
#include "platform/events/OwnedEvent.h"

using testsupport::FrameStepper;

namespace {

// The tab over the small catalogue; names read "<key> text".
class FinancesTabTest : public testsupport::WorkRowsFixture {
protected:
    // The base goes first because the canvas the tab is built on and the controller changed here
    // come from it.
    void SetUp() override {
        WorkRowsFixture::SetUp();
        tab_ = FinancesTabBuilder::Build(canvas_);
        controller_->needActions = false;
    }

    static std::string Value(const platform::Weak<platform::Text>& label) { return label->text; }
    static bool Shown(const platform::Weak<platform::GameObject>& line) {
        return line->ActiveSelf();
    }

    FinancesTab* tab_ = nullptr;
};

TEST_F(FinancesTabTest, EachFlowHasItsLineAndTheTotalSumsThem) {
    Item* home = AddItem(ItemsController::Homes, ItemType::Home, 1, 0, 500);
    // The home's name key is given a text, because the label on its line is compared with that
    // text below.
    texts_.emplace(std::vector<std::string>{"month", home->nameKey()});
    Study* study = AddStudy(4);
    study->costMonth = 200;
    // One month into the course it is still unfinished, so its fee counts.
    study->exp = 1;
    Main(3)->salary = 1000;
    ItemsController::CurrentHome(home);
    ItemsController::CurrentStudy2(study);
    ItemsController::CurrentWork(Main(3));
    tab_->InitiateFinances();

    EXPECT_TRUE(Shown(tab_->HomeGO));
    EXPECT_EQ(Value(tab_->HomeValueText), "-500");
    EXPECT_EQ(Value(tab_->HomeText), testsupport::ScopedTexts::TextOf(home->nameKey()));
    // The course sits in the second slot, so the line of the first stays hidden.
    EXPECT_FALSE(Shown(tab_->Study1GO));
    EXPECT_TRUE(Shown(tab_->Study2GO));
    EXPECT_EQ(Value(tab_->Study2ValueText), "-200");
    EXPECT_EQ(Value(tab_->WorkValueText), "+1000");
    EXPECT_FALSE(Shown(tab_->WorkAdditionalGO));
    EXPECT_FALSE(Shown(tab_->ClothGO));
    // The salary less both costs: 1000 - 500 - 200 = 300, with a plus because it is a gain.
    EXPECT_EQ(Value(tab_->ResultValueText), "+300");
}

TEST_F(FinancesTabTest, TheBoostDoublesTheSideWorkAloneWhenBothAreHeld) {
    // The boost doubles one work only. With both held the side work gets it, 300 * 2 = 600, and
    // the main one stays at 1000 in white, which totals 1600.
    StartWorkTime();
    Main(3)->salary = 1000;
    sideS1_->salary = 300;
    ItemsController::CurrentWork(Main(3));
    ItemsController::CurrentWorkAdditional(sideS1_);
    tab_->InitiateFinances();

    const platform::Color buffed = DebuffManager::Instance()->ColorBaffed;
    EXPECT_EQ(Value(tab_->WorkValueText), "+1000");
    EXPECT_EQ(tab_->WorkValueText->color, platform::Color::White());
    EXPECT_EQ(Value(tab_->WorkAdditionalValueText), "+600");
    EXPECT_EQ(tab_->WorkAdditionalValueText->color, buffed);
    EXPECT_EQ(Value(tab_->ResultValueText), "+1600");

    // With the side work gone the boost passes to the main one, 1000 * 2 = 2000, and so does the
    // colour. The tab is filled again before its labels are read.
    ItemsController::CurrentWorkAdditional(nullptr);
    tab_->InitiateFinances();
    EXPECT_EQ(Value(tab_->WorkValueText), "+2000") << "alone, the main work is doubled";
    EXPECT_EQ(tab_->WorkValueText->color, buffed);
}

TEST_F(FinancesTabTest, AFinishedCourseAndAFreeItemAreListedAsTheyCost) {
    Study* done = AddStudy(3);
    done->costMonth = 200;
    // This makes the course complete, so it loses its line and its 200 stays out of the total.
    done->exp = 3;
    Item* cat = AddItem(ItemsController::Cats, ItemType::Cat, 1, 0, 0);
    Item* car = AddItem(ItemsController::Cars, ItemType::Car, 1, 0, 900);
    ItemsController::CurrentStudy1(done);
    ItemsController::CurrentCat(cat);
    ItemsController::CurrentCar(car);
    tab_->InitiateFinances();

    EXPECT_FALSE(Shown(tab_->Study1GO)) << "a completed course costs nothing more";
    // A kept cat is listed even when it costs nothing, so the zero still carries the minus of a
    // cost. The total is 0 - 900 = -900.
    EXPECT_EQ(Value(tab_->CatValueText), "-0");
    EXPECT_EQ(Value(tab_->ResultValueText), "-900") << "a loss carries no plus";
}

TEST_F(FinancesTabTest, NothingToPayOrEarnTotalsZero) {
    tab_->InitiateFinances();
    // Zero carries no sign at all, unlike a gain with its plus or a loss with its minus.
    EXPECT_EQ(Value(tab_->ResultValueText), "0");
}

TEST_F(FinancesTabTest, OpeningFillsTheTabOffScreenAndSlidesItInNextFrame) {
    Main(3)->salary = 700;
    ItemsController::CurrentWork(Main(3));
    EXPECT_FALSE(tab_->isActive());
    tab_->Show();
    EXPECT_TRUE(tab_->isActive());
    EXPECT_EQ(Value(tab_->WorkValueText), "+700");
    // Show fills the labels and counts as active at once, while the content still stands at
    // HiddenX. The step below brings it to 0; Close puts it back without needing a step.
    EXPECT_FLOAT_EQ(tab_->ContentRT->Transform().anchoredPosition.x, FinancesTab::HiddenX);
    FrameStepper::Step(1);
    EXPECT_FLOAT_EQ(tab_->ContentRT->Transform().anchoredPosition.x, 0);

    tab_->Close();
    EXPECT_FALSE(tab_->isActive());
    EXPECT_FLOAT_EQ(tab_->ContentRT->Transform().anchoredPosition.x, FinancesTab::HiddenX);
}

TEST_F(FinancesTabTest, ANewMonthRefillsTheLines) {
    Main(3)->salary = 700;
    ItemsController::CurrentWork(Main(3));
    tab_->InitiateFinances();
    Main(3)->salary = 900;
    // Changing the salary is followed only by the month event, so the new 900 can reach the label
    // just through the tab's own listening. The tab was never shown here.
    platform::RaiseAsOwner::Raise(TimeController::MonthChanged);
    EXPECT_EQ(Value(tab_->WorkValueText), "+900");
}

TEST_F(FinancesTabTest, ShownLinesStackWithoutGaps) {
    Item* home = AddItem(ItemsController::Homes, ItemType::Home, 1, 0, 500);
    Item* food = AddItem(ItemsController::Foods, ItemType::Food, 1, 0, 100);
    ItemsController::CurrentHome(home);
    ItemsController::CurrentFood(food);
    tab_->InitiateFinances();
    const float homeTop = tab_->HomeGO->Transform().anchoredPosition.y;
    const float foodTop = tab_->FoodGO->Transform().anchoredPosition.y;
    EXPECT_FLOAT_EQ(homeTop, 0) << "the first shown line starts the list";
    EXPECT_GT(foodTop, homeTop);
    // Positions grow downwards. Lines that touch lie one height apart, so a distance of two
    // heights or more would mean that a hidden line between them still takes up room.
    EXPECT_LT(foodTop - homeTop, 2 * tab_->HomeGO->Transform().sizeDelta.y);
}

}  // namespace
