/*
 * Drives the real menu scene through taps, the back key and stored values, and checks the two
 * lists, the cards and what is written back. Most tests write lives into the fixture's store first
 * and call OpenMenu after, because the frame it runs is the one that lists them. A Menu pointer
 * belongs to the loaded scene, so a test that loads the menu again has to fetch a new one.
 * Starting or continuing a life only begins a transition, which FinishTransition steps to its end
 * before the active scene is checked.
 */
#include <gtest/gtest.h>

#include "core/F.h"
#include "lives_menu/MenuFixture.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"

namespace menutest {
namespace {

using platform::DateTime;

using testsupport::Hand;

class MenuTest : public MenuFixture {
protected:
    // The new life's card opened and its start button pressed.
    static void StartNewLife() {
        Hand::Tap("NewLife");
        // Returns with the transition only begun: the life is already stored, but the game scene
        // opens later.
        Hand::Tap("Start");
    }
};

TEST_F(MenuTest, TheListsShowTheRemainingLivesNewestFirstAndNeverLowerTheCount) {
    MakeLives(3);
    // Leaves a gap in the middle: lives 0 and 2 remain, and the count has to stay 3 although only
    // two are listed, since it bounds the indices and not the number of lives.
    SaveManager::SaveAvailable(false, 1);
    Menu* menu = OpenMenu();

    EXPECT_EQ(Listed(menu->ContinuePool), (std::vector<int>{2, 0}));
    EXPECT_TRUE(Listed(menu->ArchivePool).empty());
    EXPECT_FALSE(menu->ContinueNoSaveGO->ActiveSelf());
    EXPECT_TRUE(menu->ArchiveNoSaveGO->ActiveSelf());
    // A list with no lives in it locks its button and shows its "no save" object instead.
    EXPECT_TRUE(menu->ContinueButton->interactable);
    EXPECT_FALSE(menu->ArchiveButton->interactable);
    EXPECT_EQ(SaveManager::SavesCount(), 3);
}

TEST_F(MenuTest, RevivableLivesGoOnAndTheOthersGoToTheArchive) {
    MakeLives(4);
    Finish(0, DeathType::Health, 1);
    Finish(2, DeathType::Win, 3);
    // Died, but left by the safe button: still revivable.
    SaveManager::SaveDeathType(DeathType::Mood, 3);
    Menu* menu = OpenMenu();

    // Life 1 never died and life 3 was not marked as past revival, so both go on. Lives 0 and 2
    // went through Finish, which clears that mark, and a win lands in the archive just as a death
    // does.
    EXPECT_EQ(Listed(menu->ContinuePool), (std::vector<int>{3, 1}));
    EXPECT_EQ(Listed(menu->ArchivePool), (std::vector<int>{2, 0}));
    SaveForm* safe = CardOf(*menu, 3);
    EXPECT_TRUE(safe->ContinueGO->ActiveSelf());
    EXPECT_FALSE(safe->ArhiveGO->ActiveSelf());
    EXPECT_EQ(safe->Health->text, "100");
}

TEST_F(MenuTest, DeletingAsksFirstAndHidesTheLifeForGood) {
    MakeLives(3);
    Menu* menu = OpenMenu();
    // The same button serves both rounds below, so answering "No" must leave the card itself in
    // place.
    platform::GameObject& middle = OnCard(*menu, 1, "Delete");
    Hand::Tap("Continue");

    Hand::Tap(middle);
    ASSERT_TRUE(menu->ReallyDeleteGO->ActiveSelf());
    Hand::Tap("No");
    EXPECT_FALSE(menu->ReallyDeleteGO->ActiveSelf());
    EXPECT_TRUE(SaveManager::LoadAvailable(1));

    Hand::Tap(middle);
    Hand::Tap("Yes");
    EXPECT_FALSE(menu->ReallyDeleteGO->ActiveSelf());
    EXPECT_FALSE(SaveManager::LoadAvailable(1));
    // Listed passes over objects pending destruction, so the deleted card does not count even if
    // it lingers until the end of the frame.
    EXPECT_EQ(Listed(menu->ContinuePool), (std::vector<int>{2, 0}));

    // Loading the scene again shows that the life is gone from the store and not just from the
    // list. The new game then takes index 3, the old count, so the freed index 1 is not handed to
    // another life.
    menu = OpenMenu();
    EXPECT_EQ(Listed(menu->ContinuePool), (std::vector<int>{2, 0}));
    SaveManager::StartNewGame();
    EXPECT_EQ(SaveManager::CurrentSaveIndex(), 3);
}

TEST_F(MenuTest, ARunningCardShowsItsStatsAndAFinishedOneItsDates) {
    MakeLives(2);
    SaveManager::SavePlayerMoney(12345, 0);
    SaveManager::SavePlayerHealth(24.9f, 0);
    SaveManager::SavePlayerMood(80, 0);
    SaveManager::SavePlayerName("Vera", 0);
    Finish(1, DeathType::Age, 2);
    SaveManager::SavePlayerDateBirth(DateTime(1990, 5, 1), 1);
    SaveManager::SavePlayerDateCurrent(DateTime(2062, 3, 15), 1);
    Menu* menu = OpenMenu();

    SaveForm* running = CardOf(*menu, 0);
    EXPECT_EQ(running->Name->text, "Vera");
    EXPECT_EQ(running->Money->text, F::GetString(12345));
    // The fraction is cut off, not rounded: 24.9 shows as 24.
    EXPECT_EQ(running->Health->text, "24");
    EXPECT_EQ(running->Mood->text, "80");
    // No dates were stored for this life, so 18 follows from the defaults.
    EXPECT_EQ(running->Age->text, "18");

    SaveForm* finished = CardOf(*menu, 1);
    EXPECT_FALSE(finished->ContinueGO->ActiveSelf());
    EXPECT_TRUE(finished->ArhiveGO->ActiveSelf());
    EXPECT_EQ(finished->Date->text, "01.05.1990");
    EXPECT_EQ(finished->DateDeath->text, "15.03.2062");
    // 2062 - 1990 is 72, but on 15 March the birthday of 1 May has not yet come, so the age is 71.
    EXPECT_EQ(finished->Age->text, "71");
}

// Stored age, health and mood of one life, with the age group and state under which its head
// picture is expected.
struct HeadCase {
    int age;
    float health;
    float mood;
    int ageGroup;
    int state;
};

class CardHeadTest : public MenuFixture, public testing::WithParamInterface<HeadCase> {};

TEST_P(CardHeadTest, TheHeadFollowsTheStoredAgeHealthAndMood) {
    const HeadCase& c = GetParam();
    MakeLives(1);
    const DateTime now(2040, 6, 1);
    SaveManager::SavePlayerDateCurrent(now, 0);
    // Birth shares its day and month with the current date, so the age is exactly c.age: 40 gives
    // 1 June 2000.
    SaveManager::SavePlayerDateBirth(DateTime(2040 - c.age, 6, 1), 0);
    SaveManager::SavePlayerHealth(c.health, 0);
    SaveManager::SavePlayerMood(c.mood, 0);
    Menu* menu = OpenMenu();

    EXPECT_EQ(CardOf(*menu, 0)->HeadImage->sprite, ArtController::GetHead(c.ageGroup, c.state));
}

// Ages 25 and 34 fall into group 0, 40 into group 1 and 60 into group 2. Health 24.9 gives state 1
// despite a mood of 80, while 25 for both already gives 3 and 10 for both gives 0, so the first
// and last cases pin the border at 25.
INSTANTIATE_TEST_SUITE_P(Heads, CardHeadTest,
                         testing::Values(HeadCase{40, 24.9f, 80, 1, 1}, HeadCase{34, 80, 60, 0, 4},
                                         HeadCase{60, 10, 10, 2, 0}, HeadCase{25, 25, 25, 0, 3}));

TEST_F(MenuTest, TheCardPicturesComeFromTheStoredIndices) {
    MakeLives(1);
    SaveManager::SaveCurrentIndex(ItemType::Car, 17, 0);
    SaveManager::SaveCurrentIndex(ItemType::Family, 2, 0);
    Menu* menu = OpenMenu();
    SaveForm* card = CardOf(*menu, 0);
    const ArtPictures& art = ArtController::Loaded();

    // No cloth or home index was stored, so the card falls back to the first picture of each.
    EXPECT_EQ(card->ClothImage->sprite, art.Cloth0);
    EXPECT_EQ(card->HomeImage->sprite, art.Home0);
    // Car indices run on from Cars into PremiumCars, so the number of ordinary cars is subtracted
    // to find the place in the second list.
    EXPECT_EQ(card->CarImage->sprite, art.PremiumCars[17 - art.Cars.size()]);
    EXPECT_EQ(card->CarImage->color.a, 1);
    EXPECT_EQ(card->FamilyImage->sprite, art.Families[2]);
    // A pet the life does not have is hidden by making its image fully transparent.
    EXPECT_EQ(card->CatImage->color.a, 0);
    EXPECT_EQ(card->DogImage->color.a, 0);
}

TEST_F(MenuTest, AnEmptyNameTakesARandomNameKeyShownTranslatedOnTheCard) {
    Menu* menu = OpenMenu();
    StartNewLife();

    EXPECT_EQ(SaveManager::CurrentSaveIndex(), 0);
    EXPECT_EQ(SaveManager::SavesCount(), 1);
    EXPECT_TRUE(SaveManager::LoadPlayerNameIsKey(0));
    const std::string key = SaveManager::LoadPlayerName(0);
    const LocalizationTextRecord* found =
        LocalizationController::Table(LocalizeType::Names).Find(key);
    ASSERT_NE(found, nullptr) << key;
    // A copy: every scene's controller loads the tables anew.
    const LocalizationTextRecord record = *found;
    ASSERT_TRUE(FinishTransition());
    EXPECT_EQ(platform::SceneManager::ActiveScene()->Name(), "Game");

    menu = OpenMenu();
    SaveForm* card = CardOf(*menu, 0);
    EXPECT_EQ(card->Name->text, record.enText);
    LocalizationController::CurrentLanguage(Language::ru);
    // The first language switch is made with the list closed and checked once it is open. The
    // switch back is made with the list open and must reach the card without a further frame.
    Hand::Tap("Continue");
    EXPECT_EQ(card->Name->text, record.ruText);
    LocalizationController::CurrentLanguage(Language::en);
    EXPECT_EQ(card->Name->text, record.enText);
}

TEST_F(MenuTest, ATypedNameIsKeptAsItIs) {
    Menu* menu = OpenMenu();
    menu->NameField->SetText("Vera");
    StartNewLife();

    EXPECT_EQ(SaveManager::LoadPlayerName(0), "Vera");
    EXPECT_FALSE(SaveManager::LoadPlayerNameIsKey(0));
}

// Only text can be typed: broken bytes and control characters are dropped,
// and a name of only spaces counts as none.
TEST_F(MenuTest, TheNameFieldTakesOnlyPlainText) {
    Menu* menu = OpenMenu();
    Hand::Tap("NewLife");
    platform::InputField& field = *menu->NameField;
    // Apart from V and é, the pieces are a byte that UTF-8 never uses, a two-byte sequence cut
    // short, bell, newline, delete, the control character U+0085 and an encoded surrogate half.
    for (const char* typed : {"V", "\xFF", "\xC3", "\x07", "\n", "\x7F", "\xC2\x85", "é", "\xED\xA0\x80"}) {
        field.Type(typed);
    }
    EXPECT_EQ(field.text(), "Vé");

    field.SetText("   ");
    Hand::Tap("Start");
    EXPECT_TRUE(SaveManager::LoadPlayerNameIsKey(0));
    EXPECT_NE(SaveManager::LoadPlayerName(0), "   ");
}

// A count of lives no menu could walk, and stats no card could show.
TEST_F(MenuTest, StoredValuesOutOfRangeNeitherStallNorWrap) {
    // This is the largest 32-bit int, so visiting each index would stall and one step past it
    // would overflow. Lives 0 and 5 are not marked available here: their other entries are enough
    // for both to be listed.
    SaveManager::SavesCount(2147483647);
    SaveManager::SavePlayerName("Ann", 0);
    SaveManager::SavePlayerName("Bob", 5);
    SaveManager::SavePlayerHealth(3e38f, 5);
    SaveManager::SavePlayerMood(-3e38f, 5);
    SaveManager::SaveCurrentIndex(ItemType::Cloth, 2147483647, 5);
    SaveManager::SaveCurrentIndex(ItemType::Car, 99999, 5);
    Menu* menu = OpenMenu();

    EXPECT_EQ(Listed(menu->ContinuePool), (std::vector<int>{5, 0}));
    SaveForm* card = CardOf(*menu, 5);
    // 3e38 fits no int, and converting it would be undefined behaviour, so the card shows a dash.
    EXPECT_EQ(card->Health->text, "-");
    EXPECT_EQ(card->Mood->text, "-");
    // An index past the pictures is treated differently by kind: clothes fall back to the first
    // picture, a car is hidden.
    EXPECT_EQ(card->ClothImage->sprite, ArtController::Loaded().Cloth0);
    EXPECT_EQ(card->CarImage->color.a, 0);
}

TEST_F(MenuTest, TheTutorialSwitchStartsOnOnlyBeforeTheFirstLife) {
    // Here -1 means that the key is missing, which has to act like a stored 0.
    for (const auto& [stored, on] : {std::pair{-1, true}, {0, true}, {1, false}}) {
        if (stored < 0) {
            platform::Prefs::DeleteKey(Menu::KEY_TutorComplete);
        } else {
            platform::Prefs::SetInt(Menu::KEY_TutorComplete, stored);
        }
        EXPECT_EQ(OpenMenu()->TutorToggle->isOn(), on) << "TutorComplete " << stored;
    }
}

TEST_F(MenuTest, StartingALifeStoresTheTutorialSwitchAndMarksTheTutorialOffered) {
    Menu* menu = OpenMenu();
    ASSERT_TRUE(menu->TutorToggle->isOn());
    Hand::Tap("NewLife");
    Hand::Tap("#" + menu->TutorToggle->gameObject().Path());
    ASSERT_FALSE(menu->TutorToggle->isOn());
    Hand::Tap("Start");

    EXPECT_FALSE(SaveManager::LoadTutorEnabled(0));
    // The key is set although the switch was off: it records that the tutorial was offered, not
    // that it was played. That is why the menu opened last starts with the switch off.
    EXPECT_EQ(platform::Prefs::GetInt(Menu::KEY_TutorComplete, 0), 1);
    ASSERT_TRUE(FinishTransition());
    EXPECT_FALSE(OpenMenu()->TutorToggle->isOn());
}

TEST_F(MenuTest, TheBackKeyClosesTheTopmostThingOfTheMenu) {
    MakeLives(1);
    Finish(0, DeathType::Health, 1);
    Menu* menu = OpenMenu();
    OpenArchiveCard(*menu, 0);
    ASSERT_TRUE(menu->loseArchiveForm->IsActive());

    // Each press takes away one layer: first the card, with the archive still open beneath it,
    // then the archive.
    PressBack();
    EXPECT_FALSE(menu->loseArchiveForm->IsActive());
    EXPECT_EQ(menu->OpenField(), Menu::FieldArchive);
    PressBack();
    EXPECT_EQ(menu->OpenField(), Menu::FieldMain);
}

TEST_F(MenuTest, TheBackKeyWaitsForATransitionToEnd) {
    // A life to continue: without one the button takes no taps.
    MakeLives(1);
    Menu* menu = OpenMenu();
    Hand::Tap("Continue");
    SceneChangeManager::OpenMenuMain();
    testsupport::FrameStepper::Step();
    ASSERT_TRUE(SceneChangeManager::IsLoadingNow());

    // The press comes while the menu is being loaded again, so it must be dropped and the open
    // list must stay.
    PressBack();
    EXPECT_EQ(menu->OpenField(), Menu::FieldContinue);
    ASSERT_TRUE(FinishTransition());

    // The transition loaded the scene anew, so the earlier menu pointer must not be used any more.
    menu = Menu::Instance();
    Hand::Tap("Continue");
    PressBack();
    EXPECT_EQ(menu->OpenField(), Menu::FieldMain);
}

TEST_F(MenuTest, ContinuingALifeMakesItCurrentAndOpensTheGame) {
    MakeLives(2);
    Menu* menu = OpenMenu();
    Hand::Tap("Continue");
    // Life 1 is listed first, so tapping life 0 shows that the index comes from the tapped card
    // and not from its place in the list.
    Hand::Tap(OnCard(*menu, 0, "Continue/Play"));

    EXPECT_EQ(SaveManager::CurrentSaveIndex(), 0);
    ASSERT_TRUE(FinishTransition());
    EXPECT_EQ(platform::SceneManager::ActiveScene()->Name(), "Game");
}

}  // namespace
}  // namespace menutest
