/*
 * Copies an outcome variant field by field, its drawn symbols included.
 */
#include "minigames/SlotResult.h"

void SlotResult::CopyBy(const SlotResult& other) {
    name = other.name;
    slotResultType = other.slotResultType;
    is7 = other.is7;
    chance = other.chance;
    v = other.v;
}
