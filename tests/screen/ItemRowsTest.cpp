/*
 * Builds lists of item rows from the real catalogue and checks what a row shows as the player
 * buys, receives items, watches advertisements or gains money. A test builds rows through the
 * fixture, which also registers them with the screen refresh, and then calls Settle so that frames
 * and layout run before a widget is read. Rows, card, money and catalogue share one static state,
 * so the order of the steps matters: money or counters set before the first Settle are already in
 * the first refresh. The last test needs no scene and checks only how a height is turned into a
 * number of lines.
 */
#include <gtest/gtest.h>

#include <vector>

#include "economy/Choice.h"
#include "platform/services/MediationService.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "screen/ItemFormsFixture.h"
#include "shell/LocalizatedText.h"

using testsupport::ItemFormsFixture;

namespace {

using ItemRowsTest = ItemFormsFixture;

TEST_F(ItemRowsTest, BuyingAMorePowerfulHomeTurnsTheCheaperRowsPast) {
    Player::Money(10000);
    const std::vector<ItemFormLittle*> rows = BuildRows(ItemType::Home);
    Settle();
    for (const ItemFormLittle* row : rows) EXPECT_EQ(row->CurrentFormState, FormState::Future);

    ItemFormLittle* fourth = rows[3];
    Tap(&fourth->gameObject());
    ASSERT_TRUE(card_->isActive());
    ASSERT_EQ(card_->ItemBuffer, fourth->item);
    EXPECT_TRUE(card_->IsButtonEnabled());
    TapGet();

    EXPECT_EQ(ItemsController::CurrentHome(), fourth->item);
    EXPECT_EQ(Player::Money(), 10000 - fourth->item->Cost());
    // State follows the position relative to the home just bought, not what was owned. With index
    // 3 bought, rows 0 to 2 turn Past although the player never had them, and the rows after it
    // stay Future.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i]->item->CommonKey());
        const FormState expected = i < 3    ? FormState::Past
                                   : i == 3 ? FormState::Active
                                            : FormState::Future;
        EXPECT_EQ(rows[i]->CurrentFormState, expected);
        EXPECT_EQ(Shown(rows[i]->ActiveGO), i == 3);
    }
    EXPECT_FALSE(fourth->ButtonImage->gameObject().ActiveSelf());
    EXPECT_TRUE(card_->isActive()) << "the card stays open after the purchase";
    EXPECT_EQ(card_->buttonState, FormState::Active);
    EXPECT_FALSE(card_->IsButtonEnabled());
}

TEST_F(ItemRowsTest, FamiliesAreTakenOneStepAtATime) {
    // The large sum leaves the order of the steps, and not the price, as the reason why row 2 is
    // refused.
    Player::Money(100000000);
    const std::vector<ItemFormLittle*> rows = BuildRows(ItemType::Family);
    Settle();
    EXPECT_TRUE(Shown(rows[0]->AvailableGO));
    EXPECT_TRUE(Choice::Of(*rows[2]->item).locked);
    EXPECT_TRUE(Shown(rows[2]->UnavailableGO));
    Tap(&rows[2]->gameObject());
    EXPECT_FALSE(card_->isActive()) << "a family two steps up does not open";

    // Taking row 1 moves the step on by one: row 2, locked a moment ago, opens, and row 0 leaves
    // the list.
    ItemsController::TryBuyItem(rows[1]->item);
    Settle();
    EXPECT_FALSE(rows[0]->gameObject().ActiveSelf()) << "no way back to a smaller family";
    EXPECT_NEAR(rows[1]->gameObject().Transform().ScreenRect().y,
                rows[0]->gameObject().Transform().ScreenRect().y, 0.5f)
        << "the list closes the gap";
    EXPECT_FALSE(Choice::Of(*rows[2]->item).locked);
    EXPECT_TRUE(Shown(rows[2]->AvailableGO));
    Tap(&rows[2]->gameObject());
    EXPECT_EQ(card_->ItemBuffer, rows[2]->item);

    // A smaller family stays out of the list even when money moves.
    Player::Money(5);
    Settle();
    EXPECT_FALSE(rows[0]->gameObject().ActiveSelf());
}

TEST_F(ItemRowsTest, ItemsNeverHadAreSilhouettesUntilReached) {
    const std::vector<ItemFormLittle*> rows = BuildRows(ItemType::Cloth);
    Settle();
    const ItemFormLittle& fifth = *rows[4];
    const ItemFormLittle& premium = *rows.back();
    ASSERT_TRUE(premium.item->isPremium);
    EXPECT_TRUE(Shown(fifth.DescriptionHiddenRT));
    // The description is hidden through its alpha while its object stays in place, so the colour
    // has to be checked here and again once the item has been reached.
    EXPECT_EQ(fifth.Description->Label()->color.a, 0);
    EXPECT_EQ(fifth.Icon->color, fifth.ColorBlack);
    EXPECT_FALSE(fifth.DescriptionHiddenImage->sprite.empty());
    EXPECT_FALSE(Shown(premium.DescriptionHiddenRT)) << "premium items are always shown";
    EXPECT_EQ(premium.Icon->color, premium.ColorNormal);
    EXPECT_TRUE(Shown(premium.OwnedGO));
    EXPECT_FALSE(Shown(premium.PriceGO));

    // The order matters: item 4 is set first and item 5 after it, so item 4 ends as Past and not
    // Active. That covers an item the player once had but no longer uses.
    ItemsController::SetItem(fifth.item, true);
    ItemsController::SetItem(rows[5]->item, true);
    Settle();
    EXPECT_EQ(fifth.CurrentFormState, FormState::Past);
    EXPECT_FALSE(Shown(fifth.DescriptionHiddenRT)) << "a reached item keeps its description";
    EXPECT_EQ(fifth.Description->Label()->color.a, 1);
    EXPECT_EQ(fifth.Icon->color, fifth.ColorNormal);
    EXPECT_EQ(fifth.HeadImage->sprite, Player::GetHead(true));
}

TEST_F(ItemRowsTest, APetUnlockedByAdvertisementsCountsThem) {
    Player::Money(100000);
    const std::vector<ItemFormLittle*> rows = BuildRows(ItemType::Cat);
    ItemFormLittle* stray = rows[0];
    ASSERT_TRUE(stray->item->ByAds);
    AdsController::CatAds(2);
    Settle();
    // The slider holds the plain count, 2, and not the share 2 / 4.
    EXPECT_EQ(stray->adValueText->text, "2/4");
    EXPECT_EQ(stray->adSlider->value(), 2);
    EXPECT_TRUE(Shown(stray->UnavailableGO));
    Tap(&stray->gameObject());
    EXPECT_FALSE(card_->isActive());
    StartAds();
    // Each watch adds one, from 2 to 3 and then to 4, and the row turns available only at 4 of 4.
    // Until then the button leads to an advertisement and never to the card.
    WatchAd(&stray->ButtonImage->gameObject());
    EXPECT_EQ(AdsController::adTypeBuffer, AdType::Cat) << "the button asks for another";
    EXPECT_EQ(stray->adValueText->text, "3/4");
    EXPECT_FALSE(card_->isActive());

    WatchAd(&stray->ButtonImage->gameObject());
    EXPECT_EQ(stray->adValueText->text, "4/4");
    EXPECT_TRUE(Shown(stray->AvailableGO));
    // The same button now opens the card, so the count has to stay at 4.
    Tap(&stray->ButtonImage->gameObject());
    EXPECT_FALSE(platform::MediationService::IsShowing()) << "a pet unlocked asks for no more";
    EXPECT_EQ(AdsController::CatAds(), 4);
    EXPECT_EQ(card_->ItemBuffer, stray->item);
}

TEST_F(ItemRowsTest, TheRowShowsWhatTheItemCosts) {
    // 100 lies between the two limits: it covers the free home's monthly 20 but not the 300 of the
    // third home.
    Player::Money(100);
    const std::vector<ItemFormLittle*> rows = BuildRows(ItemType::Home);
    Settle();
    const ItemFormLittle& free = *rows[0];
    const ItemFormLittle& dear = *rows[2];
    EXPECT_TRUE(Shown(free.FreeGO));
    EXPECT_FALSE(Shown(free.PriceGO));
    EXPECT_EQ(free.CostMonth->text, "20");
    EXPECT_TRUE(Shown(free.AvailableGO)) << "a free home needs a month's rent: 20";
    EXPECT_TRUE(Shown(dear.PriceGO));
    EXPECT_EQ(dear.Price->text, "300");
    EXPECT_TRUE(Shown(dear.UnavailableGO));
    EXPECT_EQ(dear.ButtonImage->sprite, dear.SpriteButtonInactive);
    EXPECT_EQ(free.Name->Label()->text, LocalizationController::GetText("Home01Name"));

    // Exactly the price is enough, and a single frame must bring the change to the row.
    Player::Money(300);
    Settle(1);
    EXPECT_TRUE(Shown(dear.AvailableGO));
    EXPECT_EQ(dear.ButtonImage->sprite, dear.SpriteButtonActive);
}

// Each limit belongs to the smaller picture: a height of 50 still gives 1 line, while 50.5 gives
// 2. Above the last limit, 170, the result stays at 5 however tall the text is, as the 900 case
// shows.
TEST(ItemRowHiddenLines, TheDescriptionHeightPicksTheCoveringPicture) {
    const struct {
        float height;
        int lines;
    } cases[] = {{10, 1}, {50, 1}, {50.5f, 2}, {90, 2}, {91, 3}, {130, 3}, {131, 4},
                 {170, 4}, {171, 5}, {900, 5}};
    for (const auto& c : cases) {
        EXPECT_EQ(ItemFormLittle::HiddenLines(c.height, 50, 90, 130, 170), c.lines) << c.height;
    }
}

}  // namespace
