/*
 * Describes the two casino games as JSON for the state dump. Register hands over one function per
 * game, and each looks up the live instance when it is called, so nothing is cached here. Bonus
 * spins and totals are read from class-wide values, the rest from the instance.
 */
#include "minigames/CasinoDump.h"

#include "minigames/Chip.h"
#include "minigames/Roulette.h"
#include "minigames/RouletteCell.h"
#include "minigames/SlotController.h"
#include "platform/app/StateDump.h"
#include "platform/scene/GameObject.h"

using Json = nlohmann::ordered_json;

namespace {

// A negative value stands for no result yet and becomes null; 0 stays a number, because a lost
// spin pays 0.
Json Last(int value) { return value < 0 ? Json(nullptr) : Json(value); }

Json SlotSection() {
    if (!SlotController::HasInstance()) return nullptr;
    const SlotController& slot = *SlotController::Instance();
    // A running spin counts as drawn, so during the first one the outcome is filled while the last
    // payout can still be null.
    const bool drawn = slot.lastPayout >= 0 || slot.isSlotActive;
    Json outcome = nullptr;
    if (drawn) {
        outcome = Json{{"name", slot.Result.name},
                       {"type", slot.Result.slotResultType},
                       {"is7", slot.Result.is7},
                       {"symbols", slot.Result.v}};
    }
    return Json{
        {"open", slot.isActive()},
        {"help", slot.isActive2()},
        {"available", slot.IsSlotAvailable()},
        {"stake", slot.bet},
        {"bonus_spins", SlotController::SlotBonusValue()},
        {"total_won", SlotController::SlotSumValue()},
        {"spinning", slot.isSlotActive},
        {"outcome", outcome},
        {"last_payout", Last(slot.lastPayout)},
        {"shown", slot.ShownSymbols()},
        {"coins", slot.CoinCount()},
    };
}

Json RouletteSection() {
    if (!Roulette::HasInstance()) return nullptr;
    const Roulette& roulette = *Roulette::Instance();
    // Chip and cell are weak references, so one that is unchosen or already destroyed is reported
    // as null.
    const Chip* chip = roulette.currentChip.Get();
    const RouletteCell* cell = roulette.currentCell.Get();
    return Json{
        {"open", roulette.isActive()},
        {"available", roulette.IsRouletteAvailable()},
        {"chip", chip ? Json(chip->gameObject().Name()) : Json(nullptr)},
        {"stake", roulette.bet},
        {"cell", cell ? Json(cell->gameObject().Name()) : Json(nullptr)},
        {"bonus_spins", Roulette::RouletteBonusValue()},
        {"total_won", Roulette::RouletteSumValue()},
        {"spinning", roulette.isRouletting},
        {"last_number", Last(roulette.lastNumber)},
        {"last_payout", Last(roulette.lastPayout)},
    };
}

}  // namespace

void CasinoDump::Register() {
    platform::StateDump::AddSection("slot", &SlotSection);
    platform::StateDump::AddSection("roulette", &RouletteSection);
}
