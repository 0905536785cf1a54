/*
 * Checks what one month does to a life: salaries, experience, bills, courses, family, pets and the
 * reminder to find work. Most tests set up catalogue entries and current choices, fix the player's
 * money, call ItemsController::MonthTick and read the results; the last one reaches the tick
 * through the MonthChanged event. The order inside the tick matters throughout: salary comes in
 * before the bill is judged, and a work is paid before its requirements can end it. A separate
 * group checks the figures behind the tick and the bonus, such as MaxSumSalary and CostMonth,
 * without any month passing.
 */
#include <gtest/gtest.h>

#include "core/TimeController.h"
#include "economy/ChoicesFixture.h"
#include "economy/Item.h"
#include "economy/Study.h"
#include "economy/Work.h"
#include "platform/events/OwnedEvent.h"

namespace {

using platform::DateTime;
using testsupport::ChoicesFixture;

class MonthTickTest : public ChoicesFixture {
protected:
    // The boost is defined by its expiry: one hour ahead of Now makes it active, while MinValue()
    // is long past.
    void WorkTime(bool active) {
        Player::WorkTimeExpirationDate(active ? Now.AddHours(1) : DateTime::MinValue());
    }
};

// Salaries and experience.

TEST_F(MonthTickTest, TheWorkTimeBoostDoublesTheMainSalaryOnlyWithoutASideWork) {
    // The boost goes to the side work when there is one. With salaries of 1000 and 300, the boost
    // alone pays 2000, the boost with a side work pays 1000 + 2 * 300 = 1600, and a side work
    // without the boost pays 1300.
    Main(3)->salary = 1000;
    sideS1_->salary = 300;
    struct Case {
        bool boost;
        bool side;
        std::int64_t paid;
    };
    const Case cases[] = {
        {false, false, 1000}, {true, false, 2000}, {true, true, 1000 + 600}, {false, true, 1300},
    };
    for (const Case& c : cases) {
        // The loop variable is a reference into the array, so the subtraction gives the case's
        // index for the failure message. A copy would break it.
        SCOPED_TRACE(&c - cases);
        WorkTime(c.boost);
        ItemsController::SetWork(Main(3), false);
        ItemsController::CurrentWorkAdditional(c.side ? sideS1_ : nullptr);
        // Money is reset for each case, so the amount read after the tick is that month's pay
        // alone.
        Player::Money(0);
        ItemsController::MonthTick();
        EXPECT_EQ(Money(), c.paid);
    }
}

// Taking a work starts its count at 0, and each tick adds one to the main and the side work alike.
// The key is set before the work is taken, so that the record is named "WorkClerk".
TEST_F(MonthTickTest, EveryMonthWorkedIsCountedAndSaved) {
    Main(3)->key = "Clerk";
    ItemsController::SetWork(Main(3), true);
    ItemsController::SetWork(sideS1_, true);
    ItemsController::MonthTick();
    ItemsController::MonthTick();
    EXPECT_EQ(Main(3)->exp, 2);
    EXPECT_EQ(sideS1_->exp, 2);
    EXPECT_EQ(SaveManager::LoadExperience("WorkClerk"), 2);
}

// The required home exists but is never chosen, so the work can be taken here and fails only at
// the tick. Pay and experience come first, then the loss.
TEST_F(MonthTickTest, AWorkWhoseRequirementFailsIsPaidThenLost) {
    Item* home = AddItem(ItemsController::Homes, ItemType::Home, 1);
    Main(3)->salary = 800;
    Needs(Main(3), home);
    ItemsController::SetWork(Main(3), true);
    // Counting starts after the work was taken, so the single change is the loss itself.
    const int& changed = Count(ItemsController::WorkChanged);
    ItemsController::MonthTick();
    EXPECT_EQ(Money(), 800) << "the month worked is still paid";
    EXPECT_EQ(Main(3)->exp, 1);
    EXPECT_EQ(ItemsController::CurrentWork(), nullptr);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Shown(), "") << "the warning came when the item changed";
}

// The bill and bankruptcy.

TEST_F(MonthTickTest, TheSalaryPaysTheBillOfTheSameMonth) {
    // The last three arguments are power, price and monthly cost. The player starts with no money,
    // so the 600 can only come out of the 1000 just earned, leaving 400.
    Item* home = AddItem(ItemsController::Homes, ItemType::Home, 1, 0, 600);
    Main(3)->salary = 1000;
    ItemsController::SetWork(Main(3), false);
    ItemsController::SetItem(home, false);
    EXPECT_EQ(ItemsController::MonthBill(), 600);
    ItemsController::MonthTick();
    EXPECT_EQ(Money(), 400);
    EXPECT_EQ(ItemsController::CurrentHome(), home);
    EXPECT_FALSE(BankruptShown());
}

// The course and the home alone ask for 400 + 600 = 1000, more than the 900 at hand. Both are
// dropped unpaid and the car is sold for half its price of 2000. Family and cat are outside the
// bankruptcy and are charged afterwards, so 900 + 1000 - 300 - 200 leaves 1400.
TEST_F(MonthTickTest, ABankruptcyDropsTheBillsAndStillChargesFamilyAndPets) {
    Study* study = AddStudy(6);
    study->costMonth = 400;
    Item* home = AddItem(ItemsController::Homes, ItemType::Home, 1, 0, 600);
    Item* car = AddItem(ItemsController::Cars, ItemType::Car, 1, 2000, 0);
    Item* family = AddItem(ItemsController::Families, ItemType::Family, 1, 0, 300);
    Item* cat = AddItem(ItemsController::Cats, ItemType::Cat, 1, 0, 200);
    ItemsController::SetStudy(study, true);
    for (Item* item : {home, car, family, cat}) ItemsController::SetItem(item, false);
    // Set after the choices, so the starting sum is 900 whatever making them did to the money.
    Player::Money(900);

    ItemsController::MonthTick();
    EXPECT_TRUE(BankruptShown());
    EXPECT_EQ(ItemsController::CurrentStudy1(), nullptr);
    EXPECT_EQ(ItemsController::CurrentHome(), nullptr);
    EXPECT_EQ(ItemsController::CurrentCar(), nullptr);
    EXPECT_EQ(study->exp, 0) << "a dropped course does not advance";
    EXPECT_EQ(ItemsController::CurrentFamily(), family);
    EXPECT_EQ(ItemsController::CurrentCat(), cat);
    EXPECT_EQ(Money(), 900 + 1000 - 300 - 200) << "the car sold back, family and cat paid";
    // Family and cat were both paid, so the debuff for an unpaid family stays off.
    EXPECT_FALSE(debuffs_->FamilyMoneyDebuff.isActive);
    // The loss is written to the store too, where -1 means no home.
    EXPECT_EQ(SaveManager::LoadCurrentIndex(ItemType::Home), -1);
}

// A premium cloth is charged at the monthly cost of the cloth the work requires, here 800, while
// the bill is summed from its own figure of 0. The bill therefore causes no bankruptcy, but 800
// cannot be taken from 500, so the cloth alone goes and the money is untouched.
TEST_F(MonthTickTest, APremiumItemCostingMoreThanItsCatalogueFigureIsDroppedAlone) {
    Item* needed = AddItem(ItemsController::Clothes, ItemType::Cloth, 1, 0, 800);
    Item* premium = AddItem(ItemsController::Clothes, ItemType::Cloth, 5, 0, 0);
    premium->isPremium = true;
    Needs(Main(3), needed);
    ItemsController::SetItem(premium, false);
    ItemsController::SetWork(Main(3), false);
    Player::Money(500);
    ItemsController::MonthTick();
    EXPECT_FALSE(BankruptShown()) << "the bill counts the catalogue figure, 0";
    EXPECT_EQ(ItemsController::CurrentCloth(), nullptr);
    EXPECT_EQ(Money(), 500);
}

// Courses.

TEST_F(MonthTickTest, ACoursePaidForItsLastMonthCompletesInThatMonth) {
    Study* study = AddStudy(3);
    study->costMonth = 100;
    ItemsController::SetStudy(study, true);
    study->exp = 2;
    Player::Money(1000);
    ItemsController::MonthTick();
    EXPECT_TRUE(study->IsComplited());
    EXPECT_EQ(study->exp, Study::EXP_MAX);
    EXPECT_EQ(ItemsController::CurrentStudy1(), nullptr);
    EXPECT_EQ(Money(), 900);
}

// The second course has already done its 2 months, so it finishes before its 70 is charged. Only
// the running course pays, 1000 - 50 = 950, and it keeps the first slot when the second one
// empties.
TEST_F(MonthTickTest, ACourseAlreadyDoneCompletesWithoutACharge) {
    Study* running = AddStudy(5);
    Study* done = AddStudy(2);
    running->costMonth = 50;
    done->costMonth = 70;
    ItemsController::SetStudy(running, true);
    ItemsController::SetStudy(done, true);
    done->exp = 2;
    Player::Money(1000);
    ItemsController::MonthTick();
    EXPECT_EQ(running->exp, 1);
    EXPECT_EQ(ItemsController::CurrentStudy1(), running);
    EXPECT_EQ(ItemsController::CurrentStudy2(), nullptr);
    EXPECT_EQ(Money(), 1000 - 50);
}

// Family and pets.

TEST_F(MonthTickTest, AnUnpaidFamilyOrPetStaysAndSwitchesTheFamilyMoneyDebuff) {
    // Each kind is tried one unit short and then with the exact cost. At 299 nothing is taken, the
    // item stays and the debuff doubles the monthly mood loss. At 300 the cost is met in full,
    // money falls to 0 and the debuff ends.
    struct Case {
        ItemType type;
        std::vector<Item*>* list;
    };
    // The cases hold the addresses of the controller's own lists, so AddItem extends the real
    // catalogue.
    const Case cases[] = {
        {ItemType::Family, &ItemsController::Families},
        {ItemType::Cat, &ItemsController::Cats},
        {ItemType::Dog, &ItemsController::Dogs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ItemTypeName(c.type));
        // Power 3: no pet relief to blur the doubled mood loss.
        Item* item = AddItem(*c.list, c.type, 3, 0, 300);
        ItemsController::SetItem(item, false);
        Player::Money(299);
        ItemsController::MonthTick();
        EXPECT_EQ(ItemsController::GetCurrentItemByType(c.type), item);
        EXPECT_EQ(Money(), 299);
        EXPECT_TRUE(debuffs_->FamilyMoneyDebuff.isActive);
        EXPECT_EQ(Player::Instance()->moodPerMonthK, 2) << "the check re-ran";

        Player::Money(300);
        ItemsController::MonthTick();
        EXPECT_EQ(Money(), 0);
        EXPECT_FALSE(debuffs_->FamilyMoneyDebuff.isActive);
        // Taking this item out of the catalogue keeps its 300 from being charged along with the
        // next kind's, which would upset the exact sums.
        c.list->clear();
    }
}

// The reminder.

TEST_F(MonthTickTest, WithoutARealWorkAfterAThousandDaysTheReminderComesEveryMonth) {
    struct Case {
        int workIndex;
        double days;
        bool reminded;
    };
    const Case cases[] = {
        {-1, 1001, true}, {0, 1001, true}, {1, 1001, true},
        {2, 1001, false}, {-1, 1000, false}, {-1, 1000.01, true}, {44, 5000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        // Writing the index directly allows -1 for none and avoids going through the steps of
        // taking a work.
        controller_->currentWorkIndex = c.workIndex;
        Player::DateCurrent(DateTime(2018, 1, 1).AddDays(c.days));
        for (int month = 0; month < 2; ++month) {
            // The message is cleared before each tick, so the second month has to bring the
            // reminder again by itself.
            ClearMessage();
            ItemsController::MonthTick();
            EXPECT_EQ(Shown(), c.reminded ? TextOf("Need work") : "");
        }
    }
}

// The figures.

TEST_F(MonthTickTest, TheBonusIsTheBestSalariesInHundredsHalvesToEvenAtLeast500) {
    struct Case {
        int mainSalary;
        int sideSalary;
        float rewardAd;
        int bonus;
    };
    const Case cases[] = {
        {12345, 0, 1, 12300}, {250, 0, 1, 500}, {0, 0, 1, 500},   {1250, 0, 1, 1200},
        {1350, 0, 1, 1400},   {1000, 200, 1.5f, 1800}, {600, 0, 1, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        Main(7)->salary = c.mainSalary;
        Main(7)->rewardAd = c.rewardAd;
        sideS1_->salary = c.sideSalary;
        // Experience of 0 marks both works as taken; at -1 they would not count towards the best
        // salaries.
        Main(7)->exp = 0;
        sideS1_->exp = 0;
        ItemsController::CurrentWork(Main(7));
        EXPECT_EQ(ItemsController::MaxSumSalary(), c.mainSalary + c.sideSalary);
        EXPECT_EQ(ItemsController::BonusMoney(), c.bonus);
    }
}

// The sum is 0 here, so the whole bonus comes from the floor.
TEST_F(MonthTickTest, WithNoWorkEverTakenTheBonusIs500) {
    EXPECT_EQ(ItemsController::MaxSumSalary(), 0);
    EXPECT_EQ(ItemsController::BonusMoney(), 500);
}

// Experience from 0 up marks a work as once taken, and the one furthest down each list counts.
// That is Main(4) with 900 and sideS3_ with 70, 970 in all, though the current work pays only 400.
TEST_F(MonthTickTest, TheBestSalariesAreThoseOfTheLastWorksEverTaken) {
    Main(4)->salary = 900;
    Main(2)->salary = 400;
    sideS3_->salary = 70;
    Main(2)->exp = 0;
    Main(4)->exp = 5;
    sideS3_->exp = 1;
    ItemsController::CurrentWork(Main(2));
    EXPECT_EQ(ItemsController::SumSalary(), 400);
    EXPECT_EQ(ItemsController::MaxSumSalary(), 970);
}

// The premium cloth's own 1000 is never used: it costs 0 until a work requires a cloth, then 40
// through the main work, then 90 once the side work asks for one too. The premium home has no such
// rule and keeps its own figure.
TEST_F(MonthTickTest, APremiumClothOrCarCostsWhatTheWorksRequiredOneCosts) {
    Item* cloth = AddItem(ItemsController::Clothes, ItemType::Cloth, 1, 0, 40);
    Item* sideCloth = AddItem(ItemsController::Clothes, ItemType::Cloth, 2, 0, 90);
    Item* premium = AddItem(ItemsController::Clothes, ItemType::Cloth, 9, 0, 1000);
    Item* premiumHome = AddItem(ItemsController::Homes, ItemType::Home, 9, 0, 1000);
    premium->isPremium = true;
    premiumHome->isPremium = true;
    EXPECT_EQ(ItemsController::CostMonth(premium), 0) << "no work asks for a cloth";
    EXPECT_EQ(ItemsController::CostMonth(premiumHome), 1000);
    EXPECT_EQ(ItemsController::CostMonth(cloth), 40);
    // The cast gives the null an item type, so the call is the one made for items; no item costs
    // nothing.
    EXPECT_EQ(ItemsController::CostMonth(static_cast<const Item*>(nullptr)), 0);

    Needs(Main(3), cloth);
    ItemsController::SetWork(Main(3), false);
    EXPECT_EQ(ItemsController::CostMonth(premium), 40);
    Needs(sideS1_, sideCloth);
    ItemsController::SetWork(sideS1_, false);
    EXPECT_EQ(ItemsController::CostMonth(premium), 90) << "the side work's comes first";
}

// The subscription.

TEST_F(MonthTickTest, TheTickFollowsTheMonthWhileTheControllerIsEnabled) {
    Main(3)->salary = 100;
    ItemsController::SetWork(Main(3), false);
    platform::RaiseAsOwner::Raise(TimeController::MonthChanged);
    EXPECT_EQ(Money(), 100);
    controller_->SetEnabled(false);
    platform::RaiseAsOwner::Raise(TimeController::MonthChanged);
    EXPECT_EQ(Money(), 100);
}

}  // namespace
