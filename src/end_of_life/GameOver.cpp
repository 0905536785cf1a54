#include "end_of_life/GameOver.h"

#include "core/TimeController.h"
#include "persistence/SaveManager.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "shell/LocalizatedText.h"

namespace {

// The death notices come in three wordings, one drawn for each death.
constexpr int DeathSubtypes = 3;

void SetShown(const platform::Weak<platform::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void GameOver::ShowWarning(Stat stat) {
    GameOver* self = Instance();
    if (LocalizatedText* label = self->WarningLocalText.Get()) {
        if (stat == Stat::Health) label->SetText("Health25", LocalizeType::Common);
        if (stat == Stat::Mood) label->SetText("Mood25", LocalizeType::Common);
    }
    SetShown(self->WarningGO, true);
}

void GameOver::OnBankrupt() { SetShown(Instance()->BankruptGO, true); }

void GameOver::Die(DeathType type) {
    GameOver* self = Instance();
    if (self->deathType != DeathType::NotDead) return;
    self->deathType = type;
    TimeController::SetGameOver(true);
    SaveManager::SaveDeathType(type);
    SaveManager::SaveDeathSubtype(platform::Random::Range(1, DeathSubtypes + 1));
}

DeathType GameOver::LastDeath() {
    return HasInstance() ? Instance()->deathType : DeathType::NotDead;
}

void GameOver::ClickWarningOk() { SetShown(WarningGO, false); }

void GameOver::ClickBankruptOk() { SetShown(BankruptGO, false); }
