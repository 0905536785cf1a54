/*
 * Redraws the shared parts of the screen when the game's state changes: item rows, pictures of
 * what the player holds, work rows and sections, and the monthly balance. OnEnable turns events
 * into bits on stale_, and Refresh turns collected bits into calls, so several changes can share
 * one pass. The item kinds follow one path through the KindOf table, which gives each its rows,
 * images and event. Current items and works are read afresh from ItemsController, and the head
 * from Player, so no copies can fall behind.
 */
#include "screen/UpdateManager.h"

#include <algorithm>
#include <array>

#include "core/EventManager.h"
#include "core/F.h"
#include "core/Player.h"
#include "economy/Item.h"
#include "economy/ItemsController.h"
#include "economy/Work.h"
#include "persistence/ArtController.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screen/ItemFormLittle.h"
#include "screen/StudyFormLittle.h"
#include "screen/WorkFormLittle.h"
#include "screen/WorkSectionController.h"
#include "shell/LocalizationController.h"
#include "ui/CustomLayoutGroup.h"

using namespace platform;
using SectionState = WorkSectionController::WorkSectionState;

namespace {

// The kinds with pictures and costs, in the order a full refresh runs them.
constexpr ItemType CostedTypes[] = {ItemType::Cloth, ItemType::Car,    ItemType::Home,
                                    ItemType::Food,  ItemType::Family, ItemType::Cat,
                                    ItemType::Dog};

// The cloth and home pictures never go blank: without one the registry's
// default picture stands in; the other kinds simply hide.
std::string PictureOf(ItemType type, const Item* current) {
    if (current != nullptr) return ArtController::GetSprite(*current);
    if (type == ItemType::Cloth) return ArtController::Loaded().Cloth0;
    if (type == ItemType::Home) return ArtController::Loaded().Home0;
    // The empty name is a signal: SetPicture switches the images off for it.
    return {};
}

// Departed forms are skipped. The action must not add to or remove from the list, which is being
// iterated.
template <class Form, class Action>
void ForEach(const std::vector<Weak<Form>>& forms, Action action) {
    for (const Weak<Form>& form : forms) {
        if (Form* f = form.Get()) action(*f);
    }
}

}  // namespace

void UpdateManager::OnEnable() {
    const auto mark = [this](unsigned parts) {
        return [this, parts] { stale_.Mark(parts); };
    };
    for (ItemType type : CostedTypes) {
        // A change of one of these kinds also moves the monthly costs, hence the Balance bit; the
        // parrot below marks its rows alone.
        KeepWhileEnabled(KindOf(type).changed->Connect(this, mark(ItemPart(type) | Balance)));
    }
    KeepWhileEnabled(EventManager::ParrotChanged.Connect(this, mark(ItemPart(ItemType::Parrot))));
    // Study rows listen to StudyChanged themselves, so the balance is what is left to do here.
    KeepWhileEnabled(EventManager::StudyChanged.Connect(this, mark(Balance)));
    for (EventSource<>* work : EventSources<>{&EventManager::WorkChanged, &EventManager::WorkTimeStatusChanged}) {
        KeepWhileEnabled(work->Connect(this, mark(WorkRows | Balance)));
    }
    unsigned everything = WorkRows | Balance;
    for (ItemType type : CostedTypes) everything |= ItemPart(type);
    everything |= ItemPart(ItemType::Parrot);
    KeepWhileEnabled(EventManager::ItemsControllerInitiated.Connect(this, mark(everything)));
    KeepWhileEnabled(EventManager::MoneyChanged.Connect(this, mark(Money)));
    // The sections' descriptions and the rows' month labels are looked up, not bound.
    KeepWhileEnabled(LocalizationController::LanguageChanged.Connect(this, mark(WorkRows | WorkRowTexts)));
    for (EventSource<>* stat :
         EventSources<>{&EventManager::HealthChanged, &EventManager::MoodChanged, &EventManager::HeadChanged}) {
        KeepWhileEnabled(stat->Connect(this, mark(Head)));
    }
    KeepWhileEnabled(EventManager::AdCompleted.Connect(this, [this](AdType) { stale_.Mark(AdPets); }));
}

// Each type owns the bit at its own index, so index 3 gives 8. The named parts must use bits clear
// of these, or one change would refresh another's part.
unsigned UpdateManager::ItemPart(ItemType type) { return 1u << static_cast<unsigned>(type); }

// In the order the changes build on each other: the rows' states before
// their buttons, the works before the forecast that sums their salaries.
void UpdateManager::Refresh(unsigned parts) {
    for (ItemType type : CostedTypes) {
        if ((parts & ItemPart(type)) != 0) OnItemChanged(type);
    }
    if ((parts & ItemPart(ItemType::Parrot)) != 0) UpdateItemRows(ItemType::Parrot);
    if ((parts & WorkRows) != 0) OnWorkChanged();
    if ((parts & Balance) != 0) SetBalanceUI();
    if ((parts & Money) != 0) OnMoneyChanged();
    if ((parts & (Money | WorkRowTexts)) != 0) MarkWorkRows();
    if ((parts & Head) != 0) OnHeadChanged();
    if ((parts & AdPets) != 0) OnAdCompleted();
}

const UpdateManager::Kind& UpdateManager::KindOf(ItemType type) {
    using U = UpdateManager;
    using E = EventManager;
    // Indexed by ItemType, so the rows must stay in the enum's order. The parrot has no images, a
    // case ImagesOf handles.
    static const std::array<Kind, 8> kinds{{
        {&U::ClothForms, &U::ClothImages, &E::ClothChanged},
        {&U::CarForms, &U::CarImages, &E::CarChanged},
        {&U::HomeForms, &U::HomeImages, &E::HomeChanged},
        {&U::FoodForms, &U::FoodImages, &E::FoodChanged},
        {&U::FamilyForms, &U::FamilyImages, &E::FamilyChanged},
        {&U::CatForms, &U::CatImages, &E::CatChanged},
        {&U::DogForms, &U::DogImages, &E::DogChanged},
        {&U::ParrotForms, nullptr, &E::ParrotChanged},
    }};
    // A type beyond the table falls on its last row, the parrot's, instead of reading past the
    // end; a negative one does too, as the cast makes it huge.
    return kinds[std::min(static_cast<std::size_t>(type), kinds.size() - 1)];
}

UpdateManager::ItemForms& UpdateManager::FormsOf(ItemType type) { return this->*(KindOf(type).forms); }

UpdateManager::Images& UpdateManager::ImagesOf(ItemType type) {
    // One empty list shared by all calls; it is returned by reference, so nothing may be added to
    // it.
    static Images none;
    const Kind& kind = KindOf(type);
    return kind.images == nullptr ? none : this->*(kind.images);
}

// Rows are matched by the item's address, not its contents, and null comes back without an
// instance, an item or a live row.
GameObject* UpdateManager::RowOf(ItemType type, const Item* item) {
    if (!HasInstance() || item == nullptr) return nullptr;
    for (const Weak<ItemFormLittle>& form : Instance()->FormsOf(type)) {
        if (form.Get() != nullptr && form->item == item) return &form->gameObject();
    }
    return nullptr;
}

GameObject* UpdateManager::RowOf(const Study* study) {
    if (!HasInstance() || study == nullptr) return nullptr;
    for (const Weak<StudyFormLittle>& form : Instance()->StudyForms) {
        if (form.Get() != nullptr && form->study == study) return &form->gameObject();
    }
    return nullptr;
}

WorkFormLittle* UpdateManager::RowOf(const Work* work) {
    if (!HasInstance() || work == nullptr) return nullptr;
    for (const Weak<WorkFormLittle>& form : Instance()->WorkForms) {
        if (form.Get() != nullptr && form->work == work) return form.Get();
    }
    return nullptr;
}

void UpdateManager::OnItemChanged(ItemType type) {
    UpdateItemRows(type);
    SetPictures(type);
    if (type == ItemType::Cat || type == ItemType::Dog) PremiumPetRule(type);
}

void UpdateManager::UpdateItemRows(ItemType type) {
    Item* current = ItemsController::GetCurrentItemByType(type);
    ForEach(FormsOf(type), [current](ItemFormLittle& row) { row.UpdateState(current); });
}

void UpdateManager::SetPictures(ItemType type) {
    SetPicture(ImagesOf(type), PictureOf(type, ItemsController::GetCurrentItemByType(type)));
}

void UpdateManager::SetPicture(Images& images, const std::string& sprite) {
    for (const Weak<Image>& weak : images) {
        Image* image = weak.Get();
        if (image == nullptr) continue;
        image->sprite = sprite;
        image->gameObject().SetActive(!sprite.empty());
    }
}

// Runs on each refresh of the cats or dogs, so it has to stand repeats: the first object is simply
// hidden again, and the second, once destroyed, is no longer reached through its weak pointer.
// Lists with fewer than two objects are allowed.
void UpdateManager::PremiumPetRule(ItemType type) {
    const Item* pet = ItemsController::GetCurrentItemByType(type);
    if (pet == nullptr || !pet->isPremium) return;
    auto& objects = type == ItemType::Cat ? CatGOs : DogGOs;
    if (objects.size() > 0 && objects[0].Get() != nullptr) objects[0]->SetActive(false);
    if (objects.size() > 1 && objects[1].Get() != nullptr) Destroy(objects[1].Get());
}

void UpdateManager::OnWorkChanged() {
    ForEach(WorkForms, [](WorkFormLittle& row) { row.UpdateState(); });
    SetSection();
}

// Rechecks the buttons without reading the current items again. The parrot rows are not among
// these types; OnAdCompleted rechecks theirs.
void UpdateManager::OnMoneyChanged() {
    for (ItemType type : CostedTypes) {
        ForEach(FormsOf(type), [](ItemFormLittle& row) { row.CheckButton(); });
    }
}

void UpdateManager::MarkWorkRows() {
    ForEach(WorkForms, [](WorkFormLittle& row) { row.MarkButtonStale(); });
}

void UpdateManager::OnHeadChanged() {
    // Looked up once and handed to each cloth row; the images outside the rows take a second
    // lookup, made with false.
    const std::string head = Player::GetHead(true);
    ForEach(ClothForms, [&head](ItemFormLittle& row) { row.SetHead(head); });
    SetPicture(HeadImages, Player::GetHead(false));
}

void UpdateManager::OnAdCompleted() {
    for (ItemType type : {ItemType::Cat, ItemType::Dog, ItemType::Parrot}) {
        ForEach(FormsOf(type), [](ItemFormLittle& row) { row.CheckButton(); });
    }
}

std::string UpdateManager::Signed(long long amount, const char* plus) {
    const std::string text = F::GetString(amount);
    return amount > 0 ? plus + text : text;
}

void UpdateManager::SetBalanceUI() {
    const bool workTime = Player::IsWorkTime();
    // Work time doubles both salaries: 300 and 100 give 800, and with expenses of 500 the balance
    // is 300. The cast comes before the doubling so that it is done in long long.
    const long long profit =
        static_cast<long long>(ItemsController::CurrentWorkSalary() +
                               ItemsController::CurrentWorkAdditionalSalary()) *
        (workTime ? 2 : 1);
    const long long expenses = ItemsController::MonthCharge();
    const long long balance = profit - expenses;
    if (Text* text = ProfitText.Get()) {
        text->text = Signed(profit, "+");
        text->color = workTime ? colorProfitWorkTime : Color::White();
    }
    if (Text* text = ExpansesText.Get()) {
        // Expenses are held as a positive cost, so the minus is added to the text; zero goes
        // without.
        text->text = expenses > 0 ? "-" + F::GetString(expenses) : F::GetString(expenses);
    }
    if (Text* text = BalanceText.Get()) {
        text->text = Signed(balance, "+");
        text->color = balance > 0   ? colorBalancePositive
                      : balance < 0 ? colorBalanceNegative
                                    : Color::White();
    }
}

WorkSectionController* UpdateManager::Section(int index) const {
    if (index < 0 || index >= static_cast<int>(WorkSectionControllers.size())) return nullptr;
    return WorkSectionControllers[index].Get();
}

// The main work's picture comes first. Without a main work, as when the player has just an
// additional one, the work that GetMaximumWorkOfSectionWithExp gives for the best section stands
// in. A work with no picture leaves the previous splash in place.
void UpdateManager::SetSplash(int best) {
    Image* splash = CurrentWorkSectionSplash.Get();
    if (splash == nullptr) return;
    const Work* work = ItemsController::CurrentWork();
    if (work == nullptr) {
        work = ItemsController::GetMaximumWorkOfSectionWithExp(static_cast<WorkSection>(best));
    }
    if (work != nullptr && !work->Splash.empty()) splash->sprite = work->Splash;
}

// With five sections and best at 2, sections 0 and 1 become Old, 2 is current, 3 is Next and 4 is
// Future. With best at -1 the block is hidden, section 0 becomes Next and the rest Future.
void UpdateManager::SetSection() {
    const int best = static_cast<int>(ItemsController::BestCurrentWorkSection());
    const int main = static_cast<int>(ItemsController::CurrentWorkSection());
    const int extra = static_cast<int>(ItemsController::CurrentWorkAdditionalSection());
    if (GameObject* block = CurrentWorkSectionGO.Get()) block->SetActive(best >= 0);
    if (best >= 0) {
        SetSplash(best);
        WorkSectionController* bestSection = Section(best);
        if (bestSection != nullptr && best == main) {
            // CurrentWork is used without a null test: this relies on a main section equal to
            // best, which is zero or more here, meaning that the work exists.
            bestSection->SetDescription(
                LocalizationController::GetText(ItemsController::CurrentWork()->descriptionKey()));
        }
        if (bestSection != nullptr && best == extra) {
            bestSection->SetDescriptionAddition(LocalizationController::GetText(
                ItemsController::CurrentWorkAdditional()->descriptionKey()));
        }
        for (int i = 0; i < best; ++i) {
            if (WorkSectionController* below = Section(i)) below->SetState(SectionState::Old);
        }
        if (bestSection != nullptr) {
            // When both works share the best section, both descriptions are set and the additional
            // look wins.
            bestSection->SetState(best == extra ? SectionState::CurrentAdditional
                                                : SectionState::Current);
        }
    }
    if (WorkSectionController* next = Section(best + 1)) next->SetState(SectionState::Next);
    for (int i = best + 2; i < static_cast<int>(WorkSectionControllers.size()); ++i) {
        if (WorkSectionController* later = Section(i)) later->SetState(SectionState::Future);
    }
    // Laid out last, once the sections have their new states and texts.
    if (CustomLayoutGroup* layout = CustomVerticalLayoutWork.Get()) layout->SetNow();
}
