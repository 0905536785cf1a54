/*
 * Checks the value rules of the catalogue records: the text keys they build, the whole-number
 * cost, the ranking of two items and the effect a quick action has at a given level. The tests
 * fill each record by hand and read the derived value straight back. For items, works and studies
 * the four keys are gathered into one value, so a single comparison against a literal table covers
 * the whole record.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "economy/Item.h"
#include "economy/ItemsController.h"
#include "economy/Quick.h"
#include "economy/Study.h"
#include "economy/Work.h"

namespace {

// The defaulted equality goes member by member, and the braces in the table below follow the
// member order, so reordering the members would silently shift the expected keys.
struct Keys {
    std::string common, name, description, get;
    bool operator==(const Keys&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Keys;
// without it a failure would print raw bytes.
void PrintTo(const Keys& k, std::ostream* os) {
    *os << k.common << " / " << k.name << " / " << k.description << " / " << k.get;
}

// Takes any type with these four methods, so the records need no common base.
template <class T>
Keys KeysOf(const T& record) {
    return {record.CommonKey(), record.nameKey(), record.descriptionKey(), record.textGetKey()};
}

Item MakeItem(ItemType type, std::string key, bool isPremium = false) {
    Item item;
    item.itemType = type;
    item.key = std::move(key);
    item.isPremium = isPremium;
    return item;
}

TEST(CatalogueKeys, ItemsWorksAndStudiesDeriveEveryKeyFromTheCommonKey) {
    Item premiumCloth = MakeItem(ItemType::Cloth, "1", true);
    Item car = MakeItem(ItemType::Car, "03");
    Item wedding = MakeItem(ItemType::Family, "02");
    // The special key replaces only the TextGet key, and only while this flag is set.
    // unusedSpecial below has the text but not the flag, and keeps TextGetParrot1.
    wedding.hasSpecialGetKey = true;
    wedding.specialGetKey = "FamilyWedding";
    Item unusedSpecial = MakeItem(ItemType::Parrot, "1");
    unusedSpecial.specialGetKey = "NotUsed";
    Work work;
    work.key = "105";
    Study study;
    study.key = "01";
    Study premiumStudy;
    premiumStudy.key = "01";
    premiumStudy.isPremium = true;

    const std::pair<Keys, Keys> cases[] = {
        {KeysOf(premiumCloth),
         {"ClothPremium1", "ClothPremium1Name", "ClothPremium1Description",
          "TextGetClothPremium1"}},
        {KeysOf(car), {"Car03", "Car03Name", "Car03Description", "TextGetCar03"}},
        {KeysOf(wedding), {"Family02", "Family02Name", "Family02Description", "FamilyWedding"}},
        {KeysOf(unusedSpecial), {"Parrot1", "Parrot1Name", "Parrot1Description", "TextGetParrot1"}},
        {KeysOf(work), {"Work105", "Work105Name", "Work105Description", "TextGetWork105"}},
        {KeysOf(study), {"Study01", "Study01Name", "Study01Description", "TextGetStudy01"}},
        {KeysOf(premiumStudy),
         {"StudyPremium01", "StudyPremium01Name", "StudyPremium01Description",
          "TextGetStudyPremium01"}},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(CatalogueKeys, QuickActionsAreKeyedByTheirStat) {
    Quick health;
    health.key = "02";
    Quick mood;
    mood.key = "01";
    mood.isHealth = false;
    EXPECT_EQ(health.CommonKey(), "Health02");
    EXPECT_EQ(health.nameKey(), "Health02Name");
    EXPECT_EQ(health.descriptionKey(), "Health02Description");
    EXPECT_EQ(mood.CommonKey(), "Mood01");
    EXPECT_EQ(mood.nameKey(), "Mood01Name");
}

TEST(CatalogueKeys, GetNameKeyFromAStoredIndex) {
    // The index counts from zero and the keys from one, so Cloth 10 gives Cloth11. After the
    // regular items the premium ones restart at one: Cloth 11 gives ClothPremium1, Car 16 gives
    // CarPremium1. Cats have their premium entry in the middle, at 1, and Parrot gives the bare
    // type for both indexes.
    const struct {
        const char* type;
        int index;
        const char* expected;
    } cases[] = {
        {"Cloth", 0, "Cloth01Name"},
        {"Cloth", 10, "Cloth11Name"},
        {"Cloth", 11, "ClothPremium1Name"},
        {"Cloth", 12, "ClothPremium2Name"},
        {"Car", 15, "Car16Name"},
        {"Car", 16, "CarPremium1Name"},
        {"Car", 17, "CarPremium2Name"},
        {"Home", 9, "Home10Name"},
        {"Home", 11, "Home12Name"},
        {"Food", 16, "Food17Name"},
        {"Cat", 0, "Cat1Name"},
        {"Cat", 1, "CatPremium1Name"},
        {"Cat", 2, "Cat03Name"},
        {"Dog", 0, "Dog1Name"},
        {"Dog", 1, "DogPremium1Name"},
        {"Parrot", 0, "Parrot"},
        {"Parrot", 3, "Parrot"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ItemsController::GetNameKey(c.type, c.index), c.expected)
            << c.type << " " << c.index;
    }
}

TEST(ItemCost, IsThePriceCutTowardsZero) {
    // The negative case tells truncation from rounding down, which would turn -2.5 into -3.
    const std::pair<float, int> cases[] = {{99.5f, 99}, {0.9f, 0}, {10000, 10000}, {-2.5f, -2}};
    for (const auto& [cost, expected] : cases) {
        Item item;
        item.cost = cost;
        EXPECT_EQ(item.Cost(), expected) << cost;
    }
}

TEST(ItemOrder, ComparesPowerWithinOneType) {
    Item cheap = MakeItem(ItemType::Car, "01");
    cheap.power = 1;
    Item fast = MakeItem(ItemType::Car, "02");
    fast.power = 2;
    // A separate object of equal power, so the last check rests on power and not on the pointer.
    Item twin = fast;
    EXPECT_TRUE(ItemGreater(&fast, &cheap));
    EXPECT_FALSE(ItemGreater(&cheap, &fast));
    EXPECT_FALSE(ItemGreater(&fast, &twin));
}

TEST(ItemOrder, AnAbsentItemRanksBelowEveryOther) {
    Item car = MakeItem(ItemType::Car, "01");
    EXPECT_TRUE(ItemGreater(&car, nullptr));
    EXPECT_FALSE(ItemGreater(nullptr, &car));
    EXPECT_FALSE(ItemGreater(nullptr, nullptr));
}

TEST(ItemOrder, ItemsOfTwoTypesCannotBeCompared) {
    Item car = MakeItem(ItemType::Car, "01");
    Item home = MakeItem(ItemType::Home, "01");
    // The explicit try lets the test compare the message as well as the exception type.
    try {
        ItemGreater(&car, &home);
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "ItemTypes are not the same!");
    }
}

TEST(QuickEffect, TakesTheHighestLevelReachedCutToTwoDecimals) {
    Quick quick;
    // Each level holds a name, the threshold and the effect. At 4 the highest threshold reached is
    // 3, so 12.345 applies, cut to 12.34; at 6 the boss level counts as reached by equality.
    quick.effectLevels = {{"start", 0, 5}, {"office", 3, 12.345f}, {"boss", 6, 20}};
    EXPECT_FLOAT_EQ(quick.EffectAt(4), 12.34f);
    EXPECT_FLOAT_EQ(quick.EffectAt(6), 20);
    EXPECT_FLOAT_EQ(quick.EffectAt(0), 5);
}

TEST(QuickEffect, FallsBackToTheLastLevelWhenNoneIsReached) {
    Quick quick;
    // At 1 neither 3 nor 6 is reached, so the last entry answers with 9.999 cut to 9.99, not the
    // first with 7.
    quick.effectLevels = {{"office", 3, 7}, {"boss", 6, 9.999f}};
    EXPECT_FLOAT_EQ(quick.EffectAt(1), 9.99f);
}

}  // namespace
