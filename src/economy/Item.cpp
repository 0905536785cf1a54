/*
 * Builds an item's text keys from type, premium mark and key, and ranks items by power.
 */
#include "economy/Item.h"

#include <stdexcept>

std::string Item::CommonKey() const {
    // A premium car with key "03" gives "CarPremium03".
    return ItemTypeName(itemType) + (isPremium ? "Premium" : "") + key;
}

std::string Item::textGetKey() const {
    return hasSpecialGetKey ? specialGetKey : "TextGet" + CommonKey();
}

bool ItemGreater(const Item* a, const Item* b) {
    // Two absent items are not greater either way, which keeps the order strict.
    if (a == nullptr) return false;
    if (b == nullptr) return true;
    if (a->itemType != b->itemType) throw std::logic_error("ItemTypes are not the same!");
    return a->power > b->power;
}
