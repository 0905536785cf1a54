#include "economy/Item.h"

#include <stdexcept>

#include "advertising/PetAds.h"
#include "core/Player.h"
#include "economy/ItemsController.h"
#include "economy/Study.h"

namespace {

bool IsFirstStudyCompleted() {
    const auto& studies = ItemsController::Studies;
    return !studies.empty() && studies.front()->IsComplited();
}

}  // namespace

std::string Item::CommonKey() const {
    return ItemTypeName(itemType) + (isPremium ? "Premium" : "") + key;
}

std::string Item::textGetKey() const {
    return hasSpecialGetKey ? specialGetKey : "TextGet" + CommonKey();
}

bool Item::IsAvailableToBuy() const {
    if (isPremium) return true;
    if (itemType == ItemType::Car && !IsFirstStudyCompleted()) return false;
    // Only pets are unlocked by advertisements.
    if (ByAds) return !IsPet(itemType) || PetAds::Of(itemType).Done();
    const int price = Cost() > 0 ? Cost() : costMonth;
    return Player::Money() >= price;
}

bool ItemGreater(const Item* a, const Item* b) {
    if (a == nullptr) return false;
    if (b == nullptr) return true;
    if (a->itemType != b->itemType) throw std::logic_error("ItemTypes are not the same!");
    return a->power > b->power;
}
