/*
 * Puts the game's static state back to its starting values, so that a new start in the same
 * process inherits nothing from the one before. Register hands Run to the platform's reset list,
 * and Run unloads data, resets controllers and buffers, and empties the static events.
 */
#include "scenes/GameReset.h"

#include "advertising/AdsController.h"
#include "advertising/AppovinController.h"
#include "analytics/Analytics.h"
#include "analytics/FacebookController.h"
#include "core/EventManager.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "economy/Catalogue.h"
#include "economy/DebuffManager.h"
#include "economy/ItemsController.h"
#include "end_of_life/WinChecker.h"
#include "minigames/Roulette.h"
#include "minigames/SlotController.h"
#include "persistence/SaveManager.h"
#include "platform/app/StateReset.h"
#include "progression/DailyData.h"
#include "progression/GoalCatalogue.h"
#include "screen/StudyFormLittle.h"
#include "services/debug/DebugAccess.h"
#include "services/promo/PromoConfig.h"
#include "services/promo/PromoController.h"
#include "services/push/CloudMessaging.h"
#include "services/push/PushNotifications.h"
#include "services/push/PushNotificationsCreator.h"
#include "shell/LocalizationController.h"
#include "tutorial/TutorBook.h"
#include "tutorial/TutorController.h"

namespace {

// Takes the events by reference, since a copy would leave the real listeners attached, and the
// comma fold clears them from left to right whatever their types.
template <class... Events>
void ClearAll(Events&... events) {
    (events.Clear(), ...);
}

// The list is written out by hand: a new static event must be added here, or its listeners survive
// the reset and may point at destroyed objects. Events of the same name in different classes are
// separate and need clearing separately.
void ClearEvents() {
    using I = ItemsController;
    ClearAll(I::ClothChanged, I::CarChanged, I::HomeChanged, I::FoodChanged, I::FamilyChanged, I::CatChanged,
             I::DogChanged, I::ParrotChanged, I::WorkChanged, I::StudyChanged, I::Initiated);
    using E = EventManager;
    ClearAll(E::ClothChanged, E::CarChanged, E::HomeChanged, E::FoodChanged, E::FamilyChanged, E::CatChanged,
             E::DogChanged, E::ParrotChanged, E::WorkChanged, E::StudyChanged, E::ItemsControllerInitiated,
             E::MoneyChanged, E::HealthChanged, E::MoodChanged, E::HeadChanged, E::LifePotionStatusChanged,
             E::WorkTimeStatusChanged, E::TimeChanged, E::DayChanged, E::MonthChanged, E::AdAvailabilityChanged,
             E::AdCompleted, E::AdFailed);
    ClearAll(Player::MoneyChanged, Player::HealthChanged, Player::MoodChanged, Player::HeadChanged,
             Player::LifePotionStatusChanged, Player::WorkTimeStatusChanged);
    ClearAll(TimeController::TimeChanged, TimeController::DayChanged, TimeController::MonthChanged);
    ClearAll(AdsController::AdAvailabilityChanged, AdsController::AdCompleted, AdsController::AdFailed);
}

}  // namespace

void GameReset::Register() { platform::StateReset::Add("game", &GameReset::Run); }

void GameReset::Run() {
    // The parsed catalogue stays cached (the same files for the whole run),
    // but nothing is installed until a scene or a test installs it.
    static const Catalogue none;
    // The empty catalogue is static so that it still exists after Run returns, should the
    // controller keep a reference to it.
    ItemsController::UseCatalogue(none);
    // Debuffs, goals, daily data and the tutor book are dropped here and must be loaded again, as
    // GameData::LoadAll does, before they are used.
    DebuffManager::UnloadDebuffs();
    GoalCatalogue::Unload();
    DailyData::Unload();
    TutorBook::Unload();
    TutorController::ResetClassState();
    SaveManager::CurrentSaveIndex(-1);
    WinChecker::needOpenSaveIndexAfterLoad = -1;
    AdsController::isAdAvailable = true;
    AdsController::adTypeBuffer = AdType::None;
    // Cleared with the ad type above, so that no pointer to a study from before the reset is left
    // behind.
    AdsController::studyBuffer = nullptr;
    AppovinController::Reset();
    Kestrune::Analytics::Reset();
    FacebookController::Reset();
    StudyFormLittle::needDisableOnComplite = false;
    Player::PlayerName.clear();
    LocalizationController::Reset();
    SlotController::ResetClassState();
    Roulette::ResetClassState();
    DebugAccess::Reset();
    ClearEvents();
    PushNotifications::ResetClassState();
    PushNotificationsCreator::Reset();
    CloudMessaging::Reset();
    PromoController::ResetClassState();
    PromoConfig::Reset();
}
