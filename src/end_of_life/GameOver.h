#pragma once

#include "core/Singleton.h"
#include "economy/Stat.h"
#include "persistence/DeathType.h"
#include "platform/scene/Object.h"

namespace platform {
class GameObject;
}
class LocalizatedText;

// Ends a life and tells the player when it is in danger: the low-stat warning,
// the bankruptcy notice and the death itself. The lose checks reach it
// class-wide from the places where the stats and the age change.
class GameOver : public Singleton<GameOver> {
public:
    // Warns that health or mood fell below a quarter; the clock keeps running.
    static void ShowWarning(Stat stat);
    // The month's bills took everything: says so and waits for the player's OK.
    static void OnBankrupt();
    // Ends the life: stops the clock for good and records how it ended. A life
    // that has already ended ignores further calls.
    static void Die(DeathType type);
    // How the life in this scene ended; NotDead while it goes on.
    static DeathType LastDeath();

    void ClickWarningOk();
    void ClickBankruptOk();

    platform::Weak<platform::GameObject> WarningGO;
    platform::Weak<LocalizatedText> WarningLocalText;
    platform::Weak<platform::GameObject> BankruptGO;

private:
    DeathType deathType = DeathType::NotDead;
};
