/*
 * Keeps what one life currently owns, works at and studies, as positions in lists shared with the
 * catalogue, where -1 means nothing. The current-choice setters move a position and then, unless
 * needActions is off, save it, run the side effects and raise the change event. The Set and TryBuy
 * methods wrap them with the price and the rules between slots. MonthTick, driven by the time
 * controller, pays salaries, collects the costs and hands the outcome to DebuffManager. LoadLife
 * fills positions and progress straight from the save, so the catalogue must be in place before
 * the controller is enabled.
 */
#include "economy/ItemsController.h"

#include <algorithm>
#include <array>
#include <memory>

#include "analytics/AppMetricaWrapper.h"
#include "analytics/FacebookController.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "economy/Catalogue.h"
#include "economy/Choice.h"
#include "economy/DebuffManager.h"
#include "economy/Item.h"
#include "economy/Quick.h"
#include "economy/Requirement.h"
#include "economy/Study.h"
#include "economy/Work.h"
#include "end_of_life/GameOver.h"
#include "persistence/ArtController.h"
#include "persistence/SaveManager.h"
#include "phone/MessageController.h"
#include "platform/data/DataFile.h"
#include "platform/widgets/Image.h"
#include "screen/ScreenRefresh.h"
#include "shell/LocalizationController.h"
#include "shell/Settings.h"
#include "story/StoryKeeper.h"

namespace {

template <class T>
T* At(const std::vector<T*>& list, int index) {
    // Positions may come from the store, so anything outside the list reads as no entry instead of
    // being indexed.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[index];
}

template <class T>
int IndexOf(const std::vector<T*>& list, const T* entry) {
    if (entry == nullptr) return -1;
    const auto it = std::find(list.begin(), list.end(), entry);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// Stores the slot's position and the key of its entry together.
template <class T>
void SaveCurrent(const std::vector<T*>& list, std::string_view slot, int index, int saveIndex) {
    // Position and key go together so that StoredAt can find the entry again in a list whose order
    // has changed.
    SaveManager::SaveCurrentIndex(slot, index, saveIndex);
    const T* entry = At(list, index);
    SaveManager::SaveCurrentKey(slot, entry == nullptr ? "" : entry->CommonKey(), saveIndex);
}

// None where no position is stored; else the stored key where it names an
// entry of the list, and the stored position where no key is kept (lives from
// before keys were kept) or its entry is gone.
template <class T>
int StoredAt(const std::vector<T*>& list, std::string_view slot, int saveIndex) {
    const int stored = SaveManager::LoadCurrentIndex(slot, saveIndex);
    if (stored < 0) return stored;
    const std::string key = SaveManager::LoadCurrentKey(slot, saveIndex);
    if (key.empty()) return stored;
    // A slot saved as position 2 with the key Car03 reads as 3 where Car03 now stands at position
    // 3.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i]->CommonKey() == key) return static_cast<int>(i);
    }
    return stored;
}

std::unique_ptr<Catalogue>& LoadedSlot() {
    static std::unique_ptr<Catalogue> loaded;
    return loaded;
}

std::string TwoDigits(int n) { return std::to_string(n / 10) + std::to_string(n % 10); }

// Looks a text up and shows it as the pop-up; nothing while the scene has no
// pop-up, so a life run without a screen never needs the text tables.
void ShowText(const std::string& key, LocalizeType table = LocalizeType::None) {
    MessageController* messages = MessageController::Instance();
    if (messages == nullptr) return;
    messages->ShowMessageKey(key, table);
}

// Takes money; a charge of nothing is no change of the money.
void Charge(int amount) {
    if (amount != 0) Player::Money(Player::Money() - amount);
}

// The main works after the first two no longer need the reminder.
constexpr int LastBeginnerWorkIndex = 1;
// Days of adult life after which the reminder starts.
constexpr double DaysBeforeNeedWork = 1000;
constexpr int MinBonusMoney = 500;

constexpr ItemType AllItemTypes[] = {ItemType::Cloth, ItemType::Car,    ItemType::Home,
                                     ItemType::Food,  ItemType::Family, ItemType::Cat,
                                     ItemType::Dog,   ItemType::Parrot};
// The items the month's bill covers, in the order it charges and drops them.
constexpr ItemType BilledItemTypes[] = {ItemType::Cloth, ItemType::Car, ItemType::Home,
                                        ItemType::Food};
// Every kind with a monthly cost.
constexpr ItemType ChargedItemTypes[] = {ItemType::Cloth,  ItemType::Car, ItemType::Home, ItemType::Food,
                                         ItemType::Family, ItemType::Cat, ItemType::Dog};

// A value asked for by a requirement; -1 asks for nothing.
template <class V>
bool IsEnough(V value, int needed) {
    // 0 is a real demand, unlike -1: money of -5 fails a needed 0.
    return needed == -1 || value >= needed;
}

}  // namespace

// The catalogue.

void ItemsController::LoadCatalogue() { UseCatalogue(LoadedCatalogue()); }

const Catalogue& ItemsController::LoadedCatalogue() {
    auto& loaded = LoadedSlot();
    // Read on first use and kept; a failed load throws before the slot is filled, so the next call
    // tries again.
    if (!loaded) loaded = Catalogue::Load(platform::DataFile::PathOf("catalogue"));
    return *loaded;
}

// Copies the pointers, not the entries. Progress such as exp and isReached is written through them
// into the catalogue's own objects, so the catalogue has to outlive its use here.
void ItemsController::UseCatalogue(const Catalogue& catalogue) {
    Clothes = catalogue.Clothes;
    Cars = catalogue.Cars;
    Homes = catalogue.Homes;
    Foods = catalogue.Foods;
    Families = catalogue.Families;
    Cats = catalogue.Cats;
    Dogs = catalogue.Dogs;
    Parrots = catalogue.Parrots;
    Works = catalogue.Works;
    WorksAdditional = catalogue.WorksAdditional;
    Studies = catalogue.Studies;
    StudyPremium = catalogue.StudyPremium;
    Healths = catalogue.Healths;
    Moods = catalogue.Moods;
}

const ItemsController::Kind* ItemsController::KindOf(ItemType type) {
    using C = ItemsController;
    // The rows stand in the order of ItemType's values, since the value is the row number; a new
    // type needs its row at the same place.
    static const std::array<Kind, 8> kinds{{
        {&C::Clothes, &C::currentClothIndex, &C::ClothChanged},
        {&C::Cars, &C::currentCarIndex, &C::CarChanged},
        {&C::Homes, &C::currentHomeIndex, &C::HomeChanged},
        {&C::Foods, &C::currentFoodIndex, &C::FoodChanged},
        {&C::Families, &C::currentFamilyIndex, &C::FamilyChanged},
        {&C::Cats, &C::currentCatIndex, &C::CatChanged},
        {&C::Dogs, &C::currentDogIndex, &C::DogChanged},
        {&C::Parrots, &C::currentParrotIndex, &C::ParrotChanged},
    }};
    // A negative code turns into a huge unsigned number, so the one upper bound catches it too.
    const auto at = static_cast<std::size_t>(type);
    return at < kinds.size() ? &kinds[at] : nullptr;
}

// Calls use with the list a slot other than an item kind's names.
template <class Use>
auto WithSlotList(std::string_view slot, Use use) {
    if (slot == "Work") return use(ItemsController::Works);
    if (slot == "WorkAdditional") return use(ItemsController::WorksAdditional);
    return use(ItemsController::Studies);
}

int ItemsController::StoredIndex(ItemType type, int saveIndex) {
    return StoredAt(GetItems(type), ItemTypeName(type), saveIndex);
}

int ItemsController::StoredIndex(std::string_view slot, int saveIndex) {
    return WithSlotList(slot, [&](const auto& list) { return StoredAt(list, slot, saveIndex); });
}

void ItemsController::StoreIndex(ItemType type, int index, int saveIndex) {
    SaveCurrent(GetItems(type), ItemTypeName(type), index, saveIndex);
}

void ItemsController::StoreIndex(std::string_view slot, int index, int saveIndex) {
    WithSlotList(slot, [&](const auto& list) { SaveCurrent(list, slot, index, saveIndex); });
}

const std::vector<Item*>& ItemsController::GetItems(ItemType type) {
    static const std::vector<Item*> none;
    const Kind* kind = KindOf(type);
    return kind == nullptr ? none : *kind->items;
}

// Current choices.

int* ItemsController::CurrentItemIndex(ItemType type) {
    const Kind* kind = KindOf(type);
    return kind == nullptr ? nullptr : &(this->*(kind->index));
}

Item* ItemsController::CurrentItem(ItemType type) {
    const int* index = Instance()->CurrentItemIndex(type);
    return index == nullptr ? nullptr : At(GetItems(type), *index);
}

// Null, or an item outside the list, empties the slot. The refund and the pet pictures happen even
// when needActions is off; saving, the reach mark and the event do not.
void ItemsController::CurrentItem(ItemType type, Item* item) {
    ItemsController* self = Instance();
    int* index = self->CurrentItemIndex(type);
    if (index == nullptr) return;
    const auto& items = GetItems(type);
    const int newIndex = IndexOf(items, item);
    // Selling the old car back pays half its price, whatever replaces it.
    const Item* oldCar = type == ItemType::Car ? At(items, *index) : nullptr;
    // Picking the same car again refunds nothing. A dropped car counts as sold: one that cost 1501
    // brings 750, as whole numbers are halved.
    if (oldCar != nullptr && newIndex != *index) {
        Player::Money(Player::Money() + oldCar->Cost() / 2);
    }
    *index = newIndex;
    Item* current = At(items, newIndex);
    if (type == ItemType::Cat) self->ShowPet(self->catImage, current);
    if (type == ItemType::Dog) self->ShowPet(self->dogImage, current);
    if (!self->needActions) return;
    StoreIndex(type, newIndex);
    OnSetItem(current);
    KindOf(type)->changed->Raise();
}

void ItemsController::ShowPet(const platform::Weak<platform::Image>& image,
                              const Item* pet) const {
    platform::Image* picture = image.Get();
    if (picture == nullptr) return;
    picture->sprite =
        pet == nullptr ? ArtController::Instance()->Transparent : ArtController::GetSprite(*pet);
}

Work* ItemsController::CurrentWork() { return At(Works, Instance()->currentWorkIndex); }

void ItemsController::CurrentWork(Work* work) {
    ItemsController* self = Instance();
    const int oldIndex = self->currentWorkIndex;
    const int newIndex = IndexOf(Works, work);
    // The career power never falls here: losing or stepping down from a work leaves it. It is set
    // before ChangeWork so that listeners of WorkChanged already see it.
    if (newIndex >= 0) self->workMaxPower = std::max(self->workMaxPower, work->power);
    self->ChangeWork(false, work);
    if (!self->needActions) return;
    // The old index came from the store: only an entry of the list counts.
    if (const Work* old = At(Works, oldIndex); old != nullptr && oldIndex < newIndex) {
        AppMetricaWrapper::LogLevelFinish(oldIndex + 1, old->key);
    }
    if (newIndex >= 0) AppMetricaWrapper::LogLevelStart(newIndex + 1, work->key);
}

Work* ItemsController::CurrentWorkAdditional() {
    return At(WorksAdditional, Instance()->currentWorkAdditionalIndex);
}

void ItemsController::CurrentWorkAdditional(Work* work) {
    Instance()->ChangeWork(true, work);
}

void ItemsController::ChangeWork(bool isAdditional, Work* work) {
    int& index = isAdditional ? currentWorkAdditionalIndex : currentWorkIndex;
    index = IndexOf(isAdditional ? WorksAdditional : Works, work);
    if (!needActions) return;
    StoreIndex(isAdditional ? "WorkAdditional" : "Work", index);
    OnSetWork(GetCurrentWork(isAdditional));
    WorkChanged.Raise();
}

void ItemsController::WorksEdited() { WorkChanged.Raise(); }

void ItemsController::ChoicesRestored() { Initiated.Raise(); }

Study* ItemsController::CurrentStudy1() { return At(Studies, Instance()->currentStudyIndex1); }

void ItemsController::CurrentStudy1(Study* study) {
    ItemsController* self = Instance();
    self->SetStudySlot(self->currentStudyIndex1, study, "Study1");
}

Study* ItemsController::CurrentStudy2() { return At(Studies, Instance()->currentStudyIndex2); }

void ItemsController::CurrentStudy2(Study* study) {
    ItemsController* self = Instance();
    self->SetStudySlot(self->currentStudyIndex2, study, "Study2");
}

// The slot name must belong to the index passed, since it decides where the position is saved.
// Clearing a slot runs the same path: -1 is saved and StudyChanged raised, while OnSetStudy
// ignores null.
void ItemsController::SetStudySlot(int& index, Study* study, const char* slot) {
    index = IndexOf(Studies, study);
    if (!needActions) return;
    StoreIndex(slot, index);
    OnSetStudy(At(Studies, index));
    StudyChanged.Raise();
}

Work* ItemsController::GetCurrentWork(bool isAdditional) {
    return isAdditional ? CurrentWorkAdditional() : CurrentWork();
}

// Keys.

std::string ItemsController::GetNameKey(const std::string& type, int index) {
    // Keys count from 1, so Car at 4 gives Car05Name.
    const std::string digits = TwoDigits(index + 1);
    if (type == "Parrot") return "Parrot";
    // The premium places are fixed here and not read from the catalogue, so a changed list order
    // has to be matched. Cloth at 11 gives ClothPremium1Name, Car at 17 CarPremium2Name, Cat at 1
    // CatPremium1Name.
    if (type == "Cloth" && (index == 11 || index == 12)) {
        return "ClothPremium" + std::to_string(index - 10) + "Name";
    }
    if (type == "Car" && (index == 16 || index == 17)) {
        return "CarPremium" + std::to_string(index - 15) + "Name";
    }
    if ((type == "Cat" || type == "Dog") && (index == 0 || index == 1)) {
        return type + (index == 0 ? "1Name" : "Premium1Name");
    }
    return type + digits + "Name";
}

// Sections.

WorkSection ItemsController::GetWorkSection(const Work* work) {
    return work == nullptr ? WorkSection::s0 : work->workSection;
}

WorkSection ItemsController::CurrentWorkSection() { return GetWorkSection(CurrentWork()); }

WorkSection ItemsController::CurrentWorkAdditionalSection() {
    return GetWorkSection(CurrentWorkAdditional());
}

WorkSection ItemsController::BestCurrentWorkSection() {
    // Relies on the section values rising with rank; no work counts as s0.
    return std::max(CurrentWorkSection(), CurrentWorkAdditionalSection());
}

// Requirement tests.

bool ItemsController::CheckItem(const Item* item, bool orBetter) {
    // The item must not be null, as its type picks the slot to compare. An empty slot ranks below
    // any item and so never satisfies a needed one.
    const Item* current = GetCurrentItemByType(item->itemType);
    if (current == item) return true;
    return orBetter && ItemGreater(current, item);
}

bool ItemsController::CheckStudy(const Study* study, bool onlyCompleted) {
    const bool isCurrent = study == CurrentStudy1() || study == CurrentStudy2();
    if (!onlyCompleted && isCurrent) return true;
    return study->IsComplited();
}

bool ItemsController::CheckWork(const Work* work, bool orBetter) {
    const WorkSection best = BestCurrentWorkSection();
    // The section is compared before the rank, so a work in a higher section satisfies an
    // or-better test whatever its power.
    if (best < work->workSection) return false;
    if (work->workSection < best) return orBetter;
    // Within one section main and side works are not mixed: a needed main work is compared with
    // the main slot alone, where an empty slot counts as power 0.
    const Work* current = GetCurrentWork(work->isAdditional);
    if (!orBetter) return current == work;
    return (current == nullptr ? 0 : current->power) >= work->power;
}

bool ItemsController::CheckRequirement(const Requirement& requirement, bool orBetter,
                                       bool needCheckStats) {
    if (!requirement.hasRequirement) return true;
    for (const Item* needed :
         {requirement.neededCloth, requirement.neededCar, requirement.neededHome,
          requirement.neededFood, requirement.neededFamily}) {
        if (needed != nullptr && !CheckItem(needed, orBetter)) return false;
    }
    if (requirement.neededStudy != nullptr && !CheckStudy(requirement.neededStudy, true)) {
        return false;
    }
    if (const Work* work = requirement.neededWork) {
        // -1 asks for the work to be held now; 0 or more asks for months once worked there, held
        // or not. As exp is -1 until a work is first taken, a needed 0 means taken at least once.
        if (requirement.neededWorkExp == -1 && !CheckWork(work, orBetter)) return false;
        if (requirement.neededWorkExp >= 0 && work->exp < requirement.neededWorkExp) return false;
    }
    // The checks on a held work leave the stats out, so a drop in health, mood or money alone does
    // not cost a job.
    if (!needCheckStats) return true;
    return IsEnough(Player::Health(), requirement.neededHealth) &&
           IsEnough(Player::Mood(), requirement.neededMood) &&
           IsEnough(Player::Money(), requirement.neededMoney);
}

// What this life reached.

int ItemsController::GetLastReachedItemIndex(ItemType itemType) {
    const auto& items = GetItems(itemType);
    for (int i = static_cast<int>(items.size()) - 1; i >= 0; --i) {
        if (items[i]->isReached) return i;
    }
    return -1;
}

int ItemsController::GetLastReachedWorkIndex(bool isAdditional) {
    const auto& works = isAdditional ? WorksAdditional : Works;
    for (int i = static_cast<int>(works.size()) - 1; i >= 0; --i) {
        // exp is -1 for a work never taken and starts at 0, so this also finds works since left.
        if (works[i]->exp >= 0) return i;
    }
    return -1;
}

Work* ItemsController::GetMaximumWorkOfSectionWithExp(WorkSection workSection) {
    const auto range = WorkSectionIndexRange(workSection);
    if (!range) return nullptr;
    // The section's range may reach past a shorter list. Having no main work of the section with
    // experience gives null.
    const int last = std::min(range->last, static_cast<int>(Works.size()) - 1);
    for (int i = last; i >= range->first; --i) {
        if (Works[i]->exp >= 0) return Works[i];
    }
    return nullptr;
}

// Choosing. Each choice moves several things at once; the screen follows once.

void ItemsController::TryBuyItem(Item* item) {
    if (item == nullptr) return;
    ScreenRefresh::Batch batch;
    if (item->isPremium) {
        SetItem(item, true);
        NoteBought(*item);
        return;
    }
    if (Choice::Of(*item).costShort) return;
    // Set before the charge, so an old car's refund comes in first: with 5000, an old car of 2000
    // and a new one of 4000, the money goes to 6000 and then 2000.
    SetItem(item, true);
    Charge(item->Cost());
    Settings::MoneySpendSound();
    NoteBought(*item);
}

// A home or a car is a moment of the life's story; other things are not.
void ItemsController::NoteBought(const Item& item) {
    if (item.itemType == ItemType::Home) StoryKeeper::Note(LifeStory::Mark::Home, item.Cost(), item.nameKey());
    if (item.itemType == ItemType::Car) StoryKeeper::Note(LifeStory::Mark::Car, item.Cost(), item.nameKey());
}

void ItemsController::SetItem(Item* item, bool needAction) {
    if (!HasInstance() || item == nullptr) return;
    ScreenRefresh::Batch batch;
    ItemsController* self = Instance();
    // Turns the setter's saving, side effects and event off for this one change; the end of the
    // method turns them on again for later ones.
    if (!needAction) self->needActions = false;
    CurrentItem(item->itemType, item);
    if (item->itemType == ItemType::Family && needAction) Settings::ApplauseSound();
    self->needActions = true;
}

void ItemsController::SetWork(Work* work, bool needAction) {
    if (!HasInstance() || work == nullptr) return;
    ScreenRefresh::Batch batch;
    ItemsController* self = Instance();
    if (!needAction) self->needActions = false;
    if (work->isAdditional) {
        const WorkSection mainSection = CurrentWorkSection();
        CurrentWorkAdditional(work);
        // Both slots must share a section. Taking a side work elsewhere moves the main slot to the
        // highest main work of that section this life has held, or empties it if there is none.
        if (mainSection != work->workSection) {
            CurrentWork(GetMaximumWorkOfSectionWithExp(work->workSection));
        }
    } else {
        const WorkSection additionalSection = CurrentWorkAdditionalSection();
        CurrentWork(work);
        // The other way round the side work is just dropped, with no replacement looked for.
        if (additionalSection != work->workSection) CurrentWorkAdditional(nullptr);
    }
    self->needActions = true;
}

void ItemsController::SetStudy(Study* study, bool needAction) {
    if (!HasInstance() || study == nullptr) return;
    ScreenRefresh::Batch batch;
    ItemsController* self = Instance();
    if (!needAction) self->needActions = false;
    // A premium study is finished on the spot and takes no slot. Any other goes to the first free
    // slot, and with both taken nothing changes.
    if (study->isPremium) {
        study->exp = Study::EXP_MAX;
        Settings::ApplauseSound();
        SaveManager::SaveExperience(study->CommonKey(), study->exp);
        if (needAction) StoryKeeper::Note(LifeStory::Mark::Study, 0, study->nameKey());
    } else if (CurrentStudy1() == nullptr) {
        CurrentStudy1(study);
    } else if (CurrentStudy2() == nullptr) {
        CurrentStudy2(study);
    }
    self->needActions = true;
}

void ItemsController::CompliteStudy(Study* study) {
    if (study->hasGetKey) ShowText(study->textGetKey());
    study->exp = Study::EXP_MAX;
    SaveManager::SaveExperience(study->CommonKey(), study->exp);
    FacebookController::EndStudy(*study);
    Settings::ApplauseSound();
    StoryKeeper::Note(LifeStory::Mark::Study, 0, study->nameKey());
    if (CurrentStudy1() == study) {
        CurrentStudy1(nullptr);
    } else if (CurrentStudy2() == study) {
        CurrentStudy2(nullptr);
    }
}

void ItemsController::OnSetItem(Item* item) {
    if (item == nullptr) return;
    if (item->hasGetKey) ShowText(item->textGetKey());
    // Marking and reporting happen once per life, but the text and the work check come with every
    // pick.
    if (!item->isReached) {
        item->isReached = true;
        FacebookController::OnSetItem(*item);
        SaveManager::SaveIsReachedItem(item->CommonKey(), true);
    }
    OnSetItemCheckWorkRequirement();
}

// Only warns, for example after a change to cheaper clothes; the work itself is lost in MonthTick,
// which makes the same test. At most one text appears, the main work's first.
void ItemsController::OnSetItemCheckWorkRequirement() {
    const Work* work = CurrentWork();
    const Work* additional = CurrentWorkAdditional();
    if (work != nullptr && !CheckRequirement(work->requirement, true, false)) {
        ShowText("WorkNoReq2");
    } else if (additional != nullptr && !CheckRequirement(additional->requirement, true, false)) {
        ShowText("WorkAdditionalNoReq2");
    }
}

void ItemsController::OnSetWork(Work* work) {
    if (work == nullptr) return;
    if (work->hasGetKey) ShowText(work->textGetKey());
    // A work taken up again keeps its months and gets no applause or report.
    if (work->exp >= 0) return;
    Settings::ApplauseSound();
    work->exp = 0;
    SaveManager::SaveExperience(work->CommonKey(), work->exp);
    FacebookController::StartWork(*work, IndexOf(WorksAdditional, work) >= 0);
}

void ItemsController::OnSetStudy(Study* study) {
    // A study dropped and resumed keeps its exp; only -1, never started, is set to 0.
    if (study == nullptr || study->exp != -1) return;
    study->exp = 0;
    FacebookController::StartStudy(*study);
    SaveManager::SaveExperience(study->CommonKey(), study->exp);
}

int ItemsController::GetPetPower(ItemType type) {
    if (type != ItemType::Cat && type != ItemType::Dog) return 0;
    const Item* pet = CurrentItem(type);
    return pet == nullptr ? 0 : static_cast<int>(pet->power);
}

// The month.

void ItemsController::MonthTick() {
    // Salaries come before the bill, so this month's pay can cover this month's costs.
    const bool isWorkTime = Player::IsWorkTime();
    if (Work* work = CurrentWork()) {
        // The boost doubles the main salary only while no side work shares the day.
        PayWork(work, isWorkTime && CurrentWorkAdditional() == nullptr ? 2 : 1);
        // Tested after the pay, so the month in which a requirement fails is still paid.
        if (!CheckRequirement(work->requirement, true, false)) CurrentWork(nullptr);
    }
    if (Work* work = CurrentWorkAdditional()) {
        PayWork(work, isWorkTime ? 2 : 1);
        if (!CheckRequirement(work->requirement, true, false)) CurrentWorkAdditional(nullptr);
    }
    // All or nothing: one unit short of the whole bill pays none of it, empties both studies and
    // the four billed slots and ends in bankruptcy; exactly the bill is enough.
    if (Player::Money() < MonthBill()) {
        CurrentStudy1(nullptr);
        CurrentStudy2(nullptr);
        for (ItemType type : BilledItemTypes) {
            CurrentItem(type, nullptr);
        }
        GameOver::OnBankrupt();
    } else {
        AdvanceStudy(1);
        AdvanceStudy(2);
        for (ItemType type : BilledItemTypes) {
            PayItem(type);
        }
    }
    bool isShort = false;
    if (const Item* family = CurrentFamily()) {
        // The family stays whatever happens; an unpaid month only hurts the mood.
        if (Player::Money() >= CostMonth(family)) {
            Charge(CostMonth(family));
        } else {
            isShort = true;
        }
    }
    // The cat is paid first: with 100 left, a cat at 80 and a dog at 50, the dog goes unpaid. Pets
    // stay with the player either way.
    if (!PayPet(CurrentCat())) isShort = true;
    if (!PayPet(CurrentDog())) isShort = true;
    // Comes after the payments and drops above, so the recheck it triggers sees what is left of
    // the month.
    DebuffManager::Instance()->SetFamilyNoMoneyDebaff(isShort);
    RemindOfWork();
}

// The month is counted before it is paid: the salary's money change is what
// tells the screen, which then shows the month worked.
void ItemsController::PayWork(Work* work, int multiplier) {
    work->exp += Settings::IsCheat() ? 11 : 1;
    SaveManager::SaveExperience(work->CommonKey(), work->exp);
    // Widened before the multiplication, so a doubled salary cannot overflow int.
    Player::Money(Player::Money() + static_cast<std::int64_t>(work->salary) * multiplier);
}

void ItemsController::AdvanceStudy(int slot) {
    Study* study = slot == 1 ? CurrentStudy1() : CurrentStudy2();
    if (study == nullptr) return;
    if (study->exp >= study->startMonth) {
        CompliteStudy(study);
        return;
    }
    // Being short of money frees the slot but leaves exp, so the study can be resumed where it
    // stopped.
    if (Player::Money() < study->costMonth) {
        if (slot == 1) {
            CurrentStudy1(nullptr);
        } else {
            CurrentStudy2(nullptr);
        }
        return;
    }
    // The month counts before the test below, so the last month finishes at once: with startMonth
    // 12, exp 11 becomes 12, is charged and completes now.
    study->exp = Settings::IsCheat() ? Study::EXP_MAX : study->exp + 1;
    SaveManager::SaveExperience(study->CommonKey(), study->exp);
    Charge(study->costMonth);
    if (study->exp >= study->startMonth) CompliteStudy(study);
}

void ItemsController::PayItem(ItemType type) {
    const Item* item = CurrentItem(type);
    if (item == nullptr) return;
    // Tested against what the earlier charges left. A dropped car pays back half its price, which
    // the home and food after it can use.
    if (Player::Money() < CostMonth(item)) {
        CurrentItem(type, nullptr);
    } else {
        Charge(CostMonth(item));
    }
}

bool ItemsController::PayPet(const Item* item) {
    if (item == nullptr) return true;
    if (Player::Money() < CostMonth(item)) return false;
    Charge(CostMonth(item));
    return true;
}

void ItemsController::RemindOfWork() {
    // Having no work is position -1 and is reminded too; position 2 is the first that is left in
    // peace.
    if (Instance()->currentWorkIndex > LastBeginnerWorkIndex) return;
    const platform::DateTime adult = Player::DateBirth().AddYears(18);
    // Repeats each month once 1000 days, about 2.7 years, have passed since the 18th birthday.
    if ((Player::DateCurrent() - adult).TotalDays() > DaysBeforeNeedWork) {
        ShowText("Need work", LocalizeType::Common);
    }
}

int ItemsController::CurrentWorkSalary() {
    const Work* work = CurrentWork();
    return work == nullptr ? 0 : work->salary;
}

int ItemsController::CurrentWorkAdditionalSalary() {
    const Work* work = CurrentWorkAdditional();
    return work == nullptr ? 0 : work->salary;
}

int ItemsController::SumSalary() { return CurrentWorkSalary() + CurrentWorkAdditionalSalary(); }

int ItemsController::MaxSumSalary() {
    // Uses the last works ever reached in each list, held now or not, so losing a work does not
    // shrink the sum.
    const Work* main = At(Works, GetLastReachedWorkIndex(false));
    const Work* additional = At(WorksAdditional, GetLastReachedWorkIndex(true));
    return (main == nullptr ? 0 : main->salary) + (additional == nullptr ? 0 : additional->salary);
}

int ItemsController::BonusMoney() {
    const Work* work = CurrentWork();
    const float factor = work == nullptr ? 1.0f : work->rewardAd;
    // Rounds to whole hundreds: 12340 at a factor of 1.5 is 18510, so 185.1 becomes 185 and the
    // bonus 18500. A sum of 300 at factor 1 is raised to 500.
    const float hundreds = factor * static_cast<float>(MaxSumSalary()) / 100.0f;
    const int bonus = static_cast<int>(std::nearbyint(hundreds)) * 100;
    return std::max(bonus, MinBonusMoney);
}

int ItemsController::CostMonth(const Item* item) {
    if (item == nullptr) return 0;
    if (!item->isPremium) return item->costMonth;
    if (item->itemType != ItemType::Cloth && item->itemType != ItemType::Car) {
        return item->costMonth;
    }
    // A premium cloth or car costs what the work's own required one costs.
    const auto required = [item](const Work* work) -> const Item* {
        if (work == nullptr || !work->requirement.hasRequirement) return nullptr;
        return item->itemType == ItemType::Cloth ? work->requirement.neededCloth
                                                 : work->requirement.neededCar;
    };
    // The side work is asked first, and the main work only if the side work requires nothing of
    // this kind. If neither does, the item costs nothing; a main work needing a car at 300 a month
    // makes a premium car cost 300.
    const Item* needed = required(CurrentWorkAdditional());
    if (needed == nullptr) needed = required(CurrentWork());
    return needed == nullptr ? 0 : needed->costMonth;
}

int ItemsController::CostMonth(const Study* study) {
    return study == nullptr || study->isPremium ? 0 : study->costMonth;
}

int ItemsController::MonthBill() {
    int bill = 0;
    for (const Study* study : {CurrentStudy1(), CurrentStudy2()}) {
        if (study != nullptr) bill += study->costMonth;
    }
    for (ItemType type : BilledItemTypes) {
        if (const Item* item = CurrentItem(type)) bill += item->costMonth;
    }
    return bill;
}

long long ItemsController::MonthCharge() {
    // Wide enough that adding up nine int costs cannot overflow.
    long long charge = 0;
    for (ItemType type : ChargedItemTypes) charge += CostMonth(CurrentItem(type));
    charge += CostMonth(CurrentStudy1());
    charge += CostMonth(CurrentStudy2());
    return charge;
}

// Lifecycle.

void ItemsController::OnEnable() {
    // Loaded before the month tick is connected, so the first tick works on the restored life.
    LoadLife();
    KeepWhileEnabled(TimeController::MonthChanged.Connect(this, [] { MonthTick(); }));
}

void ItemsController::Start() {
    Initiated.Raise();
    // LoadLife writes the positions past the setter that draws the pets, so their pictures are
    // drawn here.
    ShowPet(dogImage, CurrentDog());
    ShowPet(catImage, CurrentCat());
}

// A missing entry reads its default, so nothing of the life loaded before stays.
void ItemsController::LoadLife() {
    for (ItemType type : AllItemTypes) {
        for (Item* item : GetItems(type)) {
            item->isReached = SaveManager::LoadIsReachedItem(item->CommonKey());
        }
    }
    auto studies = Studies;
    if (StudyPremium != nullptr) studies.push_back(StudyPremium);
    for (Study* study : studies) study->exp = SaveManager::LoadExperience(study->CommonKey());
    // The loaded career power is that of the last main work taken, in list order.
    workMaxPower = 0;
    for (Work* work : Works) {
        work->exp = SaveManager::LoadExperience(work->CommonKey());
        if (work->exp >= 0) workMaxPower = work->power;
    }
    for (Work* work : WorksAdditional) {
        work->exp = SaveManager::LoadExperience(work->CommonKey());
    }
    for (const auto* quicks : {&Healths, &Moods}) {
        for (Quick* quick : *quicks) {
            quick->dateLastUse = SaveManager::LoadQuickDate(quick->CommonKey());
        }
    }
    // Written directly and not through the setters, which would refund a car, save again and raise
    // events.
    for (ItemType type : AllItemTypes) *CurrentItemIndex(type) = StoredIndex(type);
    currentWorkIndex = StoredIndex("Work");
    currentWorkAdditionalIndex = StoredIndex("WorkAdditional");
    currentStudyIndex1 = StoredIndex("Study1");
    currentStudyIndex2 = StoredIndex("Study2");
}
