#include "economy/ItemsController.h"

#include <algorithm>
#include <memory>

#include "core/Player.h"
#include "economy/Catalogue.h"
#include "economy/Item.h"
#include "economy/Requirement.h"
#include "economy/Study.h"
#include "economy/Work.h"
#include "platform/data/DataFile.h"

namespace {

template <class T>
T* At(const std::vector<T*>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[index];
}

template <class T>
int IndexOf(const std::vector<T*>& list, const T* entry) {
    if (entry == nullptr) return -1;
    const auto it = std::find(list.begin(), list.end(), entry);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

std::unique_ptr<Catalogue>& LoadedSlot() {
    static std::unique_ptr<Catalogue> loaded;
    return loaded;
}

std::string TwoDigits(int n) { return std::to_string(n / 10) + std::to_string(n % 10); }

// A value asked for by a requirement; -1 asks for nothing.
template <class V>
bool IsEnough(V value, int needed) {
    return needed == -1 || value >= needed;
}

}  // namespace

// The catalogue.

void ItemsController::LoadCatalogue() { UseCatalogue(LoadedCatalogue()); }

const Catalogue& ItemsController::LoadedCatalogue() {
    auto& loaded = LoadedSlot();
    if (!loaded) loaded = Catalogue::Load(platform::DataFile::PathOf("catalogue"));
    return *loaded;
}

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

const std::vector<Item*>& ItemsController::GetItems(ItemType type) {
    static const std::vector<Item*> none;
    switch (type) {
        case ItemType::Cloth: return Clothes;
        case ItemType::Car: return Cars;
        case ItemType::Home: return Homes;
        case ItemType::Food: return Foods;
        case ItemType::Family: return Families;
        case ItemType::Cat: return Cats;
        case ItemType::Dog: return Dogs;
        case ItemType::Parrot: return Parrots;
    }
    return none;
}

// Current choices.

int* ItemsController::CurrentItemIndex(ItemType type) {
    switch (type) {
        case ItemType::Cloth: return &currentClothIndex;
        case ItemType::Car: return &currentCarIndex;
        case ItemType::Home: return &currentHomeIndex;
        case ItemType::Food: return &currentFoodIndex;
        case ItemType::Family: return &currentFamilyIndex;
        case ItemType::Cat: return &currentCatIndex;
        case ItemType::Dog: return &currentDogIndex;
        case ItemType::Parrot: return &currentParrotIndex;
    }
    return nullptr;
}

Item* ItemsController::CurrentItem(ItemType type) {
    const int* index = Instance()->CurrentItemIndex(type);
    return index == nullptr ? nullptr : At(GetItems(type), *index);
}

void ItemsController::CurrentItem(ItemType type, Item* item) {
    if (int* index = Instance()->CurrentItemIndex(type)) *index = IndexOf(GetItems(type), item);
}

Work* ItemsController::CurrentWork() { return At(Works, Instance()->currentWorkIndex); }

void ItemsController::CurrentWork(Work* work) {
    Instance()->currentWorkIndex = IndexOf(Works, work);
}

Work* ItemsController::CurrentWorkAdditional() {
    return At(WorksAdditional, Instance()->currentWorkAdditionalIndex);
}

void ItemsController::CurrentWorkAdditional(Work* work) {
    Instance()->currentWorkAdditionalIndex = IndexOf(WorksAdditional, work);
}

Study* ItemsController::CurrentStudy1() { return At(Studies, Instance()->currentStudyIndex1); }

void ItemsController::CurrentStudy1(Study* study) {
    Instance()->currentStudyIndex1 = IndexOf(Studies, study);
}

Study* ItemsController::CurrentStudy2() { return At(Studies, Instance()->currentStudyIndex2); }

void ItemsController::CurrentStudy2(Study* study) {
    Instance()->currentStudyIndex2 = IndexOf(Studies, study);
}

Work* ItemsController::GetCurrentWork(bool isAdditional) {
    return isAdditional ? CurrentWorkAdditional() : CurrentWork();
}

// Keys.

std::string ItemsController::GetNameKey(const std::string& type, int index) {
    const std::string digits = TwoDigits(index + 1);
    if (type == "Parrot") return "Parrot";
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
    return std::max(CurrentWorkSection(), CurrentWorkAdditionalSection());
}

// Requirement tests.

bool ItemsController::CheckItem(const Item* item, bool orBetter) {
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
    if (best < work->workSection) return false;
    if (work->workSection < best) return orBetter;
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
        if (requirement.neededWorkExp == -1 && !CheckWork(work, orBetter)) return false;
        if (requirement.neededWorkExp >= 0 && work->exp < requirement.neededWorkExp) return false;
    }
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
        if (works[i]->exp >= 0) return i;
    }
    return -1;
}

Work* ItemsController::GetMaximumWorkOfSectionWithExp(WorkSection workSection) {
    const auto range = WorkSectionIndexRange(workSection);
    if (!range) return nullptr;
    const int last = std::min(range->last, static_cast<int>(Works.size()) - 1);
    for (int i = last; i >= range->first; --i) {
        if (Works[i]->exp >= 0) return Works[i];
    }
    return nullptr;
}
