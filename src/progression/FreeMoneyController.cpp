/*
 * Pays bonus money for a watched advertisement. Events make Check refresh the amount and the two
 * availability objects, a press asks for a Daily ad, and its completion pays value as it then
 * stands. A reward with n at 1 starts a rest, during which the main button does nothing.
 */
#include "progression/FreeMoneyController.h"

#include "advertising/AdsController.h"
#include "core/EventManager.h"
#include "core/F.h"
#include "core/Player.h"
#include "economy/ItemsController.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Text.h"
#include "shell/Settings.h"

void FreeMoneyController::OnEnable() {
    for (platform::EventSource<>* event :
         platform::EventSources<>{&EventManager::DayChanged, &EventManager::WorkChanged, &EventManager::AdAvailabilityChanged}) {
        KeepWhileEnabled(event->Connect(this, [this] { Check(); }));
    }
    KeepWhileEnabled(AdsController::AdCompleted.Connect(this, [this](AdType type) {
        if (type == AdType::Daily) AdComplete();
    }));
}

void FreeMoneyController::Start() {
    // With no works yet the amount is left alone, but the availability objects are still set.
    if (!ItemsController::Works.empty()) Check();
    ShowAvailable(!IsResting() && AdsController::isAdAvailable);
}

void FreeMoneyController::Check() {
    value = ItemsController::BonusMoney();
    if (platform::Text* text = MoneyRewardText.Get()) text->text = "+" + F::GetString(value);
    ShowAvailable(!IsResting() && AdsController::isAdAvailable);
}

void FreeMoneyController::ShowAvailable(bool available) {
    if (platform::GameObject* have = HaveAdGO.Get()) have->SetActive(available);
    if (platform::GameObject* none = NoAdGO.Get()) none->SetActive(!available);
}

void FreeMoneyController::ClickGet() {
    if (IsResting()) return;
    ++n;
    AdsController::ShowAd(AdType::Daily);
}

void FreeMoneyController::ClickAd() { AdsController::ShowAd(AdType::Daily); }

void FreeMoneyController::AdComplete() {
    Settings::SoundBack(nullptr, 1);
    Player::Money(Player::Money() + value);
    // ClickAd leaves n alone, so a reward through it with n at 0 starts no rest.
    if (n == 1) StartRoutine(RestC());
}

platform::Routine FreeMoneyController::RestC() {
    // Check can run on an event during the wait; this flag keeps the offer hidden then.
    isResting_ = true;
    ShowAvailable(false);
    co_await platform::WaitForSeconds{RestSeconds};
    isResting_ = false;
    n = 0;
    Check();
}
