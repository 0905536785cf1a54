/*
 * Fills one archive row with a picture and a text and switches the row's own object on or off.
 * Show and ShowMoney both end in Fill, which turns the row on again, so a row hidden for one life
 * comes back for the next.
 */
#include "lives_menu/MenuReachedItemForm.h"

#include "core/F.h"
#include "economy/ItemsController.h"
#include "persistence/ArtController.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "shell/LocalizationController.h"

void MenuReachedItemForm::Show(ItemType type, int index) {
    if (index < 0) {
        // Without this ShownText would still give the previous life's item.
        shownText.clear();
        gameObject().SetActive(false);
        return;
    }
    const std::string key = ItemsController::GetNameKey(ItemTypeName(type), index);
    Fill(ArtController::GetSprite(type, index),
         LocalizationController::GetText(key, LocalizeType::Items));
}

void MenuReachedItemForm::ShowMoney(std::int64_t money) {
    Fill("icons/money.svg", F::GetString(money));
}

void MenuReachedItemForm::Fill(const std::string& sprite, const std::string& text) {
    gameObject().SetActive(true);
    shownText = text;
    if (platform::Image* icon = Icon.Get()) icon->sprite = sprite;
    if (platform::Text* name = NameText.Get()) name->text = text;
}
