/*
 * Picks the effect of a quick action from its levels by the best main work power this life
 * reached.
 */
#include "economy/Quick.h"

#include <cmath>

#include "economy/ItemsController.h"

float Quick::GetEffectValue() const { return EffectAt(ItemsController::Instance()->workMaxPower); }

float Quick::EffectAt(int workMaxPower) const {
    if (effectLevels.empty()) return 0;
    const EffectLevel* chosen = &effectLevels.back();
    for (auto it = effectLevels.rbegin(); it != effectLevels.rend(); ++it) {
        if (it->workPower <= workMaxPower) {
            chosen = &*it;
            break;
        }
    }
    // Cuts down to two decimals: 1.239 becomes 1.23.
    return std::floor(chosen->effect * 100) / 100;
}
