#pragma once

#include "advertising/AdType.h"
#include "economy/ItemType.h"

// What a pet unlocked by rewarded advertisements asks for: its advertisement,
// how many were watched and how many it needs.
struct PetAds {
    AdType ad = AdType::Cat;
    int watched = 0;
    int needed = 0;

    bool Done() const { return watched >= needed; }

    // The cat's, the dog's or the parrot's; the parrot's for any other kind,
    // which no advertisement unlocks.
    static PetAds Of(ItemType type);
};
