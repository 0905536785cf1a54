/*
 * Draws the item rows and the opened card at full size, then measures their rectangles and labels
 * and saves pictures of them. Each test sets the player's money or holdings, builds rows or opens
 * a card through the fixture, and lets Settle finish the layout before anything is measured. The
 * checks nest: texts inside the row, prices inside the texts, the card inside the screen. Player,
 * ItemsController and the language are reached through static calls, so a change made for one row
 * shows in the others too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/Study.h"
#include "economy/Work.h"
#include "platform/widgets/Text.h"
#include "screen/ItemFormsFixture.h"
#include "screen/RequirementForm.h"
#include "screen/WorkFormLittle.h"
#include "shell/LocalizatedText.h"
#include "support/OffscreenShot.h"
#include "platform/events/OwnedEvent.h"

using platform::GameObject;
using platform::Rect;
using testsupport::OffscreenShot;

namespace {

class ItemFormsDrawTest : public testsupport::ItemFormsFixture {
protected:
    // The language is static, and two of the tests end with Russian selected, so English is put
    // back before the fixture goes.
    void TearDown() override {
        LocalizationController::CurrentLanguage(Language::en);
        ItemFormsFixture::TearDown();
    }

    // Half a unit of slack on each side absorbs rounding in the layout: against an outer right
    // edge of 540, an inner edge of 540.4 passes and 540.6 fails.
    static bool Inside(const Rect& inner, const Rect& outer) {
        return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
               inner.Right() <= outer.Right() + 0.5f && inner.Bottom() <= outer.Bottom() + 0.5f;
    }

    static Rect RectOf(const GameObject* object) { return object->Transform().ScreenRect(); }

    // Every shown label of the object keeps to its rectangle: no line runs
    // out sideways, no text spills below.
    static void ExpectTextsFit(const GameObject& root) {
        std::vector<platform::Text*> labels;
        root.GetComponentsInChildren(labels);
        for (const platform::Text* label : labels) {
            // An empty or fully transparent label draws nothing, so its size is not measured.
            if (label->text.empty() || label->color.a == 0) continue;
            SCOPED_TRACE(label->gameObject().Path() + ": " + label->text);
            const platform::Vec2 size = label->rectTransform().Size();
            // A wrapping label may want more width than it has, because it breaks into lines; its
            // overflow shows in the height below.
            if (!label->wrap) {
                EXPECT_LE(label->PreferredWidth(), size.x + 0.5f);
            }
            EXPECT_LE(label->PreferredHeight(), size.y + 0.5f);
        }
    }

    // Against the list only the right edge is held, so rows may run on below it. Rows that are
    // switched off are passed over.
    void ExpectRowsFit(const std::vector<ItemFormLittle*>& rows) const {
        const Rect list = RectOf(content_);
        for (const ItemFormLittle* row : rows) {
            if (!row->gameObject().ActiveSelf()) continue;
            SCOPED_TRACE(row->item->CommonKey());
            const Rect face = RectOf(&row->gameObject());
            EXPECT_LE(face.Right(), list.Right() + 0.5f);
            // These children are found by name, so renaming Texts or Prices in the row means
            // changing them here as well.
            const GameObject* texts = row->gameObject().Find("Texts");
            EXPECT_TRUE(Inside(RectOf(texts), face)) << "the texts stay on the row";
            EXPECT_TRUE(Inside(RectOf(texts->Find("Prices")), RectOf(texts)))
                << "the prices fit beside the button";
            ExpectTextsFit(row->gameObject());
        }
    }

    void ExpectCardFits() const {
        const Rect screen{0, 0, 540, 960};
        EXPECT_TRUE(Inside(RectOf(card_->ContentRT.Get()), screen));
        ExpectTextsFit(*card_->ContentRT.Get());
    }

    // Puts a work on the card without building its list. The row is switched off before it gets
    // its component and serves only to carry the work to Show. Each call adds one more such row to
    // the canvas.
    void OpenWork(const std::string& key) {
        GameObject* object = canvas_->CreateChild("WorkRow");
        object->SetActive(false);
        auto* row = object->AddComponent<WorkFormLittle>();
        row->work = ItemsController::LoadedCatalogue().FindWork(key);
        card_->Show(row);
        Settle();
    }
};

TEST_F(ItemFormsDrawTest, TheHomesListShowsEveryState) {
    Player::Money(1000);
    const std::vector<ItemFormLittle*> rows = BuildRows(ItemType::Home);
    Settle();
    // Two homes are bought after the first Settle, one after the other, so the picture holds a
    // home that was replaced, the current one and others not bought.
    ItemsController::TryBuyItem(rows[1]->item);
    ItemsController::TryBuyItem(rows[2]->item);
    Settle();
    const OffscreenShot shot("item_rows_homes");
    ASSERT_TRUE(shot.saved());
    ExpectRowsFit(rows);
    EXPECT_LT(RectOf(&rows[3]->gameObject()).Bottom(), 960) << "four rows show at once";
}

TEST_F(ItemFormsDrawTest, EveryRowFitsInBothLanguages) {
    Player::Money(100000);
    AdsController::CatAds(1);
    std::vector<ItemFormLittle*> rows;
    for (ItemType type : {ItemType::Cloth, ItemType::Car, ItemType::Home, ItemType::Food,
                          ItemType::Family, ItemType::Cat, ItemType::Dog, ItemType::Parrot}) {
        for (ItemFormLittle* row : BuildRows(type)) rows.push_back(row);
    }
    // Marked directly and not bought, so neither the money nor the current cloth changes.
    for (Item* item : ItemsController::Clothes) item->isReached = true;
    Settle();
    for (Language language : {Language::en, Language::ru}) {
        SCOPED_TRACE(language == Language::ru ? "ru" : "en");
        LocalizationController::CurrentLanguage(language);
        // The rows were built before the language changed. Each pass therefore puts them back to
        // Unknown, sends the balance refresh and the event, and settles again before measuring.
        for (ItemFormLittle* row : rows) row->SetState(FormState::Unknown);
        update_->SetBalanceUI();
        platform::RaiseAsOwner::Raise(EventManager::ItemsControllerInitiated);
        Settle();
        ExpectRowsFit(rows);
    }
    // Russian is the last language of the loop and still selected here, which is why the picture's
    // name ends in ru.
    const OffscreenShot shot("item_rows_clothes_ru");
    ASSERT_TRUE(shot.saved());
}

TEST_F(ItemFormsDrawTest, TheCarCardShowsItsPriceAndRequirement) {
    Player::Money(900);
    const std::vector<ItemFormLittle*> rows = BuildRows(ItemType::Car);
    Settle();
    card_->Show(rows[1]);
    Settle();
    const OffscreenShot shot("item_card_car");
    ASSERT_TRUE(shot.saved());
    ExpectCardFits();
    // Neither a purchase nor a finished course comes before the card opens, so the button has to
    // be off.
    EXPECT_FALSE(card_->IsButtonEnabled());
}

TEST_F(ItemFormsDrawTest, TheLongestWorkCardFitsTheScreenInBothLanguages) {
    Player::Money(100);
    ItemsController::SetItem(ItemsController::Clothes[1], true);
    for (Language language : {Language::en, Language::ru}) {
        SCOPED_TRACE(language == Language::ru ? "ru" : "en");
        LocalizationController::CurrentLanguage(language);
        for (Work* work : ItemsController::Works) {
            SCOPED_TRACE(work->CommonKey());
            OpenWork(work->CommonKey());
            ExpectCardFits();
        }
        // The loop leaves the card on the last work of the list, so the one meant for the picture
        // is opened again.
        OpenWork("Work105");
        const OffscreenShot shot(std::string("item_card_work_") +
                                 (language == Language::ru ? "ru" : "en"));
        ASSERT_TRUE(shot.saved());
    }
}

}  // namespace
