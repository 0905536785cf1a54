/*
 * Opens the cards of finished lives in the lives menu and compares what they show with what was
 * saved. A test makes its lives, finishes one with a death type and subtype, writes any further
 * values and only then opens the menu. A won life appears in the win form, the other deaths here
 * in the lose form. Filling a card takes a few frames, so its contents are read after frames have
 * been stepped.
 */
#include <gtest/gtest.h>

#include "core/F.h"
#include "economy/ItemsController.h"
#include "lives_menu/MenuFixture.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace menutest {
namespace {

// Expected names come from the same text tables as the card's, so rewording an item does not break
// the tests.
std::string ItemName(const std::string& key) {
    return LocalizationController::GetText(key, LocalizeType::Items);
}

class ArchiveCardTest : public MenuFixture {
protected:
    // Opens a card and runs its showing sequence to the end.
    static void ShowCard(Menu& menu, int saveIndex) { OpenArchiveCard(menu, saveIndex); }
};

TEST_F(ArchiveCardTest, AWonLifeArrivesWithItsWonCardOpen) {
    MakeLives(2);
    // The subtype picks the sentence: Win with 2 is expected to give the text of DeathWin2 below.
    Finish(1, DeathType::Win, 2);
    SaveManager::SaveCurrentIndex("Work", 44, 1);
    SaveManager::SavePlayerName("Vera", 1);
    // Set before the menu opens, since nothing else in this test asks for the card.
    WinChecker::needOpenSaveIndexAfterLoad = 1;
    Menu* menu = OpenMenu();
    testsupport::FrameStepper::Step(3);

    ASSERT_TRUE(menu->winArchiveForm->IsActive());
    EXPECT_FALSE(menu->loseArchiveForm->IsActive());
    // The request is used up once served, so the next menu does not open the same card again.
    EXPECT_EQ(WinChecker::needOpenSaveIndexAfterLoad, -1);
    const WinArchiveForm& form = *menu->winArchiveForm.Get();
    EXPECT_EQ(form.saveForm->saveIndex, 1);
    EXPECT_EQ(form.nameText->text, "Vera");
    // The top of the career has no sentence of its own: only its space,
    // which the card does not show.
    const std::string epitaph = LocalizationController::DeathText(CardOf(*menu, 1));
    // Checked first because the next line drops one character unseen, which is right only if that
    // character is the space.
    ASSERT_EQ(epitaph.front(), ' ');
    EXPECT_EQ(form.biographyText->text, epitaph.substr(1));
    EXPECT_NE(form.biographyText->text.find(LocalizationController::GetText("DeathWin2")),
              std::string::npos);
    // Back in its place once filled.
    EXPECT_EQ(form.fieldGO->Transform().anchoredPosition.x, 0);
}

TEST_F(ArchiveCardTest, TheCardIsFilledOffScreenAndComesBackWhenLaidOut) {
    MakeLives(1);
    Finish(0, DeathType::Mood, 1);
    Menu* menu = OpenMenu();
    menu->OpenArchiveOne(CardOf(*menu, 0));
    const platform::GameObject& field = *menu->loseArchiveForm->fieldGO.Get();

    // Read before any frame has run: opening alone already moves the field away.
    EXPECT_EQ(field.Transform().anchoredPosition.x, ArchiveForm::OffScreenX);
    testsupport::FrameStepper::Step();
    // The field is active while still off screen, so it can be laid out before the player sees it.
    // One frame is not enough to bring it back; two more are.
    EXPECT_TRUE(field.ActiveSelf());
    EXPECT_EQ(field.Transform().anchoredPosition.x, ArchiveForm::OffScreenX);
    testsupport::FrameStepper::Step(2);
    EXPECT_EQ(field.Transform().anchoredPosition.x, 0);
}

TEST_F(ArchiveCardTest, ALostCardShowsTheDatesTheHeadAndWhatTheLifeReached) {
    MakeLives(1);
    Finish(0, DeathType::Health, 3);
    SaveManager::SavePlayerMoney(2500000, 0);
    SaveManager::SavePlayerDateBirth(platform::DateTime(2000, 1, 1), 0);
    SaveManager::SavePlayerDateCurrent(platform::DateTime(2041, 7, 9), 0);
    // Saved indexes count from 0 and the name keys from 01, so Cloth 2 is expected as Cloth03Name
    // and as picture Clothes[2]. No car or family is saved, which sets up the hidden rows below.
    SaveManager::SaveCurrentIndex(ItemType::Cloth, 2, 0);
    SaveManager::SaveCurrentIndex(ItemType::Home, 0, 0);
    SaveManager::SaveCurrentIndex(ItemType::Food, 3, 0);
    SaveManager::SaveCurrentIndex(ItemType::Cat, 0, 0);
    Menu* menu = OpenMenu();
    ShowCard(*menu, 0);

    const LoseArchiveForm& form = *menu->loseArchiveForm.Get();
    ASSERT_TRUE(form.IsActive());
    EXPECT_EQ(form.dateBirth->text, "01.01.2000");
    // Day 9 and month 7 differ, so swapping them would show here, which the birth date of 1
    // January could not reveal.
    EXPECT_EQ(form.dateDeath->text, "09.07.2041");
    EXPECT_EQ(form.headImage->sprite, ArtController::GetHead(1, LoseArchiveForm::HeadPicture));
    EXPECT_EQ(form.moneyForm->ShownText(), F::GetString(2500000));
    EXPECT_EQ(form.clothForm->ShownText(), ItemName("Cloth03Name"));
    EXPECT_EQ(form.homeForm->ShownText(), ItemName("Home01Name"));
    EXPECT_EQ(form.foodForm->ShownText(), ItemName("Food04Name"));
    // Guards the name checks above: two empty texts would match each other too.
    EXPECT_FALSE(ItemName("Cloth03Name").empty());
    EXPECT_FALSE(form.carForm->gameObject().ActiveSelf());
    EXPECT_FALSE(form.familyForm->gameObject().ActiveSelf());
    const ArtPictures& art = ArtController::Loaded();
    // An item never saved gives the transparent picture, whereas a saved index of 0, as for the
    // cat, is a real item and gives the first one.
    EXPECT_EQ(form.carImage->sprite, art.Transparent);
    EXPECT_EQ(form.catImage->sprite, art.Cats[0]);
    EXPECT_EQ(form.clothImage->sprite, art.Clothes[2]);
    const std::string epitaph = form.biographyText->text;
    // Position 0 means the epitaph opens with the sentence for Health and subtype 3; the one for a
    // life without events may stand anywhere in it.
    EXPECT_EQ(epitaph.find(LocalizationController::GetText("DeathHealth3")), 0u);
    EXPECT_NE(epitaph.find(LocalizationController::GetText("DeathEventNothing")),
              std::string::npos);
}

TEST_F(ArchiveCardTest, DeletingFromTheCardClosesItOnceConfirmed) {
    MakeLives(1);
    Finish(0, DeathType::Age, 1);
    Menu* menu = OpenMenu();
    ShowCard(*menu, 0);

    testsupport::Hand::Tap("#Canvas/LoseArchive/Field/Card/Delete");
    // The first tap only asks: the card stays open and the life is kept until Yes is tapped.
    ASSERT_TRUE(menu->ReallyDeleteGO->ActiveSelf());
    EXPECT_TRUE(menu->loseArchiveForm->IsActive());
    testsupport::Hand::Tap("Yes");
    EXPECT_FALSE(menu->loseArchiveForm->IsActive());
    EXPECT_FALSE(SaveManager::LoadAvailable(0));
    // The list is empty because the deleted life was the only one made.
    EXPECT_TRUE(Listed(menu->ArchivePool).empty());
}

}  // namespace
}  // namespace menutest
