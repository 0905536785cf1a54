#include "advertising/AdsController.h"

#include "persistence/SaveManager.h"

int AdsController::CatAds() { return SaveManager::LoadAdsCount(AdType::Cat); }

void AdsController::CatAds(int count) { SaveManager::SaveAdsCount(AdType::Cat, count); }

int AdsController::DogAds() { return SaveManager::LoadAdsCount(AdType::Dog); }

void AdsController::DogAds(int count) { SaveManager::SaveAdsCount(AdType::Dog, count); }

int AdsController::ParrotAds() { return SaveManager::LoadAdsCount(AdType::Parrot); }

void AdsController::ParrotAds(int count) { SaveManager::SaveAdsCount(AdType::Parrot, count); }

int AdsController::ResuscitationAds() { return SaveManager::LoadAdsCount(AdType::Resuscitation); }

void AdsController::ResuscitationAds(int count) {
    SaveManager::SaveAdsCount(AdType::Resuscitation, count);
}
