/*
 * Takes a snapshot of one pet's advertisement progress: the counts are copied as plain numbers, so
 * a PetAds kept across another video goes stale.
 */
#include "advertising/PetAds.h"

#include "advertising/AdsController.h"

PetAds PetAds::Of(ItemType type) {
    switch (type) {
        case ItemType::Cat: return {AdType::Cat, AdsController::CatAds(), AdsController::CatAdsMax};
        case ItemType::Dog: return {AdType::Dog, AdsController::DogAds(), AdsController::DogAdsMax};
        default: return {AdType::Parrot, AdsController::ParrotAds(), AdsController::ParrotAdsMax};
    }
}
