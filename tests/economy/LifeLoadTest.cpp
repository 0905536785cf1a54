/*
 * Checks that a life written to the store returns to the catalogue when the controller is switched
 * on again. The tests fill the store, either directly through SaveManager or by making choices,
 * then call Reload and compare the entries, the current choices and workMaxPower. The keys given
 * in SetUp tie the two sides together, since a record's name is the kind followed by the entry's
 * key, as in "WorkM3". The cases at the end cover what happens when a stored position and a stored
 * key disagree.
 */
#include <gtest/gtest.h>

#include "economy/ChoicesFixture.h"
#include "economy/Item.h"
#include "economy/Quick.h"
#include "economy/Study.h"
#include "economy/Work.h"
#include "persistence/ArtController.h"
#include "platform/widgets/Image.h"

namespace {

using platform::DateTime;
using testsupport::ChoicesFixture;

// A life read back from the store when the controller is enabled.
class LifeLoadTest : public ChoicesFixture {
protected:
    // The keys must be set before a test saves or loads, because records are found by them:
    // Main(3) gets "M3" and is stored as "WorkM3".
    void SetUp() override {
        ChoicesFixture::SetUp();
        for (int i = 0; i < static_cast<int>(ItemsController::Works.size()); ++i) {
            Main(i)->key = "M" + std::to_string(i);
        }
        sideS3_->key = "S3";
        home_ = AddItem(ItemsController::Homes, ItemType::Home, 3);
        study_ = AddStudy(4);
        study_->key = "Law";
        premium_.isPremium = true;
        ItemsController::StudyPremium = &premium_;
        quick_.key = "Tea";
        ItemsController::Healths.push_back(&quick_);
    }
    // The static pointer refers to a member of this fixture, so it is cleared before the fixture
    // goes away; otherwise the next test would start with a dangling premium course.
    void TearDown() override {
        ItemsController::StudyPremium = nullptr;
        ChoicesFixture::TearDown();
    }

    // Loading happens on enabling, so the controller is switched off first to make the second call
    // a fresh start.
    void Reload() {
        controller_->SetEnabled(false);
        controller_->SetEnabled(true);
    }

    Item* home_ = nullptr;
    Study* study_ = nullptr;
    // Held by value and registered with the controller by address, so both must outlive each use
    // the controller makes of them during a test.
    Study premium_;
    Quick quick_;
};

TEST_F(LifeLoadTest, EveryRecordAndChoiceComesBackWithoutEventsOrSaves) {
    SaveManager::SaveIsReachedItem(home_->CommonKey(), true);
    SaveManager::SaveExperience("StudyLaw", 2);
    // EXP_MAX is the mark of a finished course, which is why IsComplited() holds after the reload.
    SaveManager::SaveExperience("StudyPremium", Study::EXP_MAX);
    SaveManager::SaveExperience("WorkM3", 10);
    // A stored 0 means a work taken but without a full month yet. It must stay distinct from
    // Main(10), which has no record and loads as -1.
    SaveManager::SaveExperience("WorkM9", 0);
    SaveManager::SaveExperience("WorkS3", 4);
    SaveManager::SaveQuickDate("HealthTea", DateTime(2020, 5, 1));
    SaveManager::SaveCurrentIndex(ItemType::Home, 0);
    SaveManager::SaveCurrentIndex("Work", 9);
    SaveManager::SaveCurrentIndex("WorkAdditional", 1);
    SaveManager::SaveCurrentIndex("Study2", 0);
    // Main(3) is made far stronger than its place in the list suggests, so that taking the highest
    // power and taking the last work's power give different results.
    Main(3)->power = 50;
    // Count hands back a reference to a live counter, so the values read after the reload include
    // any event raised by it.
    const int& homes = Count(ItemsController::HomeChanged);
    const int& works = Count(ItemsController::WorkChanged);
    // Taken after the last save, so a reload that adds a record of its own changes the size.
    const std::size_t keys = store_.Size();

    Reload();
    EXPECT_TRUE(home_->isReached);
    EXPECT_EQ(study_->exp, 2);
    EXPECT_TRUE(premium_.IsComplited());
    EXPECT_EQ(Main(3)->exp, 10);
    EXPECT_EQ(Main(9)->exp, 0);
    EXPECT_EQ(Main(10)->exp, -1);
    EXPECT_EQ(sideS3_->exp, 4);
    EXPECT_EQ(quick_.dateLastUse, DateTime(2020, 5, 1));
    EXPECT_EQ(ItemsController::CurrentHome(), home_);
    EXPECT_EQ(ItemsController::CurrentWork(), Main(9));
    EXPECT_EQ(ItemsController::CurrentWorkAdditional(), sideS3_);
    EXPECT_EQ(ItemsController::CurrentStudy1(), nullptr);
    EXPECT_EQ(ItemsController::CurrentStudy2(), study_);
    EXPECT_EQ(controller_->workMaxPower, Main(9)->power)
        << "the power of the last work taken in list order, not the highest";
    EXPECT_EQ(homes, 0);
    EXPECT_EQ(works, 0);
    EXPECT_EQ(store_.Size(), keys);
}

// Slot 0 gets choices and progress, then the empty slot 1 is loaded into the same catalogue
// objects. A load must therefore reset entries that have no record, not just fill in those that
// do.
TEST_F(LifeLoadTest, ALifeLoadedAfterAnotherKeepsNothingOfIt) {
    ItemsController::SetItem(home_, true);
    ItemsController::SetWork(Main(12), true);
    ItemsController::SetStudy(study_, true);
    // These two values are changed in memory only, so the reload has to overwrite them with -1 and
    // MinValue() by itself.
    study_->exp = 3;
    quick_.dateLastUse = DateTime(2021, 1, 1);
    // Without a positive value here, the later check for 0 would prove nothing.
    ASSERT_GT(controller_->workMaxPower, 0);

    SaveManager::CurrentSaveIndex(1);
    Reload();
    EXPECT_FALSE(home_->isReached);
    EXPECT_EQ(Main(12)->exp, -1);
    EXPECT_EQ(study_->exp, -1);
    EXPECT_EQ(quick_.dateLastUse, DateTime::MinValue());
    EXPECT_EQ(controller_->workMaxPower, 0);
    EXPECT_EQ(ItemsController::CurrentHome(), nullptr);
    EXPECT_EQ(ItemsController::CurrentWork(), nullptr);
    EXPECT_EQ(ItemsController::CurrentStudy1(), nullptr);

    // The choices were stored under slot 0 when they were made, so going back restores them, and
    // the maximum power is worked out afresh from Main(12).
    SaveManager::CurrentSaveIndex(0);
    Reload();
    EXPECT_TRUE(home_->isReached);
    EXPECT_EQ(ItemsController::CurrentWork(), Main(12));
    EXPECT_EQ(controller_->workMaxPower, Main(12)->power);
}

// The picture follows the current cat directly: index 0 selects the first cat sprite, and choosing
// none puts the transparent one in its place. The registry has to be loaded first, and the list
// must not be empty because its first element is read.
TEST_F(LifeLoadTest, ThePetPicturesFollowTheChoiceEvenWhenSilent) {
    ArtController::LoadRegistry();
    const ArtPictures& art = ArtController::Loaded();
    ASSERT_FALSE(art.Cats.empty());
    Item* cat = AddItem(ItemsController::Cats, ItemType::Cat, 1);
    cat->index = 0;
    platform::Image* picture = UiBuilder::Picture(
        UiBuilder::Canvas(*platform::SceneManager::ActiveScene(), "Pets"), "Cat", "");
    controller_->catImage = picture;
    ItemsController::SetItem(cat, false);
    EXPECT_EQ(picture->sprite, art.Cats[0]);
    ItemsController::CurrentCat(nullptr);
    EXPECT_EQ(picture->sprite, art.Transparent);
}

// A catalogue that gained entries between versions moves positions: the key
// stored beside the position still finds the life's own entry.
struct StoredChoice {
    const char* name;
    // -1 stands for no choice.
    int position;
    const char* key;  // nullptr: no key stored
    int expected;     // the main work's index after loading
};

class StoredChoiceTest : public LifeLoadTest, public testing::WithParamInterface<StoredChoice> {};

TEST_P(StoredChoiceTest, TheKeyFindsTheEntryWhereverItMoved) {
    const StoredChoice& c = GetParam();
    SaveManager::SaveCurrentIndex("Work", c.position);
    // For a null key the record is left out altogether, which is how a store holding only
    // positions looks.
    if (c.key != nullptr) SaveManager::SaveCurrentKey("Work", c.key);
    Reload();
    EXPECT_EQ(ItemsController::CurrentWork(), c.expected < 0 ? nullptr : Main(c.expected));
}

// With position 4 stored, the key "WorkM6" wins and gives entry 6. A missing key, or one that
// matches nothing such as "WorkGone", falls back to position 4. A position of -1 is decided before
// the key is looked at, so it stays none even though "WorkM6" exists.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredChoiceTest,
    testing::Values(StoredChoice{"KeyOfAMovedEntry", 4, "WorkM6", 6},
                    StoredChoice{"NoKeyFromAnEarlierVersion", 4, nullptr, 4},
                    StoredChoice{"KeyOfAnEntrySinceRemoved", 4, "WorkGone", 4},
                    StoredChoice{"NoneStaysNoneWhateverTheKey", -1, "WorkM6", -1}),
    [](const testing::TestParamInfo<StoredChoice>& info) { return info.param.name; });

TEST_F(LifeLoadTest, AChoiceStoresItsKeyBesideItsPosition) {
    ItemsController::SetWork(Main(5), true);
    EXPECT_EQ(SaveManager::LoadCurrentIndex("Work"), 5);
    EXPECT_EQ(SaveManager::LoadCurrentKey("Work"), "WorkM5");
    ItemsController::SetItem(home_, true);
    EXPECT_EQ(SaveManager::LoadCurrentKey("Home"), home_->CommonKey());
    ItemsController::SetStudy(study_, true);
    EXPECT_EQ(SaveManager::LoadCurrentKey("Study1"), "StudyLaw");
    // The home was stored just above, so this shows that dropping a choice also removes its old
    // key.
    ItemsController::CurrentHome(nullptr);
    EXPECT_EQ(SaveManager::LoadCurrentKey("Home"), "") << "none keeps no key";
}

}  // namespace
