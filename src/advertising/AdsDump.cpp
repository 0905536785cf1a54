/*
 * Adds the "ads" section to the state dump through a callback that reads only static members, so
 * it needs no instance of either advertising controller.
 */
#include "advertising/AdsDump.h"

#include "advertising/AdsController.h"
#include "advertising/AppovinController.h"
#include "persistence/SaveManager.h"
#include "platform/app/StateDump.h"

using Json = nlohmann::ordered_json;

namespace {

Json Counters() {
    // The counters belong to a save; a negative index means none is chosen, so they are not read.
    if (SaveManager::CurrentSaveIndex() < 0) return nullptr;
    return Json{
        {"cat", AdsController::CatAds()},
        {"dog", AdsController::DogAds()},
        {"parrot", AdsController::ParrotAds()},
        {"resuscitation", AdsController::ResuscitationAds()},
        {"total", SaveManager::LoadAdsTotalCount()},
    };
}

// OnAdCompleted does not clear adTypeBuffer, so "pending" can still name a request already
// rewarded.
Json AdsSection() {
    return Json{
        {"available", AdsController::isAdAvailable},
        {"pending", AdTypeName(AdsController::adTypeBuffer)},
        {"counters", Counters()},
        {"reward_received_times", AppovinController::RewardReceivedTimes()},
    };
}

}  // namespace

void AdsDump::Register() { platform::StateDump::AddSection("ads", &AdsSection); }
