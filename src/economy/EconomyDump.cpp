/*
 * Builds two JSON sections for the state dump from the live singletons. Register hands over the
 * section functions, not finished data, so the values come from the moment a function is called.
 * Each function checks that its singletons exist before reading them and otherwise gives null, or
 * an empty list for the debuffs. The JSON type is the ordered one, so members appear in the order
 * written here.
 */
#include "economy/EconomyDump.h"

#include <string>

#include "core/Player.h"
#include "economy/Debaff.h"
#include "economy/DebuffManager.h"
#include "economy/Item.h"
#include "economy/ItemsController.h"
#include "economy/Study.h"
#include "economy/Work.h"
#include "platform/app/StateDump.h"

using Json = nlohmann::ordered_json;

namespace {

// Pairs the stored index with the key of the entry found for it. The index stays even when there
// is no entry and the key is null, so the two can be compared.
template <class T>
Json Slot(int index, const T* entry) {
    const Json key = entry == nullptr ? Json(nullptr) : Json(entry->CommonKey());
    return Json{{"index", index}, {"key", key}};
}

Json ChoicesSection() {
    if (!ItemsController::HasInstance()) return nullptr;
    const ItemsController* c = ItemsController::Instance();
    Json section = Json::object();
    // The order must follow the ItemType values, because the position is cast to the type below:
    // position 4 is the family index and Family is 4. A swapped pair would put an index beside
    // another type's key.
    const int itemIndices[] = {c->currentClothIndex, c->currentCarIndex,    c->currentHomeIndex,
                               c->currentFoodIndex,  c->currentFamilyIndex, c->currentCatIndex,
                               c->currentDogIndex,   c->currentParrotIndex};
    for (int type = 0; type < static_cast<int>(std::size(itemIndices)); ++type) {
        const auto itemType = static_cast<ItemType>(type);
        section[ItemTypeName(itemType)] =
            Slot(itemIndices[type], ItemsController::GetCurrentItemByType(itemType));
    }
    section["Work"] = Slot(c->currentWorkIndex, ItemsController::CurrentWork());
    section["WorkAdditional"] =
        Slot(c->currentWorkAdditionalIndex, ItemsController::CurrentWorkAdditional());
    section["Study1"] = Slot(c->currentStudyIndex1, ItemsController::CurrentStudy1());
    section["Study2"] = Slot(c->currentStudyIndex2, ItemsController::CurrentStudy2());
    section["workMaxPower"] = c->workMaxPower;
    return section;
}

Json ActiveDebaffs() {
    Json names = Json::array();
    if (!DebuffManager::HasInstance()) return names;
    // Passing true puts the potion and pet buffs in front, so the list holds reliefs as well as
    // debuffs.
    for (const Debaff* debaff : DebuffManager::Instance()->GetActiveDebaffs(true)) {
        names.push_back(debaff->nameKey);
    }
    return names;
}

Json EconomySection() {
    if (!ItemsController::HasInstance() || !Player::HasInstance()) return nullptr;
    const Player* player = Player::Instance();
    return Json{
        {"work_salary", ItemsController::CurrentWorkSalary()},
        {"work_additional_salary", ItemsController::CurrentWorkAdditionalSalary()},
        {"sum_salary", ItemsController::SumSalary()},
        {"max_sum_salary", ItemsController::MaxSumSalary()},
        {"bonus_money", ItemsController::BonusMoney()},
        {"bankruptcy_threshold", ItemsController::MonthBill()},
        {"month_charge", ItemsController::MonthCharge()},
        {"healthPerMonthK", player->healthPerMonthK},
        {"moodPerMonthK", player->moodPerMonthK},
        {"active_debaffs", ActiveDebaffs()},
    };
}

}  // namespace

void EconomyDump::Register() {
    platform::StateDump::AddSection("choices", &ChoicesSection);
    platform::StateDump::AddSection("economy", &EconomySection);
}
