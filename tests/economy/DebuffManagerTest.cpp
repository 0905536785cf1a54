/*
 * Checks how DebuffManager turns the player's situation into monthly multipliers, warning messages
 * and a list of active entries. Tests set the current items, the age or the potion, run
 * CheckAllDebaffs or raise EventManager's DayChanged, and read the multipliers from Player and the
 * flags from the entries. DebuffMultipliers covers the arithmetic and the colours; DebuffLadders
 * covers lists whose entries take over from one another as the months after 18 pass. A change of
 * item shows in the multipliers only after a check has run.
 */
#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "economy/DebuffFixture.h"
#include "platform/events/OwnedEvent.h"

namespace {

using platform::Color;
using platform::DeviceClock;
using testsupport::DebuffFixture;
using testsupport::ScopedTexts;

// Exact comparison is fine here: the colours are expected to be taken over from the manager's
// fields, not calculated.
bool Same(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

class DebuffMultipliers : public DebuffFixture {
protected:
    void SetUp() override {
        DebuffFixture::SetUp();
        home_ = AddItem(ItemsController::Homes, ItemType::Home, 1);
        catHomeless_ = AddItem(ItemsController::Cats, ItemType::Cat, 1);
        catPremium_ = AddItem(ItemsController::Cats, ItemType::Cat, 2);
        dogHomeless_ = AddItem(ItemsController::Dogs, ItemType::Dog, 1);
        dogPremium_ = AddItem(ItemsController::Dogs, ItemType::Dog, 2);
        // A single entry that applies from month 0, so having no home counts as neglect at once
        // and home_ is enough to end it.
        debuffs_->HomeDebaffs = {Make("Home1", 0, NeedsHome(home_))};
    }

    // Power 0 stands for no pet. Values other than 0 and 1 give the premium animal, and types
    // other than Cat give a dog.
    Item* Pet(ItemType type, int power) const {
        if (power == 0) return nullptr;
        if (type == ItemType::Cat) return power == 1 ? catHomeless_ : catPremium_;
        return power == 1 ? dogHomeless_ : dogPremium_;
    }

    Item* home_ = nullptr;
    Item* catHomeless_ = nullptr;
    Item* catPremium_ = nullptr;
    Item* dogHomeless_ = nullptr;
    Item* dogPremium_ = nullptr;
};

TEST_F(DebuffMultipliers, ReliefsMultiplyAndAnyNeglectDoublesTheMoodLossUpToTwice) {
    // The values index the colours array below, so the two must keep the same order.
    enum Colour { Normal, Baffed, Debaffed };
    struct Case {
        const char* name;
        bool potion;
        int cat;
        int dog;
        bool homeless;
        bool familyUnpaid;
        float healthK;
        float moodK;
        Colour health;
        Colour mood;
    };
    // Reliefs multiply: potion 0.25 times premium cat 0.75 gives health 0.1875, and potion 0.25
    // times homeless dog 0.9 gives mood 0.225. Cats ease the health loss and dogs the mood loss.
    // Neglect doubles the mood loss once, however many kinds there are, so no home plus an unpaid
    // family is 2 and not 4. The debuff colour wins even where a potion brings the result down to
    // 0.5.
    const Case cases[] = {
        {"nothing", false, 0, 0, false, false, 1, 1, Normal, Normal},
        {"potion, royal cat, mongrel", true, 2, 1, false, false, 0.1875f, 0.225f, Baffed, Baffed},
        {"stray cat", false, 1, 0, false, false, 0.9f, 1, Baffed, Normal},
        {"royal dog", false, 0, 2, false, false, 1, 0.75f, Normal, Baffed},
        {"no home", false, 0, 0, true, false, 1, 2, Normal, Debaffed},
        {"potion and no home", true, 0, 0, true, false, 0.25f, 0.5f, Baffed, Debaffed},
        {"family unpaid", false, 0, 0, false, true, 1, 2, Normal, Debaffed},
        {"no home and family unpaid", false, 0, 0, true, true, 1, 2, Normal, Debaffed},
        {"mongrel and no home", false, 0, 1, true, false, 1, 1.8f, Normal, Debaffed},
    };
    const Color colours[] = {debuffs_->ColorNormal, debuffs_->ColorBaffed, debuffs_->ColorDebaffed};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Potion, pets, home and the family flag are all set again for each case, so nothing
        // carries over from the one before.
        Player::LifePotionExpirationDate(c.potion ? DeviceClock::Now().AddMinutes(30)
                                                  : platform::DateTime::MinValue());
        ItemsController::CurrentCat(Pet(ItemType::Cat, c.cat));
        ItemsController::CurrentDog(Pet(ItemType::Dog, c.dog));
        ItemsController::CurrentHome(c.homeless ? nullptr : home_);
        // Written straight to the flag, so the multipliers come from the one check below.
        debuffs_->FamilyMoneyDebuff.isActive = c.familyUnpaid;
        debuffs_->CheckAllDebaffs();
        EXPECT_FLOAT_EQ(P().healthPerMonthK, c.healthK);
        EXPECT_FLOAT_EQ(P().moodPerMonthK, c.moodK);
        EXPECT_TRUE(Same(HealthColor(), colours[c.health]));
        EXPECT_TRUE(Same(MoodColor(), colours[c.mood]));
    }
}

TEST_F(DebuffMultipliers, TheMonthTickTakesTheMultipliersOfTheLastCheck) {
    P().healthPerMonth = -2;
    P().moodPerMonth = -3;
    Player::Health(80);
    Player::Mood(80);
    ItemsController::CurrentCat(catPremium_);
    debuffs_->CheckAllDebaffs();
    P().MonthTick();
    EXPECT_FLOAT_EQ(Player::Health(), 80 - 2 * 0.75f);
    // No home is set, so the mood loss is doubled and 80 becomes 74. The premium cat cuts the
    // health loss to 1.5, which leaves 78.5.
    EXPECT_FLOAT_EQ(Player::Mood(), 80 - 3 * 2);
}

TEST_F(DebuffMultipliers, TheDayEventRunsTheCheckOnlyWhileEnabled) {
    // Raised on the hub event itself, which the manager listens to, so the test needs no
    // EventManager in the scene.
    platform::RaiseAsOwner::Raise(EventManager::DayChanged);
    EXPECT_FLOAT_EQ(P().moodPerMonthK, 2);
    ItemsController::CurrentHome(home_);
    debuffs_->SetEnabled(false);
    platform::RaiseAsOwner::Raise(EventManager::DayChanged);
    // Still the old value: the home is there by now, but a disabled manager does not hear the day
    // event.
    EXPECT_FLOAT_EQ(P().moodPerMonthK, 2);
    debuffs_->SetEnabled(true);
    platform::RaiseAsOwner::Raise(EventManager::DayChanged);
    EXPECT_FLOAT_EQ(P().moodPerMonthK, 1);
}

TEST_F(DebuffMultipliers, ActiveListPutsBuffsFirstAndLeavesThemOutWithoutCanBuff) {
    Item* food = AddItem(ItemsController::Foods, ItemType::Food, 1);
    Requirement needsFood;
    needsFood.neededFood = food;
    debuffs_->FoodDebuff = Make("Food", 0, needsFood);
    debuffs_->WorkDebaffs = {Make("Work1", 0, NeedsWork(Main(0)))};
    Player::LifePotionExpirationDate(DeviceClock::Now().AddMinutes(5));
    ItemsController::CurrentCat(catPremium_);
    ItemsController::CurrentDog(dogHomeless_);
    // No CheckAllDebaffs is called in this test, yet the list read next must hold the home, work
    // and food entries as well as the family one.
    debuffs_->SetFamilyNoMoneyDebaff(true);

    const std::vector<const Debaff*> all = debuffs_->GetActiveDebaffs(true);
    // Compares addresses, so the list must point at the manager's own entries and not at copies.
    // The addresses are taken after the ladders are filled, because assigning a new list could
    // move the entries.
    const std::vector<const Debaff*> expected{
        &debuffs_->BuffLifePotion, &debuffs_->BuffCatPremium, &debuffs_->BuffDogHomeless,
        &debuffs_->HomeDebaffs[0], &debuffs_->WorkDebaffs[0], &debuffs_->FamilyMoneyDebuff,
        &debuffs_->FoodDebuff};
    EXPECT_EQ(all, expected);
    // Skips the three buffs at the front; the offset must follow if a buff is added to the list
    // above.
    const std::vector<const Debaff*> penalties(expected.begin() + 3, expected.end());
    EXPECT_EQ(debuffs_->GetActiveDebaffs(false), penalties);
}

class DebuffLadders : public DebuffFixture {
protected:
    // Three homes of rising power. The player starts in the weakest, which satisfies an entry
    // asking for box_ and no better one.
    void SetUp() override {
        DebuffFixture::SetUp();
        box_ = AddItem(ItemsController::Homes, ItemType::Home, 1);
        flat_ = AddItem(ItemsController::Homes, ItemType::Home, 2);
        villa_ = AddItem(ItemsController::Homes, ItemType::Home, 3);
        ItemsController::CurrentHome(box_);
    }

    // Shows the state left by the last check and does not run one itself.
    bool On(int index) const { return debuffs_->HomeDebaffs[index].isActive; }

    Item* box_ = nullptr;
    Item* flat_ = nullptr;
    Item* villa_ = nullptr;
};

TEST_F(DebuffLadders, SwitchesOnAtItsMonthWithOneMessageAndOffAfterTheBetterHome) {
    debuffs_->HomeDebaffs = {Make("Home1", 0, NeedsHome(box_)),
                             Make("Home2", 24, NeedsHome(flat_))};
    // One month short of the second entry: the first still decides, and the box is enough for it.
    MonthsAfter18(23);
    debuffs_->CheckAllDebaffs();
    EXPECT_FALSE(On(1));
    EXPECT_FLOAT_EQ(P().moodPerMonthK, 1);
    EXPECT_EQ(Shown(), "");

    MonthsAfter18(24);
    debuffs_->CheckAllDebaffs();
    EXPECT_TRUE(On(1));
    EXPECT_FLOAT_EQ(P().moodPerMonthK, 2);
    EXPECT_EQ(Shown(), ScopedTexts::TextOf("Home2"));

    // Emptied so that a message repeated by the next check would be seen.
    ClearMessage();
    debuffs_->CheckAllDebaffs();
    EXPECT_TRUE(On(1));
    EXPECT_EQ(Shown(), "") << "a debuff that stays on says nothing more";

    ItemsController::CurrentHome(flat_);
    debuffs_->CheckAllDebaffs();
    EXPECT_FALSE(On(1));
    EXPECT_FLOAT_EQ(P().moodPerMonthK, 1);
    EXPECT_EQ(Shown(), "");
    // Being in charge and being active are different things: the second entry is the one reached
    // at month 24, but the flat meets its need, so it is off.
    EXPECT_TRUE(debuffs_->Decides(debuffs_->HomeDebaffs[1])) << "still in charge while held off";
    EXPECT_FALSE(debuffs_->Decides(debuffs_->HomeDebaffs[0]));
}

TEST_F(DebuffLadders, ALaterEntryThatStartsToApplySwitchesTheEarlierOnesOff) {
    // Without a home the need of every entry is unmet, so the months alone decide which one is on.
    ItemsController::CurrentHome(nullptr);
    debuffs_->HomeDebaffs = {Make("Home1", 0, NeedsHome(box_)), Make("Home2", 12, NeedsHome(flat_)),
                             Make("Home3", 36, NeedsHome(villa_))};
    debuffs_->CheckAllDebaffs();
    EXPECT_TRUE(On(0));
    // Month 12 reaches the second entry exactly, which is enough; the third waits for month 36.
    MonthsAfter18(12);
    debuffs_->CheckAllDebaffs();
    EXPECT_FALSE(On(0));
    EXPECT_TRUE(On(1));
    EXPECT_FALSE(On(2));
    EXPECT_EQ(Shown(), ScopedTexts::TextOf("Home2"));
}

TEST_F(DebuffLadders, AHomeEntryAppliesOnlyWhileItsWorkOrABetterOneIsHeld) {
    Debaff rich = Make("Home2", 0, NeedsHome(villa_));
    // Set before the entry goes into the list, which holds a copy. Its month is 0, so the work is
    // the one condition that can hold it back.
    rich.minWorkToActivate = Main(5);
    debuffs_->HomeDebaffs = {Make("Home1", 0, NeedsHome(box_)), rich};
    MonthsAfter18(60);
    ItemsController::CurrentWork(Main(4));
    debuffs_->CheckAllDebaffs();
    EXPECT_FALSE(On(1));
    EXPECT_FLOAT_EQ(P().moodPerMonthK, 1) << "the first entry decides, and the box is enough";
    EXPECT_TRUE(debuffs_->Decides(debuffs_->HomeDebaffs[0]));
    EXPECT_FALSE(debuffs_->Decides(debuffs_->HomeDebaffs[1]));

    // Better than the work asked for, so the entry applies. The player still lives in the box
    // instead of the villa, so it switches on.
    ItemsController::CurrentWork(Main(7));
    debuffs_->CheckAllDebaffs();
    EXPECT_TRUE(On(1));
    EXPECT_FLOAT_EQ(P().moodPerMonthK, 2);
    EXPECT_TRUE(debuffs_->Decides(debuffs_->HomeDebaffs[1]));

    // Losing the work leaves the entry that no longer applies switched off.
    ItemsController::CurrentWork(nullptr);
    debuffs_->CheckAllDebaffs();
    EXPECT_FALSE(On(1));
    EXPECT_TRUE(debuffs_->GetActiveDebaffs(false).empty());
}

TEST_F(DebuffLadders, FamilyAndWorkLaddersGoByAgeAlone) {
    Item* girlfriend = AddItem(ItemsController::Families, ItemType::Family, 1);
    Requirement needsFamily;
    needsFamily.neededFamily = girlfriend;
    debuffs_->FamilyDebaffs = {Make("Family1", 84, needsFamily)};
    debuffs_->WorkDebaffs = {Make("Work1", 6, NeedsWork(Main(0))),
                             Make("Work2", 36, NeedsWork(Main(3)))};

    struct Case {
        int months;
        Work* work;
        Item* family;
        bool family1;
        bool work1;
        bool work2;
    };
    // The rows run in order on one manager, so flags from one row are still set when the next
    // begins. At month 36 with Main(0) the second work entry is on and the first off, although the
    // first has been reached too. In the last row the age goes back to month 20, where the first
    // work entry must take over again.
    const Case cases[] = {
        {5, nullptr, nullptr, false, false, false},
        {6, nullptr, nullptr, false, true, false},
        {6, Main(0), nullptr, false, false, false},
        {36, Main(0), nullptr, false, false, true},
        {36, Main(3), nullptr, false, false, false},
        {84, Main(3), nullptr, true, false, false},
        {84, Main(3), girlfriend, false, false, false},
        // Back before the later rung: it is switched off while passing.
        {20, nullptr, girlfriend, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.months);
        MonthsAfter18(c.months);
        ItemsController::CurrentWork(c.work);
        ItemsController::CurrentFamily(c.family);
        debuffs_->CheckAllDebaffs();
        EXPECT_EQ(debuffs_->FamilyDebaffs[0].isActive, c.family1);
        EXPECT_EQ(debuffs_->WorkDebaffs[0].isActive, c.work1);
        EXPECT_EQ(debuffs_->WorkDebaffs[1].isActive, c.work2);
        const bool any = c.family1 || c.work1 || c.work2;
        // A single active entry in either ladder is enough to double the mood loss.
        EXPECT_FLOAT_EQ(P().moodPerMonthK, any ? 2 : 1);
    }
}

TEST_F(DebuffLadders, TheFoodDebuffHoldsWhileTheFoodIsTooPoor) {
    Item* noodles = AddItem(ItemsController::Foods, ItemType::Food, 1);
    Item* hotDog = AddItem(ItemsController::Foods, ItemType::Food, 2);
    Requirement needsFood;
    needsFood.neededFood = hotDog;
    // Food has one entry instead of a ladder, and from month 0 its need alone decides.
    debuffs_->FoodDebuff = Make("Food", 0, needsFood);
    ItemsController::CurrentFood(noodles);
    debuffs_->CheckAllDebaffs();
    EXPECT_TRUE(debuffs_->FoodDebuff.isActive);
    EXPECT_FLOAT_EQ(P().moodPerMonthK, 2);
    EXPECT_EQ(Shown(), ScopedTexts::TextOf("Food"));
    // Food of exactly the power asked for is enough.
    ItemsController::CurrentFood(hotDog);
    debuffs_->CheckAllDebaffs();
    EXPECT_FALSE(debuffs_->FoodDebuff.isActive);
    EXPECT_FLOAT_EQ(P().moodPerMonthK, 1);
}

TEST_F(DebuffLadders, AnUnpaidFamilyDoublesTheMoodLossUntilAPaidMonth) {
    // An empty requirement: this entry is switched by SetFamilyNoMoneyDebaff and not by something
    // the player holds.
    debuffs_->FamilyMoneyDebuff = Make("FamilyMoney", 0, {});
    debuffs_->SetFamilyNoMoneyDebaff(true);
    EXPECT_TRUE(debuffs_->FamilyMoneyDebuff.isActive);
    // Already doubled without a separate check, so the call updates the multipliers itself.
    EXPECT_FLOAT_EQ(P().moodPerMonthK, 2);
    EXPECT_EQ(Shown(), ScopedTexts::TextOf("FamilyMoney"));

    ClearMessage();
    // Setting it again while it is on must not repeat the message.
    debuffs_->SetFamilyNoMoneyDebaff(true);
    EXPECT_EQ(Shown(), "");
    debuffs_->CheckAllDebaffs();
    EXPECT_FLOAT_EQ(P().moodPerMonthK, 2)
        << "the daily check keeps it: only the month tick clears it";

    // Clearing it takes effect at once too: flag and multiplier are back without another check.
    debuffs_->SetFamilyNoMoneyDebaff(false);
    EXPECT_FALSE(debuffs_->FamilyMoneyDebuff.isActive);
    EXPECT_FLOAT_EQ(P().moodPerMonthK, 1);
}

}  // namespace
