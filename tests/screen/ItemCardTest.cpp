/*
 * Opens the card for items, works and studies and checks its button, prices, marks and picture.
 * The card is given a row and reads the entry from it; items come from rows built by the fixture,
 * works and studies from bare rows made here. Several tests change the player or ItemsController
 * while the card is open and expect it to follow without being opened again. Those are shared
 * static state, so the holdings a test depends on are set up before Open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/Study.h"
#include "economy/Work.h"
#include "platform/input/Input.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screen/ItemFormsFixture.h"
#include "screen/RequirementForm.h"
#include "screen/StudyFormLittle.h"
#include "screen/WorkFormLittle.h"
#include "shell/LocalizatedText.h"

using testsupport::ItemFormsFixture;

namespace {

class ItemCardTest : public ItemFormsFixture {
protected:
    // A row that only carries its entry, as the card reads it.
    template <class Row>
    Row* BareRow() {
        // The object is switched off before the component is added, so the row takes no part in
        // the screen and only holds its entry.
        platform::GameObject* object = canvas_->CreateChild("Row");
        object->SetActive(false);
        return object->AddComponent<Row>();
    }

    // The overloads differ in how the card gets its row. Works and studies are wrapped in a bare
    // row with just that one field set; an item row from BuildRows is passed on as it is. All of
    // them settle before returning, so the card can be measured or tapped right away.
    void Open(Work* work) {
        auto* row = BareRow<WorkFormLittle>();
        row->work = work;
        card_->Show(row);
        Settle();
    }

    void Open(Study* study) {
        auto* row = BareRow<StudyFormLittle>();
        row->study = study;
        card_->Show(row);
        Settle();
    }

    void Open(ItemFormLittle* row) {
        card_->Show(row);
        Settle();
    }

    // Gives the marks in the order of the lines on the card, so a comparison checks their number
    // and order along with their values. A line with an empty mark would equal neither true nor
    // false.
    std::vector<std::optional<bool>> Marks() const {
        std::vector<std::optional<bool>> marks;
        for (const auto& line : card_->requirementForms) marks.push_back(line->Complete());
        return marks;
    }

    // Takes the key without its prefix: "104" looks up Work104.
    static Work* MainWork(const std::string& key) {
        return ItemsController::LoadedCatalogue().FindWork("Work" + key);
    }
    // Takes the number as written in the key, with its leading zero: "01" looks up Study01.
    static Study* StudyOf(const std::string& key) {
        return ItemsController::LoadedCatalogue().FindStudy("Study" + key);
    }
};

TEST_F(ItemCardTest, TheButtonEnablesWhenTheMoneyArrivesWhileOpen) {
    // The driving course is finished beforehand, so money is all that is missing: 100 in hand
    // against a price of 200.
    StudyOf("01")->exp = Study::EXP_MAX;
    Player::Money(100);
    const std::vector<ItemFormLittle*> cars = BuildRows(ItemType::Car);
    Settle();
    Open(cars[0]);
    ASSERT_TRUE(card_->isActive());
    EXPECT_EQ(card_->buttonState, FormState::Future);
    EXPECT_FALSE(card_->IsButtonEnabled());
    EXPECT_EQ(card_->Cost->color, card_->ColorBad);
    EXPECT_EQ(card_->Cost->text, "200");
    EXPECT_TRUE(Shown(card_->SplashGO));
    EXPECT_EQ(card_->Splash->sprite, ArtController::GetSprite(*cars[0]->item));

    // No Settle follows, so the card has to react within this very call. The purchase below then
    // leaves 5000 - 200 = 4800.
    Player::Money(5000);
    EXPECT_TRUE(card_->IsButtonEnabled()) << "the card follows the money at once";
    EXPECT_EQ(card_->Cost->color, card_->ColorNormal);
    TapGet();
    EXPECT_EQ(ItemsController::CurrentCar(), cars[0]->item);
    EXPECT_EQ(Player::Money(), 4800);
    EXPECT_TRUE(card_->isActive());
    // Buying keeps the card open and swaps the button for the mark of an item in use.
    EXPECT_TRUE(Shown(card_->ButtonActiveGO));
    EXPECT_FALSE(Shown(card_->ButtonGetGO));
}

TEST_F(ItemCardTest, EveryCarAsksForTheDrivingSchool) {
    // More than enough for the first car, so only the missing course can hold the button back.
    Player::Money(5000);
    const std::vector<ItemFormLittle*> cars = BuildRows(ItemType::Car);
    Settle();
    // The row itself stays shut without the licence; the card still tells why.
    Open(cars[0]);
    ASSERT_EQ(card_->requirementForms.size(), 1u);
    EXPECT_EQ(Marks(), (std::vector<std::optional<bool>>{false}));
    EXPECT_FALSE(card_->IsButtonEnabled());
    EXPECT_EQ(card_->requirementForms[0]->LineText(),
              LocalizationController::GetText("Study") + ": " +
                  LocalizationController::GetText("Study01Name"));

    // The course ends in its slot, which tells everyone the studies changed.
    ItemsController::SetStudy(StudyOf("01"), true);
    ItemsController::CompliteStudy(StudyOf("01"));
    EXPECT_EQ(Marks(), (std::vector<std::optional<bool>>{true}));
    EXPECT_TRUE(card_->IsButtonEnabled());
}

TEST_F(ItemCardTest, OnlyAFamilyCannotGoBackDown) {
    // So much that no price can decide the outcome; what is left is the rule of each type.
    Player::Money(100000000);
    const struct {
        ItemType type;
        FormState state;
        bool enabled;
    } cases[] = {{ItemType::Cloth, FormState::Future, true},
                 {ItemType::Food, FormState::Future, true},
                 {ItemType::Family, FormState::Past, false}};
    std::vector<std::vector<ItemFormLittle*>> rows;
    // All the rows exist and are settled before the first purchase.
    for (const auto& c : cases) rows.push_back(BuildRows(c.type));
    Settle();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(ItemTypeName(cases[i].type));
        // Buying the first and then the second leaves the first one below the current choice.
        // Reopened, a cloth or a food counts as Future and can be taken again, while a family
        // counts as Past and cannot.
        ItemsController::TryBuyItem(rows[i][0]->item);
        ItemsController::TryBuyItem(rows[i][1]->item);
        Settle();
        Open(rows[i][0]);
        EXPECT_EQ(card_->buttonState, cases[i].state);
        EXPECT_EQ(card_->IsButtonEnabled(), cases[i].enabled);
        // The card is closed so that the next type starts without it.
        TapClose();
    }
}

// A pet costs nothing to take, so only its own choice tells the card.
TEST_F(ItemCardTest, APetTakenFromTheCardShowsAsTheOneKept) {
    Player::Money(1000);
    for (ItemType type : {ItemType::Cat, ItemType::Dog, ItemType::Parrot}) {
        SCOPED_TRACE(ItemTypeName(type));
        const std::vector<ItemFormLittle*> rows = BuildRows(type);
        Settle();
        Item* pet = rows[0]->item;
        // The test rests on these two facts of the catalogue: the pet is free, and it has not been
        // kept yet.
        ASSERT_EQ(pet->Cost(), 0);
        ASSERT_FALSE(pet->isReached);
        Open(rows[0]);
        EXPECT_TRUE(card_->IsButtonEnabled());
        EXPECT_EQ(card_->Splash->color, card_->ColorItemNotReached) << "a silhouette until kept";

        TapGet();
        EXPECT_EQ(ItemsController::GetCurrentItemByType(type), pet);
        EXPECT_EQ(card_->buttonState, FormState::Active);
        EXPECT_FALSE(card_->IsButtonEnabled());
        EXPECT_EQ(card_->Splash->color, card_->ColorItemReached);
        TapClose();
    }
}

TEST_F(ItemCardTest, AWorkListsItsRequirementsInOrderWithTheirMarks) {
    Player::Money(100000);
    // Sets up a mixed result for Work104: the cloth, the home and four months at Work103 are
    // there, while the food is missing and a health of 30 falls short of 40.
    ItemsController::SetItem(ItemAt(ItemType::Cloth, 1), true);
    ItemsController::SetItem(ItemAt(ItemType::Home, 0), true);
    MainWork("103")->exp = 4;
    Player::Health(30);
    Open(MainWork("104"));

    ASSERT_EQ(card_->requirementForms.size(), 5u);
    EXPECT_EQ(Marks(), (std::vector<std::optional<bool>>{true, true, false, true, false}))
        << "cloth, home, food, work, health";
    EXPECT_EQ(card_->requirementForms[3]->RequirementText->text,
              "4 " + LocalizationController::GetText("month"));
    EXPECT_EQ(card_->requirementForms[3]->CategoryText->Label()->text,
              LocalizationController::GetText("Work103Name"));
    // The line names the health that is needed, 40, and not the 30 the player has.
    EXPECT_EQ(card_->requirementForms[4]->RequirementText->text, "40");
    EXPECT_EQ(card_->buttonState, FormState::Future);
    EXPECT_FALSE(card_->IsButtonEnabled());
    // A salary is shown with a plus, a study's monthly fee with a minus.
    EXPECT_EQ(card_->CostMonth->text, "+700");
    EXPECT_FALSE(Shown(card_->SplashGO));

    ItemsController::SetItem(ItemAt(ItemType::Food, 1), true);
    // Exactly the required value is enough. With the food also in place all five marks turn true
    // on the open card, and the work can be taken.
    Player::Health(40);
    EXPECT_EQ(Marks(), (std::vector<std::optional<bool>>{true, true, true, true, true}));
    TapGet();
    EXPECT_EQ(ItemsController::CurrentWork(), MainWork("104"));
    EXPECT_EQ(card_->buttonState, FormState::Active);
}

TEST_F(ItemCardTest, TheMonthWorkedMeetsTheExperienceLineWhileOpen) {
    ItemsController::SetWork(MainWork("101"), true);
    MainWork("101")->exp = 2;
    Open(MainWork("102"));
    ASSERT_EQ(card_->requirementForms.size(), 2u);
    EXPECT_EQ(Marks(), (std::vector<std::optional<bool>>{false, false})) << "cloth, 3 months";

    // The tick adds a month to the current work, 2 + 1 = 3, which meets the experience line. The
    // cloth is still missing, so its mark stays false.
    ItemsController::MonthTick();
    EXPECT_EQ(Marks(), (std::vector<std::optional<bool>>{false, true}));
}

TEST_F(ItemCardTest, AWorkBelowTheCurrentSectionIsPast) {
    // Holding a work of the second section puts Work103, from the first, behind the player. Its
    // card then shows neither the button to take it nor the mark of a current work.
    ItemsController::SetWork(MainWork("201"), true);
    Open(MainWork("103"));
    EXPECT_EQ(card_->buttonState, FormState::Past);
    EXPECT_FALSE(card_->IsButtonEnabled());
    EXPECT_FALSE(Shown(card_->ButtonGetGO));
    EXPECT_FALSE(Shown(card_->ButtonActiveGO));
}

TEST_F(ItemCardTest, AStudyWithItsPrerequisiteDoneEnrolsForOneMonthsFee) {
    Study* next = StudyOf("03");
    ASSERT_EQ(next->neededStudy, StudyOf("02"));
    StudyOf("02")->exp = Study::EXP_MAX;
    // Exactly one month's fee, so the button must accept a balance equal to the price and not only
    // a larger one.
    Player::Money(next->costMonth);
    Open(next);
    EXPECT_EQ(Marks(), (std::vector<std::optional<bool>>{true}));
    EXPECT_TRUE(card_->IsButtonEnabled());
    EXPECT_EQ(card_->CostMonth->text, "-" + std::to_string(next->costMonth));
    TapGet();
    EXPECT_TRUE(ItemsController::CheckStudy(next, false));
    EXPECT_TRUE(card_->isActive());
    EXPECT_EQ(card_->buttonState, FormState::Active);
    EXPECT_FALSE(card_->IsButtonEnabled());
}

TEST_F(ItemCardTest, ThePremiumStudyClosesTheCardAndClosingClearsIt) {
    Study* premium = ItemsController::StudyPremium;
    ASSERT_NE(premium, nullptr);
    Open(premium);
    // Without requirements the card hides their whole block, not just the lines in it.
    EXPECT_TRUE(card_->requirementForms.empty());
    EXPECT_FALSE(Shown(card_->RequirementsParent));
    EXPECT_EQ(card_->BackImage->color, card_->ColorBackPremium);
    EXPECT_TRUE(Shown(card_->PurchasedGO));
    // Unlike the other entries taken in these tests, this one is completed at once and closes the
    // card, which also lets go of its study.
    TapGet();
    EXPECT_TRUE(premium->IsComplited());
    EXPECT_FALSE(card_->isActive());
    EXPECT_EQ(card_->StudyBuffer, nullptr);
}

TEST_F(ItemCardTest, TappingBesideTheCardClosesIt) {
    Open(MainWork("101"));
    ASSERT_TRUE(card_->isActive());
    // This point must lie outside the card; if the card ever grows to cover it, choose another.
    platform::Input::Tap({30, 30});
    Settle();
    EXPECT_FALSE(card_->isActive());
    EXPECT_EQ(card_->WorkBuffer, nullptr);
}

}  // namespace
