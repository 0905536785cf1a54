/*
 * Ties the hub's events to those of the items, player, time and ads classes each time the manager
 * is enabled. Every line hands Relay a source and the hub event that repeats it. An event added to
 * the hub stays silent until it gets its own line here.
 */
#include "core/EventManager.h"

#include "advertising/AdsController.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "economy/ItemsController.h"

void EventManager::OnEnable() {
    Relay(ItemsController::ClothChanged, ClothChanged);
    Relay(ItemsController::CarChanged, CarChanged);
    Relay(ItemsController::HomeChanged, HomeChanged);
    Relay(ItemsController::FoodChanged, FoodChanged);
    Relay(ItemsController::FamilyChanged, FamilyChanged);
    Relay(ItemsController::CatChanged, CatChanged);
    Relay(ItemsController::DogChanged, DogChanged);
    Relay(ItemsController::ParrotChanged, ParrotChanged);
    Relay(ItemsController::WorkChanged, WorkChanged);
    Relay(ItemsController::StudyChanged, StudyChanged);
    // The hub's name differs from the source's here, as a bare Initiated would not tell whose it
    // is.
    Relay(ItemsController::Initiated, ItemsControllerInitiated);

    Relay(Player::MoneyChanged, MoneyChanged);
    Relay(Player::HealthChanged, HealthChanged);
    Relay(Player::MoodChanged, MoodChanged);
    Relay(Player::HeadChanged, HeadChanged);
    Relay(Player::LifePotionStatusChanged, LifePotionStatusChanged);
    Relay(Player::WorkTimeStatusChanged, WorkTimeStatusChanged);

    Relay(TimeController::TimeChanged, TimeChanged);
    Relay(TimeController::DayChanged, DayChanged);
    Relay(TimeController::MonthChanged, MonthChanged);

    Relay(AdsController::AdAvailabilityChanged, AdAvailabilityChanged);
    // This event and AdFailed carry an AdType, which Relay passes on unchanged.
    Relay(AdsController::AdCompleted, AdCompleted);
    Relay(AdsController::AdFailed, AdFailed);
}
