/*
 * Drives one detail card that serves three kinds of entry. Each Show overload stores its entry in
 * one of three buffers, prepares prices and picture, then starts ShowC, which builds the
 * requirement lines and, a frame later, places the content and calls CheckButton. CheckButton is
 * the single point that recomputes the button, colours, description cover and requirement marks;
 * change events lead back to it through stale_. ClickGet runs it once more before acting on the
 * buffered entry. Buffers must be cleared before a new one is set, since the code picks the first
 * that isn't null.
 */
#include "screen/ItemFormBig.h"

#include "core/EventManager.h"
#include "core/F.h"
#include "core/Player.h"
#include "economy/Choice.h"
#include "economy/Item.h"
#include "economy/ItemsController.h"
#include "economy/Study.h"
#include "economy/Work.h"
#include "minigames/LuckyType.h"
#include "persistence/ArtController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screen/ItemFormLittle.h"
#include "screen/RequirementForm.h"
#include "screen/StudyFormLittle.h"
#include "screen/WorkFormLittle.h"
#include "shell/LocalizatedText.h"
#include "shell/Settings.h"
#include "ui/CustomLayoutGroup.h"

using platform::GameObject;
using platform::Weak;

namespace {

// The content enters from one side and is parked on the other; x = 0 is its place while the card
// is open.
constexpr float OpeningX = 2000;
constexpr float ClosedX = -1000;

// These small helpers do nothing when the widget behind the weak reference is gone, so callers
// needn't test each one.
void SetColour(const Weak<platform::Text>& label, platform::Color colour) {
    if (platform::Text* l = label.Get()) l->color = colour;
}

void SetText(const Weak<platform::Text>& label, const std::string& text) {
    if (platform::Text* l = label.Get()) l->text = text;
}

void PlaceContent(const Weak<GameObject>& content, float x) {
    if (GameObject* c = content.Get()) c->Transform().anchoredPosition.x = x;
}

bool IsEnough(double value, int needed) { return value >= needed; }

// The items that show no price of their own when premium: their monthly cost
// follows the current work.
bool IsPremiumWear(const Item& item) {
    switch (item.itemType) {
        case ItemType::Cloth:
        case ItemType::Car:
        case ItemType::Home:
        case ItemType::Food: return item.isPremium;
        default: return false;
    }
}

}  // namespace

void ItemFormBig::OnEnable() {
    for (platform::EventSource<>* event :
         platform::EventSources<>{&EventManager::HealthChanged, &EventManager::MoodChanged, &EventManager::MoneyChanged,
          &EventManager::ClothChanged, &EventManager::CarChanged, &EventManager::HomeChanged,
          &EventManager::FoodChanged, &EventManager::FamilyChanged, &EventManager::CatChanged,
          &EventManager::DogChanged, &EventManager::ParrotChanged, &EventManager::WorkChanged,
          &EventManager::StudyChanged}) {
        // Marks::Mark leads to CheckButton through the callback given to stale_ in the header, not
        // to a rebuild of the card: prices, texts and requirement lines stay as the opening made
        // them.
        KeepWhileEnabled(event->Connect(this, [this] { stale_.Mark(1); }));
    }
}

bool ItemFormBig::isActive() const {
    const GameObject* field = FieldGO.Get();
    return field != nullptr && field->ActiveSelf();
}

void ItemFormBig::Show(ItemFormLittle* row) {
    // Ended before anything is stored, because HideC clears the buffers and hides the field.
    StopClosing();
    Item* item = row->item;
    // A first guess for the opening frame; CheckButton later replaces it with the answer from
    // Choice.
    RevealDescription(row->IsDescriptionShown() || item->isPremium);
    ClearBuffers();
    ItemBuffer = item;
    // The art has a picture for every item, so the card shows it for every
    // type, in place of the shared map the homes once used.
    ShowLargePicture(ArtController::GetSprite(*item));
    CheckPremium(item);
    ShowItemPrices(*item);
    StartOpening();
}

void ItemFormBig::Show(WorkFormLittle* row) {
    StopClosing();
    Work* work = row->work;
    RevealDescription(ItemsController::CheckWork(work, true));
    ClearBuffers();
    WorkBuffer = work;
    // An empty name hides the picture area, as works have none to show.
    ShowLargePicture("");
    // Works have no CheckPremium overload, so the three blocks an earlier premium entry may have
    // switched are set by hand.
    SetShown(PurchasedGO, false);
    SetShown(GetTextGO, true);
    SetShown(CostGO, true);
    HidePrice();
    ShowMonth("+" + F::GetString(work->salary));
    StartOpening();
}

void ItemFormBig::Show(StudyFormLittle* row) {
    StopClosing();
    Study* study = row->study;
    RevealDescription(true);
    ClearBuffers();
    StudyBuffer = study;
    ShowLargePicture("");
    CheckPremium(study);
    // A premium course has its cost block hidden by CheckPremium, so the price texts are left
    // untouched.
    if (!study->isPremium) {
        HidePrice();
        // Widened before negating, so the sign change is done in 64 bits; a course costing 200 a
        // month is shown as -200.
        ShowMonth(F::GetString(-static_cast<std::int64_t>(study->costMonth)));
    }
    StartOpening();
}

void ItemFormBig::ShowItemPrices(const Item& item) {
    if (IsPremiumWear(item)) {
        // Its cost follows the current work's needs: show what the month will charge.
        HidePrice();
        ShowMonth(F::GetString(ItemsController::CostMonth(&item)));
        return;
    }
    ShowMonth(F::GetString(item.costMonth));
    const std::string price = F::GetString(item.Cost());
    SetText(Cost, price);
    if (platform::Text* cost = Cost.Get()) {
        // The purchase price disappears for free and for premium items, and CostPlus below follows
        // the same rule. A premium family or pet entry therefore keeps its monthly figure without
        // a purchase price.
        cost->gameObject().SetActive(price != "0" && !item.isPremium);
    }
    SetShown(CostPlus, item.Cost() != 0 && !item.isPremium);
}

void ItemFormBig::ShowMonth(const std::string& text) { SetText(CostMonth, text); }

void ItemFormBig::HidePrice() {
    if (platform::Text* cost = Cost.Get()) cost->gameObject().SetActive(false);
    SetShown(CostPlus, false);
}

void ItemFormBig::ShowLargePicture(const std::string& sprite) {
    SetShown(SplashGO, !sprite.empty());
    // Written even when empty, so the previous entry's picture doesn't stay in the hidden image.
    if (platform::Image* splash = Splash.Get()) splash->sprite = sprite;
}

void ItemFormBig::CheckPremium(const Item* item) {
    const bool premium = item->isPremium;
    const ItemType type = item->itemType;
    // Premium family, cat and dog entries keep the cost block, unlike the other premium types.
    SetShown(CostGO, !premium || type == ItemType::Family || type == ItemType::Cat ||
                         type == ItemType::Dog);
    SetShown(PurchasedGO, premium);
    SetShown(GetTextGO, true);
}

void ItemFormBig::CheckPremium(const Study* study) {
    SetShown(CostGO, !study->isPremium);
    SetShown(PurchasedGO, study->isPremium);
    SetShown(GetTextGO, true);
}

void ItemFormBig::ClearBuffers() {
    ItemBuffer = nullptr;
    WorkBuffer = nullptr;
    StudyBuffer = nullptr;
}

void ItemFormBig::StopClosing() { StopRoutine(closing_); }

void ItemFormBig::StartOpening() {
    // Showing another entry while one is still opening restarts the sequence, so only the latest
    // run places the content.
    StopRoutine(showing_);
    showing_ = StartRoutine(ShowC());
}

bool ItemFormBig::IsPremiumShown() const {
    // Works are not tested, so they get the normal backdrop.
    return (ItemBuffer != nullptr && ItemBuffer->isPremium) ||
           (StudyBuffer != nullptr && StudyBuffer->isPremium);
}

platform::Routine ItemFormBig::ShowC() {
    isShowing = true;
    if (platform::Image* back = BackImage.Get()) {
        back->color = IsPremiumShown() ? ColorBackPremium : ColorBackNormal;
    }
    PlaceContent(ContentRT, OpeningX);
    // The field has to be active before LocalizateTexts and CheckButton run, as both return at
    // once on an inactive card.
    SetShown(FieldGO, true);
    for (const Weak<RequirementForm>& line : requirementForms) {
        // The list holds weak references only, so the line objects must be destroyed here;
        // clearing the list alone would leave the old lines under the parent.
        if (RequirementForm* form = line.Get()) platform::Destroy(&form->gameObject());
    }
    requirementForms.clear();
    BuildRequirement();
    SetShown(RequirementsParent, RequirementBuffer.hasRequirement);
    if (RequirementBuffer.hasRequirement) BuildRequirementLines();
    // The content waits at OpeningX for a frame with its new lines in place. A close during this
    // wait stops the routine, so nothing below runs.
    co_await platform::NextFrame{};
    // Comes before CheckButton, which ends by sizing the description cover against this text.
    LocalizateTexts();
    PlaceContent(ContentRT, 0);
    CheckButton();
    // Must follow CheckButton, whose result it reads: the refusal sound is for a work that can't
    // be taken now.
    if (WorkBuffer != nullptr && !IsButtonEnabled()) Settings::PlayLucky(LuckyType::No);
    Settings::SoundBack();
    isShowing = false;
}

void ItemFormBig::BuildRequirement() {
    // Starts from a blank requirement so that nothing of the previous entry carries over. Cars
    // share requirementForCar and other items get none; a course has a requirement only when it
    // names another course.
    RequirementBuffer = Requirement{};
    if (ItemBuffer != nullptr) {
        if (ItemBuffer->itemType == ItemType::Car) RequirementBuffer.CopyFrom(requirementForCar);
    } else if (WorkBuffer != nullptr) {
        RequirementBuffer.CopyFrom(WorkBuffer->requirement);
    } else if (StudyBuffer != nullptr && StudyBuffer->neededStudy != nullptr) {
        RequirementBuffer.hasRequirement = true;
        RequirementBuffer.neededStudy = StudyBuffer->neededStudy;
    }
}

void ItemFormBig::BuildRequirementLines() {
    const Requirement& r = RequirementBuffer;
    for (const Item* needed :
         {r.neededCloth, r.neededCar, r.neededHome, r.neededFood, r.neededFamily}) {
        if (needed != nullptr) AddLine()->Initiate(needed);
    }
    if (r.neededStudy != nullptr) AddLine()->Initiate(r.neededStudy);
    if (r.neededWork != nullptr) AddLine()->Initiate(r.neededWork, r.neededWorkExp);
    const std::pair<Stat, int> stats[] = {
        {Stat::Health, r.neededHealth}, {Stat::Mood, r.neededMood}, {Stat::Money, r.neededMoney}};
    for (const auto& [stat, needed] : stats) {
        // -1 means no condition on that stat. A needed value of 0 is a real condition and still
        // gets its line.
        if (needed != -1) AddLine()->Initiate(stat, needed);
    }
}

RequirementForm* ItemFormBig::AddLine() {
    // Both the template and the parent must be set before a requirement is built, as they are used
    // here directly. The new line lives under the parent, and the list keeps only a weak reference
    // to it.
    GameObject* line = RequirementTemplate->Instantiate(*RequirementsParent.Get());
    auto* form = line->GetComponent<RequirementForm>();
    requirementForms.emplace_back(form);
    return form;
}

platform::Routine ItemFormBig::HideC() {
    // All the closing work is done before the routine first waits, and the buffers go first so
    // that a later refresh finds no entry to judge.
    ClearBuffers();
    RequirementBuffer = Requirement{};
    PlaceContent(ContentRT, ClosedX);
    SetShown(FieldGO, false);
    Settings::SoundBack();
    co_await platform::NextFrame{};
}

void ItemFormBig::ClickClose() {
    // Repeated closes end here, so the back sound isn't played for a card that is already hidden.
    if (!isActive()) return;
    StopRoutine(showing_);
    // The stopped ShowC never reaches its own reset, so the flag is lowered here.
    isShowing = false;
    closing_ = StartRoutine(HideC());
}

void ItemFormBig::SetButton(FormState state) {
    // Unknown keeps the present look and buttonState, which is what a refresh with no entry in the
    // buffers produces.
    if (state == FormState::Unknown) return;
    buttonState = state;
    SetShown(ButtonGetGO, state == FormState::Future);
    SetShown(ButtonActiveGO, state == FormState::Active);
    SetShown(ButtonPastGO, state == FormState::Past);
}

void ItemFormBig::CheckButton() {
    if (!isActive()) return;
    // Reset on each pass, so the dark tint of an unreached item doesn't carry over to the next
    // entry; CheckItemButton darkens it again if needed.
    if (platform::Image* splash = Splash.Get()) splash->color = ColorItemReached;
    bool enabled = true;
    bool reveal = true;
    FormState state = FormState::Unknown;
    if (ItemBuffer != nullptr) {
        state = CheckItemButton(enabled, reveal);
    } else if (StudyBuffer != nullptr) {
        state = CheckStudyButton(enabled, reveal);
    } else if (WorkBuffer != nullptr) {
        state = CheckWorkButton(enabled, reveal);
    }
    SetButton(state);
    RevealDescription(reveal);
    // MarkRequirements stands on the left on purpose: with the operands swapped, a button already
    // disabled would skip the call and leave the lines unmarked. Requirements can only disable the
    // button, never enable it.
    if (RequirementBuffer.hasRequirement) enabled = MarkRequirements() && enabled;
    if (platform::Button* button = ButtonGet.Get()) button->interactable = enabled;
    if (platform::Image* face = ButtonGetImage.Get()) {
        face->sprite = enabled ? SpriteButtonActive : SpriteButtonInactive;
    }
    if (CustomLayoutGroup* layout = layoutGroup.Get()) layout->SetNow();
    // Runs after RevealDescription has shown or hidden the cover and after the layout has been
    // set.
    SizeHiddenBlock();
}

FormState ItemFormBig::CheckItemButton(bool& enabled, bool& reveal) {
    const Item* item = ItemBuffer;
    if (platform::Image* splash = Splash.Get()) {
        // The default tint for an unreached item is nearly black, which leaves little more than
        // its outline visible.
        splash->color = item->isReached ? ColorItemReached : ColorItemNotReached;
    }
    CheckPremium(item);
    const Choice choice = Choice::Of(*item);
    reveal = choice.reveal;
    // Each price is coloured on its own, so the player sees whether the purchase, the monthly cost
    // or both are out of reach.
    SetColour(Cost, choice.costShort ? ColorBad : ColorNormal);
    SetColour(CostMonth, choice.monthShort ? ColorBad : ColorNormal);
    enabled = choice.mayRun;
    return choice.state;
}

FormState ItemFormBig::CheckStudyButton(bool& enabled, bool& reveal) {
    CheckPremium(StudyBuffer);
    const Choice choice = Choice::Of(*StudyBuffer);
    reveal = choice.reveal;
    enabled = choice.mayRun;
    return choice.state;
}

FormState ItemFormBig::CheckWorkButton(bool& enabled, bool& reveal) {
    // An item shown earlier may have left this label in ColorBad; a work's pay is never marked
    // that way.
    SetColour(CostMonth, ColorNormal);
    const Choice choice = Choice::Of(*WorkBuffer);
    reveal = choice.reveal;
    enabled = choice.mayRun;
    return choice.state;
}

// Marks every line that has a condition; true when all of them are met.
bool ItemFormBig::MarkRequirements() const {
    // Starts true, so a card whose lines carry no condition counts as met.
    bool all = true;
    for (const Weak<RequirementForm>& line : requirementForms) {
        RequirementForm* form = line.Get();
        if (form == nullptr) continue;
        const std::optional<bool> met = IsMet(*form);
        // A line without a verdict keeps its look and has no say in the result.
        if (!met.has_value()) continue;
        form->SetComplete(*met);
        // There is no early exit after a failure, because the remaining lines still need their
        // marks.
        all = all && *met;
    }
    return all;
}

std::optional<bool> ItemFormBig::IsMet(const RequirementForm& line) {
    // The first pointer that is set decides the kind of line; with none set, it is a stat line.
    if (line.item != nullptr) return ItemsController::CheckItem(line.item, true);
    if (line.study != nullptr) return ItemsController::CheckStudy(line.study, true);
    if (line.work != nullptr) {
        // A negative value means the work is named without an experience condition. With a value
        // of 10, 12 exp is met and 9 is not; with -1 there is no verdict.
        if (line.value < 0) return std::nullopt;
        return line.work->exp >= line.value;
    }
    switch (line.stat) {
        case Stat::Health: return IsEnough(Player::Health(), line.value);
        case Stat::Mood: return IsEnough(Player::Mood(), line.value);
        default: return IsEnough(static_cast<double>(Player::Money()), line.value);
    }
}

void ItemFormBig::ClickGet() {
    // The tap came through an enabled button; ask once more, as money may
    // have moved since the last refresh.
    CheckButton();
    if (!IsButtonEnabled()) return;
    // Remembered now because closing clears StudyBuffer, and the button look and the last branch
    // both depend on it.
    const bool premiumStudy = StudyBuffer != nullptr && StudyBuffer->isPremium;
    // The look changes ahead of the purchase calls. If those raise one of the events this card
    // listens to, the refresh sets the look again from the actual state.
    SetButton(premiumStudy ? FormState::Past : FormState::Active);
    if (ItemBuffer != nullptr) {
        if (ItemBuffer->isPremium) {
            ItemsController::SetItem(ItemBuffer, true);
        } else {
            ItemsController::TryBuyItem(ItemBuffer);
        }
    } else if (WorkBuffer != nullptr) {
        ItemsController::SetWork(WorkBuffer, true);
    } else if (StudyBuffer != nullptr) {
        ItemsController::SetStudy(StudyBuffer, true);
        if (premiumStudy) {
            // A premium course closes the card at once, while other entries leave it open to show
            // their new state.
            ClickClose();
        } else {
            Settings::MoneySpendSound();
        }
    }
}

void ItemFormBig::LocalizateTexts() {
    if (!isActive()) return;
    std::string name;
    std::string description;
    if (ItemBuffer != nullptr) {
        name = ItemBuffer->nameKey();
        description = ItemBuffer->descriptionKey();
    } else if (WorkBuffer != nullptr) {
        name = WorkBuffer->nameKey();
        description = WorkBuffer->descriptionKey();
    } else if (StudyBuffer != nullptr) {
        name = StudyBuffer->nameKey();
        description = StudyBuffer->descriptionKey();
    }
    // The label receives the key and the table to look it up in, not finished words.
    if (LocalizatedText* label = Name.Get()) label->SetText(name, LocalizeType::Items);
    if (LocalizatedText* label = Description.Get()) {
        label->SetText(description, LocalizeType::Items);
    }
}

void ItemFormBig::RevealDescription(bool reveal) {
    if (LocalizatedText* description = Description.Get()) {
        // Only the alpha changes, so the text stays active and can still be measured for the cover
        // that replaces it.
        if (platform::Text* label = description->Label()) label->color.a = reveal ? 1.0f : 0.0f;
    }
    SetShown(DescriptionHiddenGO, !reveal);
}

void ItemFormBig::SizeHiddenBlock() {
    GameObject* block = DescriptionHiddenGO.Get();
    // A cover that isn't shown needs no size, so revealed descriptions skip the measuring.
    if (block == nullptr || !block->ActiveSelf()) return;
    ItemFormLittle::CoverDescription(block, DescriptionHiddenImage.Get(), DescriptionHiddenSprites,
                                     {heightFor2, heightFor3, heightFor4, heightFor5}, Description.Get());
}

bool ItemFormBig::IsButtonEnabled() const {
    const platform::Button* button = ButtonGet.Get();
    // The widget's own flag is the only record of the last CheckButton result. A missing button
    // counts as disabled, so ClickGet then does nothing.
    return button != nullptr && button->interactable;
}
