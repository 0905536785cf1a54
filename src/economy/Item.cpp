#include "economy/Item.h"

#include <stdexcept>

#include "advertising/AdsController.h"
#include "core/Player.h"
#include "economy/ItemsController.h"
#include "economy/Study.h"

namespace {

bool IsFirstStudyCompleted() {
    const auto& studies = ItemsController::Studies;
    return !studies.empty() && studies.front()->IsComplited();
}

// Whether enough advertisements were watched for a pet unlocked by them.
bool AreAdsWatched(ItemType type) {
    switch (type) {
        case ItemType::Cat: return AdsController::CatAds() >= AdsController::CatAdsMax;
        case ItemType::Dog: return AdsController::DogAds() >= AdsController::DogAdsMax;
        case ItemType::Parrot: return AdsController::ParrotAds() >= AdsController::ParrotAdsMax;
        default: return true;
    }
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
    if (ByAds) return AreAdsWatched(itemType);
    const int price = Cost() > 0 ? Cost() : costMonth;
    return Player::Money() >= price;
}

bool ItemGreater(const Item* a, const Item* b) {
    if (a == nullptr) return false;
    if (b == nullptr) return true;
    if (a->itemType != b->itemType) throw std::logic_error("ItemTypes are not the same!");
    return a->power > b->power;
}
