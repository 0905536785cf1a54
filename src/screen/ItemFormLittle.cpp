/*
 * Runs one row of an item list. Start fills the texts, price and picture from the item;
 * UpdateState then compares the item's power with the current one and hands the result to
 * SetState, which switches the marks and calls CheckButton for the availability part. Taps either
 * play an advertisement or open the large card. Changes that affect the row's height end in
 * Relayout, which fits the row first and its parent list after it.
 */
#include "screen/ItemFormLittle.h"

#include "advertising/AdsController.h"
#include "advertising/PetAds.h"
#include "core/F.h"
#include "core/Player.h"
#include "economy/Choice.h"
#include "economy/Item.h"
#include "economy/ItemsController.h"
#include "persistence/ArtController.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "screen/ItemFormBig.h"
#include "shell/LocalizatedText.h"
#include "ui/CustomLayoutGroup.h"

using platform::GameObject;
using platform::Weak;

namespace {

// Only the alpha changes, so a covered description keeps its text and can still be measured.
void SetAlpha(LocalizatedText* text, float alpha) {
    if (text == nullptr) return;
    if (platform::Text* label = text->Label()) label->color.a = alpha;
}

}  // namespace

// The limits are inclusive and must rise from for2 to for5. With 60, 100, 140 and 180, a height of
// 60 gives 1, 101 gives 3 and anything above 180 gives 5.
int ItemFormLittle::HiddenLines(float height, float for2, float for3, float for4, float for5) {
    if (height <= for2) return 1;
    if (height <= for3) return 2;
    if (height <= for4) return 3;
    if (height <= for5) return 4;
    return 5;
}

void ItemFormLittle::Start() {
    if (item == nullptr) {
        SetEnabled(false);
        return;
    }
    Initiate();
}

// Texts are measured at the width the last layout pass gave them, which a row
// that has just appeared may not have yet.
void ItemFormLittle::OnEnable() {
    if (item != nullptr) StartRoutine(RelayoutWhenMeasuredC());
}

// Heights taken at zero width would be wrong, so the row waits for a layout pass before it
// restacks.
platform::Routine ItemFormLittle::RelayoutWhenMeasuredC() {
    co_await platform::WaitWhile{[this] { return !IsMeasured(); }};
    Relayout();
}

bool ItemFormLittle::IsMeasured() {
    LocalizatedText* name = Name.Get();
    // A row without a name label counts as measured; otherwise the routine would wait forever.
    return name == nullptr || name->LabelRect().Size().x > 0;
}

bool ItemFormLittle::IsAdItem() const { return item->ByAds; }

bool ItemFormLittle::IsAdAvailable() const { return IsAdItem() && Choice::Of(*item).offered; }

bool ItemFormLittle::IsGoneFamily() const {
    return item->itemType == ItemType::Family && CurrentFormState == FormState::Past;
}

// Until the first SetState the form state is Unknown, so the CheckButton call here returns at once
// and availability appears only once a state is known. Premium and advertisement rows are revealed
// straight away.
void ItemFormLittle::Initiate() {
    if (IsAdItem()) {
        if (platform::Slider* bar = adSlider.Get()) {
            // ShowAdCounter later reads the bar's maximum back for its label, so the range is set
            // before any count is shown.
            bar->SetMinValue(0);
            bar->SetMaxValue(static_cast<float>(PetAds::Of(item->itemType).needed));
        }
    } else if (!item->isPremium) {
        ShowPrice();
    }
    if (LocalizatedText* name = Name.Get()) name->SetText(item->nameKey(), LocalizeType::Items);
    if (LocalizatedText* description = Description.Get(); description != nullptr && !specialPlace) {
        description->SetText(item->descriptionKey(), LocalizeType::Items);
    }
    if (platform::Text* month = CostMonth.Get()) month->text = F::GetString(item->costMonth);
    ShowPicture();
    SetHead();
    if (item->isPremium || IsAdItem()) SetVisible(true);
    CheckButton();
    Relayout();
}

void ItemFormLittle::ShowPrice() {
    const bool free = item->Cost() == 0;
    SetShown(PriceGO, !free);
    SetShown(FreeGO, free);
    if (platform::Text* price = Price.Get()) price->text = F::GetString(item->Cost());
}

// Every item of the catalogue has a picture; one without shows no icon.
void ItemFormLittle::ShowPicture() {
    platform::Image* icon = Icon.Get();
    if (icon == nullptr) return;
    icon->sprite = ArtController::GetSprite(*item);
    icon->gameObject().SetActive(!icon->sprite.empty());
}

// Power orders the items of a type. With a current power of 3, a row of power 5 is Future and one
// of power 2 is Past. No current item makes every row Future, and a different item of equal power
// leaves the state as it was.
void ItemFormLittle::UpdateState(const Item* current) {
    if (current == nullptr || current->power < item->power) {
        SetState(FormState::Future);
    } else if (current == item) {
        SetState(FormState::Active);
    } else if (current->power > item->power) {
        SetState(FormState::Past);
    }
}

void ItemFormLittle::SetState(FormState state) {
    if (state == CurrentFormState) return;
    // Stored before the test below, because IsGoneFamily reads CurrentFormState.
    CurrentFormState = state;
    if (IsGoneFamily()) {
        // No way back to a smaller family: the row leaves the list.
        gameObject().SetActive(false);
        Relayout();
        return;
    }
    const bool active = state == FormState::Active;
    SetVisible(item->isReached || item->isPremium || IsAdItem());
    SetShown(ActiveGO, active);
    if (platform::Image* button = ButtonImage.Get()) button->gameObject().SetActive(!active);
    if (platform::Slider* bar = adSlider.Get()) bar->gameObject().SetActive(!active);
    // Both marks are cleared here because CheckButton leaves an active row alone.
    if (active) {
        SetShown(UnavailableGO, false);
        SetShown(AvailableGO, false);
    }
    if (item->isPremium) {
        SetShown(UnavailableGO, false);
        if (platform::Image* button = ButtonImage.Get()) button->sprite = SpriteButtonActive;
        // While it is not the active one, a premium item shows the free and owned marks in place
        // of its price.
        if (!active) {
            SetShown(FreeGO, true);
            SetShown(OwnedGO, true);
            SetShown(PriceGO, false);
        }
    }
    Relayout();
    CheckButton();
}

// Only Future and Past rows are refreshed, apart from families left behind, which are already
// hidden.
void ItemFormLittle::CheckButton() {
    if (CurrentFormState == FormState::Active || CurrentFormState == FormState::Unknown ||
        IsGoneFamily()) {
        return;
    }
    if (IsAdItem()) ShowAdCounter();
    const bool available = Choice::Of(*item).offered;
    SetShown(UnavailableGO, !available);
    SetShown(AvailableGO, available);
    if (platform::Image* button = ButtonImage.Get()) {
        // An advertisement row keeps the active face even when the item is not offered yet, since
        // tapping it then plays an advertisement.
        button->sprite = available || IsAdItem() ? SpriteButtonActive : SpriteButtonInactive;
    }
}

// Two watched out of five reads "2/5". The bar's own maximum is used when there is one, so label
// and bar agree.
void ItemFormLittle::ShowAdCounter() {
    const PetAds ads = PetAds::Of(item->itemType);
    const int watched = ads.watched;
    float max = static_cast<float>(ads.needed);
    if (platform::Slider* bar = adSlider.Get()) {
        bar->SetValue(static_cast<float>(watched));
        max = bar->maxValue();
    }
    if (platform::Text* label = adValueText.Get()) {
        label->text = std::to_string(watched) + "/" + std::to_string(static_cast<int>(max));
    }
}

void ItemFormLittle::SetHead() { SetHead(Player::GetHead(true)); }

void ItemFormLittle::SetHead(const std::string& head) {
    if (platform::Image* image = HeadImage.Get()) image->sprite = head;
}

// An advertisement plays only for a pet still ahead whose item is not offered yet; every other tap
// goes on to the card.
void ItemFormLittle::ClickButton() {
    if (CurrentFormState == FormState::Future && IsAdItem() && !IsAdAvailable()) {
        AdsController::ShowAd(PetAds::Of(item->itemType).ad);
        return;
    }
    ClickForm();
}

void ItemFormLittle::ClickForm() {
    // A locked entry swallows the tap without opening anything.
    if (Choice::Of(*item).locked) return;
    ItemFormBig::Instance()->Show(this);
}

void ItemFormLittle::SetVisible(bool visible) {
    isVisible = visible;
    SetAlpha(Description.Get(), visible ? 1.0f : 0.0f);
    SetShown(DescriptionHiddenRT, !visible);
    for (const Weak<platform::Graphic>& graphic : BlackImages) {
        if (platform::Graphic* g = graphic.Get()) g->color = visible ? ColorNormal : ColorBlack;
    }
    // The block is sized after it has been switched on, and only while it covers the text.
    if (!visible) SizeHiddenBlock();
}

void ItemFormLittle::CoverDescription(GameObject* block, platform::Image* picture,
                                      const std::array<std::string, 5>& sprites,
                                      const std::array<float, 4>& heightsFor2To5,
                                      LocalizatedText* description) {
    // Without a block or a label to measure, nothing is changed; a missing picture only skips the
    // sprite.
    if (block == nullptr || description == nullptr || description->Label() == nullptr) return;
    const float height = description->Label()->PreferredHeight();
    block->Transform().sizeDelta.y = height;
    const auto& [for2, for3, for4, for5] = heightsFor2To5;
    const int lines = HiddenLines(height, for2, for3, for4, for5);
    // HiddenLines returns 1 to 5, so the index stays within the five sprites: a height of 120 with
    // the default limits gives 3 lines and sprites[2].
    if (picture != nullptr) picture->sprite = sprites[static_cast<std::size_t>(lines - 1)];
}

// The grey lines cover the description line for line.
void ItemFormLittle::SizeHiddenBlock() {
    CoverDescription(DescriptionHiddenRT.Get(), DescriptionHiddenImage.Get(), DescriptionHiddenSprites,
                     {heightFor2, heightFor3, heightFor4, heightFor5}, Description.Get());
}

// The row fits its texts, then its list restacks the rows.
void ItemFormLittle::Relayout() {
    // Order matters: the row settles its own size, the cover follows the description, and only
    // then can the list stack rows by their final heights.
    if (CustomLayoutGroup* own = layoutGroup.Get()) own->SetNow();
    if (!isVisible) SizeHiddenBlock();
    GameObject* parent = gameObject().Parent();
    if (parent == nullptr) return;
    if (auto* list = parent->GetComponent<CustomLayoutGroup>()) list->SetNow();
}
