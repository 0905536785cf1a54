/*
 * Pins down the rules that decide what a player holds, has reached and may buy, using the small
 * catalogue. The lower checks come first: CheckWork, CheckItem and CheckStudy, each with a flag
 * that changes how strict it is. CheckRequirement then combines them with the player's stats, and
 * Choice::Of turns prices, studies and ad counters into the fields that the forms read. The
 * current choices are static, so a test sets them through ItemsController and asks again, with no
 * form or frame involved.
 */
#include <gtest/gtest.h>

#include "advertising/AdsController.h"
#include "economy/Choice.h"
#include "economy/SmallCatalogue.h"

namespace {

using testsupport::SmallCatalogue;

class WorkCheck : public SmallCatalogue {};

// With nothing held the best section is s0, and even the lowest work fails, with or without the
// "or better" flag.
TEST_F(WorkCheck, WithoutAnyWorkNothingIsHeld) {
    EXPECT_EQ(ItemsController::BestCurrentWorkSection(), WorkSection::s0);
    EXPECT_FALSE(ItemsController::CheckWork(Main(0), false));
    EXPECT_FALSE(ItemsController::CheckWork(Main(0), true));
    EXPECT_FALSE(ItemsController::CheckWork(sideS1_, true));
}

// Main(13) belongs to s3. A higher section covers a lower one whatever the power, but only when
// the second argument, "or better", is true; without it the very same work is required.
TEST_F(WorkCheck, AMainWorkOfS3CoversEveryLowerSectionOnlyWithOrBetter) {
    ItemsController::CurrentWork(Main(13));
    // Indices 0 to 10 are the main works below s3. Main(16) lies in a section above it, so it is
    // not covered.
    for (int i = 0; i <= 10; ++i) {
        EXPECT_TRUE(ItemsController::CheckWork(Main(i), true)) << i;
        EXPECT_FALSE(ItemsController::CheckWork(Main(i), false)) << i;
    }
    EXPECT_TRUE(ItemsController::CheckWork(sideS1_, true));
    EXPECT_FALSE(ItemsController::CheckWork(Main(16), true));
}

// Main(11), Main(13) and Main(14) share section s3 and have powers 12, 14 and 15. Holding 14
// therefore covers 12 but not 15, and the exact check accepts nothing but the held work itself.
TEST_F(WorkCheck, WithinTheSectionPowerDecides) {
    ItemsController::CurrentWork(Main(13));
    EXPECT_TRUE(ItemsController::CheckWork(Main(13), false));
    EXPECT_FALSE(ItemsController::CheckWork(Main(11), false));
    EXPECT_TRUE(ItemsController::CheckWork(Main(11), true));
    EXPECT_FALSE(ItemsController::CheckWork(Main(14), true));
}

// The best section is the higher of the two held: s1 from the main work and s3 from the side work
// give s3. That is enough for Main(8), whose section is lower. Inside s3 itself power has to
// decide, and a main work is then compared with the main work held, never with the side work.
TEST_F(WorkCheck, ASideWorkLiftsTheSectionButIsComparedOnlyWithSideWorks) {
    ItemsController::CurrentWork(Main(2));
    ItemsController::CurrentWorkAdditional(sideS3_);
    EXPECT_EQ(ItemsController::CurrentWorkSection(), WorkSection::s1);
    EXPECT_EQ(ItemsController::CurrentWorkAdditionalSection(), WorkSection::s3);
    EXPECT_EQ(ItemsController::BestCurrentWorkSection(), WorkSection::s3);
    EXPECT_TRUE(ItemsController::CheckWork(Main(8), true));
    EXPECT_TRUE(ItemsController::CheckWork(sideS3_, false));
    // Same section as the side work, but the main work held is of s1.
    EXPECT_FALSE(ItemsController::CheckWork(Main(11), true));
}

class ItemAndStudyCheck : public SmallCatalogue {};

// Items have no sections, so power alone ranks them. Holding power 2 satisfies a need for power 1
// with "or better", while the reverse fails, and owning nothing fails too.
TEST_F(ItemAndStudyCheck, ABetterItemCountsOnlyWithOrBetter) {
    Item* cheap = AddItem(ItemsController::Cars, ItemType::Car, 1);
    Item* fast = AddItem(ItemsController::Cars, ItemType::Car, 2);
    EXPECT_FALSE(ItemsController::CheckItem(cheap, true));
    ItemsController::CurrentCar(fast);
    EXPECT_TRUE(ItemsController::CheckItem(cheap, true));
    EXPECT_FALSE(ItemsController::CheckItem(cheap, false));
    EXPECT_TRUE(ItemsController::CheckItem(fast, false));
    ItemsController::CurrentCar(cheap);
    EXPECT_FALSE(ItemsController::CheckItem(fast, true));
}

TEST_F(ItemAndStudyCheck, AChoiceOutsideTheListIsStoredAsNone) {
    Item* home = AddItem(ItemsController::Homes, ItemType::Home, 1);
    // A listed home is chosen first, so the -1 below proves that the stray item cleared the choice
    // and is not just the starting value.
    ItemsController::CurrentHome(home);
    Item stray;
    stray.itemType = ItemType::Home;
    ItemsController::CurrentHome(&stray);
    EXPECT_EQ(controller_->currentHomeIndex, -1);
    EXPECT_EQ(ItemsController::CurrentHome(), nullptr);
}

// The second argument asks for completed studies only. A current study passes the loose check even
// at exp 0, a finished one passes both checks without being current, and one that was never begun
// passes neither.
TEST_F(ItemAndStudyCheck, ARunningStudyCountsUnlessOnlyCompletedOnesDo) {
    Study* first = AddStudy(3);
    Study* second = AddStudy(3);
    Study* done = AddStudy(3);
    Study* untouched = AddStudy(3);
    first->exp = 0;
    second->exp = 2;
    done->exp = Study::EXP_MAX;
    ItemsController::CurrentStudy1(first);
    ItemsController::CurrentStudy2(second);
    const struct {
        Study* study;
        bool running, completed;
    } cases[] = {
        {first, true, false}, {second, true, false}, {done, true, true}, {untouched, false, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(ItemsController::CheckStudy(c.study, false), c.running);
        EXPECT_EQ(ItemsController::CheckStudy(c.study, true), c.completed);
    }
}

class RequirementCheck : public SmallCatalogue {};

// While hasRequirement is off the needed cloth is ignored. Turning it on makes the same object
// fail, since the cloth is not worn. The arguments after the requirement are "or better" and
// "check the stats too".
TEST_F(RequirementCheck, NoRequirementAlwaysHolds) {
    Requirement requirement;
    requirement.neededCloth = AddItem(ItemsController::Clothes, ItemType::Cloth, 1);
    EXPECT_TRUE(ItemsController::CheckRequirement(requirement, false, true));
    requirement.hasRequirement = true;
    EXPECT_FALSE(ItemsController::CheckRequirement(requirement, false, true));
}

// A set neededWorkExp turns the question from holding the work into having done it long enough. 11
// of 12 fails and 12 passes with no current work, and the exact check still passes while another
// work is held.
TEST_F(RequirementCheck, ExperienceInAWorkIsCountedWhateverIsCurrent) {
    Requirement requirement;
    requirement.hasRequirement = true;
    requirement.neededWork = Main(5);
    requirement.neededWorkExp = 12;
    Main(5)->exp = 11;
    EXPECT_FALSE(ItemsController::CheckRequirement(requirement, true, false));
    Main(5)->exp = 12;
    EXPECT_TRUE(ItemsController::CheckRequirement(requirement, true, false));
    ItemsController::CurrentWork(Main(40));
    EXPECT_TRUE(ItemsController::CheckRequirement(requirement, false, false));
}

// Without neededWorkExp the current work is what counts. Main(4) is one step above Main(3), so it
// passes with "or better" and fails the exact check.
TEST_F(RequirementCheck, AWorkWithoutExperienceMustBeHeldOrBettered) {
    Requirement requirement;
    requirement.hasRequirement = true;
    requirement.neededWork = Main(3);
    ItemsController::CurrentWork(Main(4));
    EXPECT_TRUE(ItemsController::CheckRequirement(requirement, true, false));
    EXPECT_FALSE(ItemsController::CheckRequirement(requirement, false, false));
}

// Every part must hold, so the villa alone does not help. A course of length 2 that is running at
// exp 1 is not enough, because a requirement wants the study completed; at exp 2 it passes. The
// last call fails on the home, as the villa is better but not the same.
TEST_F(RequirementCheck, ItemsAndStudyAreCheckedInTurn) {
    Item* home = AddItem(ItemsController::Homes, ItemType::Home, 1);
    Item* villa = AddItem(ItemsController::Homes, ItemType::Home, 2);
    Study* course = AddStudy(2);
    Requirement requirement;
    requirement.hasRequirement = true;
    requirement.neededHome = home;
    requirement.neededStudy = course;
    ItemsController::CurrentHome(villa);
    course->exp = 1;
    ItemsController::CurrentStudy1(course);
    EXPECT_FALSE(ItemsController::CheckRequirement(requirement, true, false));
    course->exp = 2;
    EXPECT_TRUE(ItemsController::CheckRequirement(requirement, true, false));
    EXPECT_FALSE(ItemsController::CheckRequirement(requirement, false, false));
}

// The third argument decides whether the bounds on stats are read at all. With 4000 of 5000 money
// the answer is yes without it and no with it, and reaching exactly 5000 is enough.
TEST_F(RequirementCheck, StatsCountOnlyWhenAskedFor) {
    Requirement requirement;
    requirement.hasRequirement = true;
    requirement.neededMoney = 5000;
    Player::Money(4000);
    EXPECT_TRUE(ItemsController::CheckRequirement(requirement, true, false));
    EXPECT_FALSE(ItemsController::CheckRequirement(requirement, true, true));
    Player::Money(5000);
    EXPECT_TRUE(ItemsController::CheckRequirement(requirement, true, true));
}

TEST_F(RequirementCheck, EachStatIsALowerBoundAndMinusOneNeverFails) {
    // Money is below -1 here, so an unset bound has to be skipped and not simply compared, or the
    // first check would fail.
    Player::Money(-10);
    Player::Health(49);
    Player::Mood(80);
    Requirement requirement;
    requirement.hasRequirement = true;
    EXPECT_TRUE(ItemsController::CheckRequirement(requirement, true, true));
    requirement.neededHealth = 50;
    EXPECT_FALSE(ItemsController::CheckRequirement(requirement, true, true));
    // Each step leaves one bound to fail: health now passes at exactly 49, and mood misses 81 by
    // one. Equality passes for both at the end.
    requirement.neededHealth = 49;
    requirement.neededMood = 81;
    EXPECT_FALSE(ItemsController::CheckRequirement(requirement, true, true));
    requirement.neededMood = 80;
    EXPECT_TRUE(ItemsController::CheckRequirement(requirement, true, true));
}

class ReachedCheck : public SmallCatalogue {};

// Gaps do not matter: items 0 and 2 are reached and item 1 is not, yet the answer is 2. The result
// is -1 both when nothing in the list was reached and when the list is empty.
TEST_F(ReachedCheck, TheLastReachedItemIsTheHighestIndex) {
    Item* first = AddItem(ItemsController::Foods, ItemType::Food, 1);
    AddItem(ItemsController::Foods, ItemType::Food, 2);
    Item* third = AddItem(ItemsController::Foods, ItemType::Food, 3);
    AddItem(ItemsController::Foods, ItemType::Food, 4);
    EXPECT_EQ(ItemsController::GetLastReachedItemIndex(ItemType::Food), -1);
    first->isReached = true;
    third->isReached = true;
    EXPECT_EQ(ItemsController::GetLastReachedItemIndex(ItemType::Food), 2);
    EXPECT_EQ(ItemsController::GetLastReachedItemIndex(ItemType::Car), -1);
}

// An exp of 0 already marks a work as taken. Main and side works are indexed in their own lists,
// so the first side work gives 0, whatever was reached among the main works.
TEST_F(ReachedCheck, TheLastTakenWorkOfEachKind) {
    EXPECT_EQ(ItemsController::GetLastReachedWorkIndex(false), -1);
    Main(0)->exp = 0;
    Main(3)->exp = 7;
    sideS1_->exp = 0;
    EXPECT_EQ(ItemsController::GetLastReachedWorkIndex(false), 3);
    EXPECT_EQ(ItemsController::GetLastReachedWorkIndex(true), 0);
}

// Works 6, 7 and 8 are of s2 and 11 is of s3, so the strongest taken one of each section comes
// back. A section with no taken work gives null, so callers have to check the result.
TEST_F(ReachedCheck, TheBestWorkTakenWithinASection) {
    for (int i : {6, 7, 8, 11}) Main(i)->exp = 0;
    EXPECT_EQ(ItemsController::GetMaximumWorkOfSectionWithExp(WorkSection::s2), Main(8));
    EXPECT_EQ(ItemsController::GetMaximumWorkOfSectionWithExp(WorkSection::s3), Main(11));
    EXPECT_EQ(ItemsController::GetMaximumWorkOfSectionWithExp(WorkSection::s1), nullptr);
    EXPECT_EQ(ItemsController::GetMaximumWorkOfSectionWithExp(WorkSection::s0), nullptr);
    EXPECT_EQ(ItemsController::GetMaximumWorkOfSectionWithExp(WorkSection::sF), nullptr);
}

class AvailableToBuy : public SmallCatalogue {};

// Neither the price of a million nor an empty purse counts for a premium item.
TEST_F(AvailableToBuy, APremiumItemIsAlwaysAvailable) {
    Item* gold = AddItem(ItemsController::Cars, ItemType::Car, 5, 1e6f);
    gold->isPremium = true;
    Player::Money(0);
    EXPECT_TRUE(Choice::Of(*gold).offered);
}

// The car stays out of reach while the study list is empty and while its first study is
// unfinished; exp 3 completes a study of length 3. As the car's own price is 0, one month's cost
// of 300 is asked for instead, and 299 is one short.
TEST_F(AvailableToBuy, ACarNeedsTheFirstStudyAndAFreeOneCostsItsMonth) {
    Item* car = AddItem(ItemsController::Cars, ItemType::Car, 1, 0, 300);
    Player::Money(1000);
    EXPECT_FALSE(Choice::Of(*car).offered);
    Study* driving = AddStudy(3);
    EXPECT_FALSE(Choice::Of(*car).offered);
    driving->exp = 3;
    EXPECT_TRUE(Choice::Of(*car).offered);
    Player::Money(300);
    EXPECT_TRUE(Choice::Of(*car).offered);
    Player::Money(299);
    EXPECT_FALSE(Choice::Of(*car).offered);
}

// The fraction of a price is dropped, so 1000.7 is met by 1000. The monthly 5000 plays no part in
// offered when the item has a price of its own.
TEST_F(AvailableToBuy, APricedItemNeedsItsPrice) {
    Item* home = AddItem(ItemsController::Homes, ItemType::Home, 1, 1000.7f, 5000);
    Player::Money(999);
    EXPECT_FALSE(Choice::Of(*home).offered);
    Player::Money(1000);
    EXPECT_TRUE(Choice::Of(*home).offered);
}

// The row shows one price and the card asks for both: one answer, two fields.
TEST_F(AvailableToBuy, TheRowAndTheCardReadTheirOwnFieldsOfOneAnswer) {
    Item* home = AddItem(ItemsController::Homes, ItemType::Home, 1, 1000, 5000);
    // offered looks at the price alone, while mayRun also wants the monthly cost covered. The two
    // are compared separately and not added up: 5000 is enough for a price of 1000 and a month of
    // 5000.
    const struct {
        std::int64_t money;
        bool offered, costShort, monthShort, mayRun;
    } cases[] = {{999, false, true, true, false},
                 {1000, true, false, true, false},
                 {5000, true, false, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.money);
        Player::Money(c.money);
        const Choice choice = Choice::Of(*home);
        EXPECT_EQ(choice.offered, c.offered);
        EXPECT_EQ(choice.costShort, c.costShort);
        EXPECT_EQ(choice.monthShort, c.monthShort);
        EXPECT_EQ(choice.mayRun, c.mayRun);
    }
    // The money still covers both costs, so mayRun can turn false only because the home is now the
    // active one.
    Player::Money(5000);
    ItemsController::SetItem(home, true);
    EXPECT_EQ(Choice::Of(*home).state, FormState::Active);
    EXPECT_FALSE(Choice::Of(*home).mayRun) << "the current home is not bought again";
}

TEST_F(AvailableToBuy, APetUnlockedByAdsNeedsItsCounterNotMoney) {
    const struct {
        std::vector<Item*>& list;
        ItemType type;
        // The getter and the setter of a counter share one name; this pointer type picks the
        // overload that takes the new count.
        void (*setCount)(int);
    } cases[] = {{ItemsController::Cats, ItemType::Cat, &AdsController::CatAds},
                 {ItemsController::Dogs, ItemType::Dog, &AdsController::DogAds},
                 {ItemsController::Parrots, ItemType::Parrot, &AdsController::ParrotAds}};
    Player::Money(0);
    for (const auto& c : cases) {
        Item* pet = AddItem(c.list, c.type, 1, 500, 50);
        pet->ByAds = true;
        // Three ads are one too few and four unlock the pet. Money stays at 0 throughout, although
        // the pet has a price and a monthly cost.
        c.setCount(3);
        EXPECT_FALSE(Choice::Of(*pet).offered) << ItemTypeName(c.type);
        c.setCount(4);
        EXPECT_TRUE(Choice::Of(*pet).offered) << ItemTypeName(c.type);
    }
}

// Counts are written to the current save, slot 0 here. After switching to slot 1 the getter has to
// answer from that slot, which has no cat ads yet, so a count kept only in memory would show up as
// 2.
TEST_F(AvailableToBuy, AdCountersBelongToTheLife) {
    AdsController::CatAds(2);
    AdsController::ResuscitationAds(3);
    EXPECT_EQ(SaveManager::LoadAdsCount(AdType::Cat, 0), 2);
    EXPECT_EQ(SaveManager::LoadAdsCount(AdType::Resuscitation, 0), 3);
    SaveManager::CurrentSaveIndex(1);
    EXPECT_EQ(AdsController::CatAds(), 0);
}

// A bare Quick with no row finds its level through the controller: workMaxPower 4 lies between the
// thresholds 3 and 6, so the office level applies.
TEST_F(SmallCatalogue, QuickEffectFollowsTheBestMainWorkReached) {
    Quick quick;
    quick.effectLevels = {{"start", 0, 2}, {"office", 3, 12.345f}, {"boss", 6, 20}};
    controller_->workMaxPower = 4;
    EXPECT_FLOAT_EQ(quick.GetEffectValue(), 12.34f);
}

}  // namespace
