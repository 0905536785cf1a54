/*
 * Lets the player speak on a day change, if no bubble is up, the cooldown has run out and
 * mainVisualFeature is not active. Speech shows a random line from the list that Keys picks, and
 * it stays until CloseSpeech hides it and draws the next cooldown. lastSpeechDay and cooldown link
 * one speech to the next.
 */
#include "phone/PlayerSpeechController.h"

#include "core/EventManager.h"
#include "core/Player.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Text.h"
#include "shell/LocalizationController.h"
#include "ui/MainVisualFeature.h"

void PlayerSpeechController::Awake() { instance_ = this; }

void PlayerSpeechController::OnEnable() {
    KeepWhileEnabled(EventManager::DayChanged.Connect(this, [this] { CheckSpeech(); }));
}

bool PlayerSpeechController::IsShown() const { return SpeechGO && SpeechGO->ActiveSelf(); }

std::string PlayerSpeechController::ShownText() const { return SpeechText ? SpeechText->text : ""; }

void PlayerSpeechController::CheckSpeech() {
    if (IsShown()) return;
    const bool focused = mainVisualFeature && mainVisualFeature->isActive;
    // The comparison is strict: with whole dates, a last day of the 10th and a cooldown of 2, the
    // first possible day is the 13th.
    if (Player::DateCurrent() > lastSpeechDay.AddDays(cooldown) && !focused) Speech();
}

const std::vector<std::string>& PlayerSpeechController::Keys() const {
    // A tie goes to mood. Health 40 and mood 60 give 40, which picks keysHealth25.
    const bool byHealth = Player::Health() < Player::Mood();
    const float value = byHealth ? Player::Health() : Player::Mood();
    if (value >= 80) return byHealth ? keysHealth80 : keysMood80;
    if (value >= 50) return byHealth ? keysHealth50 : keysMood50;
    if (value >= 25) return byHealth ? keysHealth25 : keysMood25;
    return byHealth ? keysHealth00 : keysMood00;
}

void PlayerSpeechController::Speech() {
    // Set before the empty check, so a turn without keys also restarts the wait.
    lastSpeechDay = Player::DateCurrent();
    const std::vector<std::string>& keys = Keys();
    if (keys.empty()) return;
    currentKey = keys[platform::Random::Range(0, static_cast<int>(keys.size()))];
    if (SpeechText) SpeechText->text = LocalizationController::GetText(currentKey);
    if (SpeechGO) SpeechGO->SetActive(true);
}

void PlayerSpeechController::CloseSpeech() {
    if (SpeechGO) SpeechGO->SetActive(false);
    lastSpeechDay = Player::DateCurrent();
    cooldown = platform::Random::Range(cooldownMin, cooldownMax);
}
