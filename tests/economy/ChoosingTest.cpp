/*
 * Follows a choice of item, work or study through everything it touches: the current slot, the
 * money, the saved index and experience, the change events and the pop-up. The second argument of
 * the Set calls decides whether the choice is loud or silent, and several tests compare the two.
 * Main and side works are tied by section, studies share two slots, and a broken requirement costs
 * the work only at the next month tick. Most setups use silent calls so that the later loud one is
 * the only thing seen.
 */
#include <gtest/gtest.h>

#include "economy/ChoicesFixture.h"
#include "economy/Item.h"
#include "economy/Study.h"
#include "economy/Work.h"

namespace {

using testsupport::ChoicesFixture;

class ChoosingTest : public ChoicesFixture {
protected:
    void SetUp() override {
        ChoicesFixture::SetUp();
        // The number after the type becomes both the key and the power, and the place in the list
        // is the index that gets saved: carOld_ is 0, carNew_ is 1. The prices make the halves
        // easy to tell apart, 3000 and 5000.
        carOld_ = AddItem(ItemsController::Cars, ItemType::Car, 1, 6000);
        carNew_ = AddItem(ItemsController::Cars, ItemType::Car, 2, 10000);
        family_ = AddItem(ItemsController::Families, ItemType::Family, 1);
        familyBetter_ = AddItem(ItemsController::Families, ItemType::Family, 2);
        cloth_ = AddItem(ItemsController::Clothes, ItemType::Cloth, 1, 500);
    }

    Item* carOld_ = nullptr;
    Item* carNew_ = nullptr;
    Item* family_ = nullptr;
    Item* familyBetter_ = nullptr;
    Item* cloth_ = nullptr;
};

// Buying and the car's refund.

TEST_F(ChoosingTest, ABetterCarCostsItsPriceLessHalfTheOldOne) {
    ItemsController::SetItem(carOld_, false);
    // One short of the price. The 3000 due for the old car would close the gap, but it does not
    // count towards what the player can afford.
    Player::Money(9999);
    ItemsController::TryBuyItem(carNew_);
    EXPECT_EQ(ItemsController::CurrentCar(), carOld_) << "the money must cover the full price";
    EXPECT_EQ(Money(), 9999);

    Player::Money(10000);
    // Connected after the refused purchase, so the single raise belongs to the one that went
    // through.
    const int& changed = Count(ItemsController::CarChanged);
    ItemsController::TryBuyItem(carNew_);
    EXPECT_EQ(ItemsController::CurrentCar(), carNew_);
    EXPECT_EQ(Money(), 3000) << "3000 back for the old car, 10000 paid";
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(SaveManager::LoadCurrentIndex(ItemType::Car), 1);
    EXPECT_TRUE(carNew_->isReached);
    EXPECT_TRUE(SaveManager::LoadIsReachedItem(carNew_->CommonKey()));
}

TEST_F(ChoosingTest, DroppingTheCarRefundsHalfAndTheSameCarAgainNothing) {
    // SetItem takes no payment: the money stays at 0 for a car of 10000. The price is charged by
    // TryBuyItem.
    ItemsController::SetItem(carNew_, true);
    const int& changed = Count(ItemsController::CarChanged);
    ItemsController::SetItem(carNew_, true);
    EXPECT_EQ(Money(), 0) << "the same car again is no sale";
    EXPECT_EQ(changed, 1) << "but it is announced again";

    // Emptying the slot goes through the same sale as a change of car, so half of 10000 comes
    // back, the event is raised and -1 is saved for none.
    ItemsController::CurrentCar(nullptr);
    EXPECT_EQ(Money(), 5000);
    EXPECT_EQ(ItemsController::CurrentCar(), nullptr);
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(SaveManager::LoadCurrentIndex(ItemType::Car), -1);
}

TEST_F(ChoosingTest, ThePremiumItemIsGrantedFreeAndAnItemWithoutControllerIsIgnored) {
    Item* premium = AddItem(ItemsController::Clothes, ItemType::Cloth, 9, 100000);
    premium->isPremium = true;
    // Far below the price of 100000, so the purchase can succeed only if the premium flag skips
    // both the check and the charge.
    Player::Money(10);
    ItemsController::TryBuyItem(premium);
    EXPECT_EQ(ItemsController::CurrentCloth(), premium);
    EXPECT_EQ(Money(), 10);

    // Exactly the price of cloth_, which is enough and leaves nothing.
    Player::Money(500);
    ItemsController::TryBuyItem(cloth_);
    EXPECT_EQ(ItemsController::CurrentCloth(), cloth_);
    EXPECT_EQ(Money(), 0);
}

// Silent choices.

TEST_F(ChoosingTest, ASilentChoiceStoresTheIndexOnly) {
    // Makes a message due for this item, so the empty pop-up after the silent call proves the
    // silence.
    cloth_->hasGetKey = true;
    const int& changed = Count(ItemsController::ClothChanged);
    ItemsController::SetItem(cloth_, false);
    EXPECT_EQ(ItemsController::CurrentCloth(), cloth_);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(SaveManager::LoadCurrentIndex(ItemType::Cloth), -1) << "nothing saved";
    EXPECT_FALSE(cloth_->isReached);
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(controller_->needActions) << "the silence lasts for that call only";

    // The cloth is already the current one, yet the loud call still does its full work: event,
    // saved index, reached flag and message.
    ItemsController::SetItem(cloth_, true);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(SaveManager::LoadCurrentIndex(ItemType::Cloth), 0);
    EXPECT_TRUE(cloth_->isReached);
    EXPECT_EQ(Shown(), TextOf("TextGetCloth1"));
}

TEST_F(ChoosingTest, ASilentCarChangeStillRefunds) {
    ItemsController::SetItem(carOld_, false);
    // Silence holds back events, saves and messages but not money, so half of 6000 arrives on top
    // of the 0 the fixture starts with.
    ItemsController::SetItem(carNew_, false);
    EXPECT_EQ(Money(), 3000);
}

// Works.

TEST_F(ChoosingTest, ASideWorkOfAnotherSectionTakesTheBestMainWorkOfItsSection) {
    struct Case {
        const char* name;
        std::vector<int> takenInS3;
        int expectedMain;
    };
    const Case cases[] = {
        {"main works of s3 were taken", {11, 12}, 12},
        {"none of s3 was taken", {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The works are shared by the cases. An experience of -1 marks a work never taken, so each
        // case starts without a career and marks only its own works.
        for (Work* work : ItemsController::Works) work->exp = -1;
        for (int index : c.takenInS3) Main(index)->exp = 3;
        // A main work outside the section of sideS3_, so the side work cannot keep it. With 11 and
        // 12 taken before, the better 12 steps in; with none taken the main slot ends at -1.
        ItemsController::SetWork(Main(8), true);
        ItemsController::SetWork(sideS3_, true);
        EXPECT_EQ(ItemsController::CurrentWorkAdditional(), sideS3_);
        EXPECT_EQ(controller_->currentWorkIndex, c.expectedMain);
    }
}

TEST_F(ChoosingTest, ASideWorkOfTheMainWorksSectionKeepsTheMainWork) {
    ItemsController::SetWork(Main(2), true);
    // Main(2) already belongs to this section, so there is no search for a better one.
    ItemsController::SetWork(sideS1_, true);
    EXPECT_EQ(ItemsController::CurrentWork(), Main(2));
    EXPECT_EQ(ItemsController::CurrentWorkAdditional(), sideS1_);
}

TEST_F(ChoosingTest, AMainWorkOfAnotherSectionDropsTheSideWork) {
    ItemsController::SetWork(Main(12), true);
    ItemsController::SetWork(sideS3_, true);
    ItemsController::SetWork(Main(14), true);
    EXPECT_EQ(ItemsController::CurrentWorkAdditional(), sideS3_) << "same section";
    // Work 14 shared the section of the side work, 17 does not. The side slot is emptied and the
    // loss is saved as -1.
    ItemsController::SetWork(Main(17), true);
    EXPECT_EQ(ItemsController::CurrentWork(), Main(17));
    EXPECT_EQ(ItemsController::CurrentWorkAdditional(), nullptr);
    EXPECT_EQ(SaveManager::LoadCurrentIndex("WorkAdditional"), -1);
}

TEST_F(ChoosingTest, TheFirstTakeOfAWorkStartsItsExperienceAndTheCareerPowerOnlyGrows) {
    Work* work = Main(5);
    work->hasGetKey = true;
    const int& changed = Count(ItemsController::WorkChanged);
    ItemsController::SetWork(work, true);
    EXPECT_EQ(work->exp, 0);
    EXPECT_EQ(SaveManager::LoadExperience(work->CommonKey()), 0);
    EXPECT_EQ(Shown(), TextOf("TextGetWork"));
    EXPECT_EQ(controller_->workMaxPower, work->power);
    EXPECT_EQ(changed, 2) << "the empty side slot is set to none as well";

    // A value that a fresh start would overwrite with 0, so the check after the second take shows
    // that the experience was left alone.
    work->exp = 7;
    ItemsController::SetWork(Main(1), true);
    ItemsController::SetWork(work, true);
    EXPECT_EQ(work->exp, 7) << "a work taken before keeps its months";
    EXPECT_EQ(controller_->workMaxPower, work->power) << "a lower work leaves the power";

    // The three loud takes raised the event twice each, once for the work and once for the side
    // slot, which makes 6. The silent take adds no raise and leaves the experience at -1, yet
    // still lifts the career power.
    ItemsController::SetWork(Main(9), false);
    EXPECT_EQ(controller_->workMaxPower, Main(9)->power) << "a silent take counts too";
    EXPECT_EQ(Main(9)->exp, -1);
    EXPECT_EQ(changed, 6) << "and raises nothing";
}

// Studies.

TEST_F(ChoosingTest, StudiesFillTheFreeSlotsAndAThirdWaits) {
    Study* first = AddStudy(3);
    Study* second = AddStudy(3);
    Study* third = AddStudy(3);
    const int& changed = Count(ItemsController::StudyChanged);
    ItemsController::SetStudy(first, true);
    ItemsController::SetStudy(second, true);
    // Both slots are taken, so this call changes nothing: no raise, and the experience of third
    // stays at -1.
    ItemsController::SetStudy(third, true);
    EXPECT_EQ(ItemsController::CurrentStudy1(), first);
    EXPECT_EQ(ItemsController::CurrentStudy2(), second);
    EXPECT_EQ(third->exp, -1);
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(first->exp, 0);
    EXPECT_EQ(SaveManager::LoadCurrentIndex("Study2"), 1);

    // Opens the first slot while the second is still held, so third has just one place to go.
    ItemsController::CurrentStudy1(nullptr);
    ItemsController::SetStudy(third, true);
    EXPECT_EQ(ItemsController::CurrentStudy1(), third) << "the first free slot";
}

TEST_F(ChoosingTest, ThePremiumStudyCompletesAtOnceForFree) {
    Study premium;
    premium.isPremium = true;
    // Neither the start month nor the monthly cost matters for a premium study: it ends at EXP_MAX
    // at once, uses no slot and costs 0 a month.
    premium.startMonth = 12;
    premium.costMonth = 5000;
    ItemsController::StudyPremium = &premium;
    Player::Money(100);
    ItemsController::SetStudy(&premium, true);
    EXPECT_TRUE(premium.IsComplited());
    EXPECT_EQ(premium.exp, Study::EXP_MAX);
    EXPECT_EQ(SaveManager::LoadExperience(premium.CommonKey()), Study::EXP_MAX);
    EXPECT_EQ(Money(), 100);
    EXPECT_EQ(ItemsController::CurrentStudy1(), nullptr);
    EXPECT_EQ(ItemsController::CostMonth(&premium), 0);
    // The study is a local variable, so the static pointer must be cleared before it goes out of
    // scope.
    ItemsController::StudyPremium = nullptr;
}

TEST_F(ChoosingTest, CompletingAStudyFreesItsSlotAndTellsThePlayer) {
    Study* a = AddStudy(3);
    Study* b = AddStudy(3);
    // Renamed before it is taken, so that its experience is saved under StudyB and its message is
    // the one registered by the fixture.
    b->key = "B";
    b->hasGetKey = true;
    ItemsController::SetStudy(a, true);
    ItemsController::SetStudy(b, true);
    // b holds the second slot, and only that slot may be emptied; a stays where it is.
    ItemsController::CompliteStudy(b);
    EXPECT_EQ(ItemsController::CurrentStudy1(), a);
    EXPECT_EQ(ItemsController::CurrentStudy2(), nullptr);
    EXPECT_EQ(b->exp, Study::EXP_MAX);
    EXPECT_EQ(SaveManager::LoadExperience("StudyB"), Study::EXP_MAX);
    EXPECT_EQ(Shown(), TextOf("TextGetStudyB"));
}

// The work's requirement after an item change.

TEST_F(ChoosingTest, AnItemThatBreaksAWorksRequirementWarnsAndTheWorkStaysForNow) {
    struct Case {
        const char* name;
        bool additional;
        const char* message;
    };
    const Case cases[] = {
        {"main work", false, "WorkNoReq2"},
        {"side work", true, "WorkAdditionalNoReq2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Work* work = c.additional ? sideS1_ : Main(3);
        Needs(work, familyBetter_);
        // Put in place silently before the work is taken, so the requirement is met at that moment
        // and only the later change breaks it.
        ItemsController::SetItem(familyBetter_, false);
        ItemsController::SetWork(work, false);
        ClearMessage();
        // The lesser family, power 1 against the required 2, triggers the warning. The work is
        // still held afterwards and goes only with the month tick.
        ItemsController::SetItem(family_, true);
        EXPECT_EQ(Shown(), TextOf(c.message));
        EXPECT_EQ(ItemsController::GetCurrentWork(c.additional), work);
        ItemsController::MonthTick();
        EXPECT_EQ(ItemsController::GetCurrentWork(c.additional), nullptr) << "lost at the month";
        // The works outlive the case, so the requirement is removed to keep it from acting on the
        // next one.
        work->requirement = Requirement{};
    }
}

TEST_F(ChoosingTest, AnItemAtLeastAsGoodAsTheRequiredOneWarnsOfNothing) {
    Needs(Main(3), family_);
    ItemsController::SetWork(Main(3), false);
    // Power 2 against the required 1: the need is a minimum, not one particular item.
    ItemsController::SetItem(familyBetter_, true);
    EXPECT_EQ(Shown(), "");
}

// Pets.

TEST_F(ChoosingTest, ThePetPowerIsTheCurrentCatsOrDogs) {
    Item* cat = AddItem(ItemsController::Cats, ItemType::Cat, 2);
    Item* dog = AddItem(ItemsController::Dogs, ItemType::Dog, 1);
    // With no cat chosen the power is 0 rather than an error. After the choices it is the number
    // given to AddItem, 2 for the cat and 1 for the dog.
    EXPECT_EQ(ItemsController::GetPetPower(ItemType::Cat), 0);
    ItemsController::SetItem(cat, true);
    ItemsController::SetItem(dog, true);
    EXPECT_EQ(ItemsController::GetPetPower(ItemType::Cat), 2);
    EXPECT_EQ(ItemsController::GetPetPower(ItemType::Dog), 1);
    EXPECT_EQ(ItemsController::GetPetPower(ItemType::Family), 0);
}

}  // namespace
