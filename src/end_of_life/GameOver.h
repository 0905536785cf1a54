#pragma once

#include "core/Singleton.h"
#include "economy/Stat.h"
#include "persistence/DeathType.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Object.h"

namespace platform {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace platform
class HealthMoodSwitcher;
class LocalizatedText;

// Ends a life and tells the player when it is in danger: the low-stat warning,
// the bankruptcy notice, the death screens and the revival. The lose checks
// reach it class-wide from the places where the stats and the age change.
class GameOver : public Singleton<GameOver> {
public:
    // Health and mood a revival adds: a little after the ads, all of it for premium.
    static constexpr int RevivalStatByAd = 30;
    static constexpr int RevivalStatPremium = 100;
    // The revival money, in bonus amounts.
    static constexpr int RevivalBonusesByAd = 2;
    static constexpr int RevivalBonusesPremium = 5;

    // Warns that health or mood fell below a quarter; the clock keeps running.
    static void ShowWarning(Stat stat);
    // The month's bills took everything: says so and waits for the player's OK.
    static void OnBankrupt();
    // Ends the life: stops the clock, records how it ended and runs the death
    // screens. Ignored while a death is already being shown.
    static void Die(DeathType type);
    // How the life in this scene ended; NotDead while it goes on.
    static DeathType LastDeath();
    // Shows the revival ads watched so far; the last one needed revives.
    static void UpdateAdsCount();
    static int GetRevivalMoney(bool byAd);

    void ClickWarningOk();
    void ClickBankruptOk();
    // The first death notice's button.
    void ClickReady();
    // Asks for one more revival advertisement.
    void ClickAd();
    void ClickRevivalPremium();
    // Brings the life back and lets the clock run again.
    void Revival(bool byAd);
    // What coming back gives: stats, money and the best things ever owned.
    void RevivalEffect(bool byAd);
    // Gives the life up (it goes to the archive) and opens the menu.
    void ClickGoMenu();
    // Gives the life up and opens the menu to read its epitaph.
    void ClickOpenEpitaph();
    // Opens the menu and keeps the life revivable for later.
    void ClickGoMenuSafe();
    // Debug: jumps past the maximum age, so the next clock refresh ends the life.
    void TestDieAge();

    bool IsReady() const { return isReady; }

    platform::Weak<platform::GameObject> WarningGO;
    platform::Weak<LocalizatedText> WarningLocalText;
    platform::Weak<platform::GameObject> BankruptGO;
    platform::Weak<platform::GameObject> PreDeathGO;
    platform::Weak<LocalizatedText> PreDeathText;
    platform::Weak<platform::GameObject> FieldGO;
    platform::Weak<platform::GameObject> FieldDieAgeGO;
    platform::Weak<platform::Image> HeadImage;
    platform::Weak<platform::Slider> AdSlider;
    platform::Weak<platform::Text> AdSliderText;
    platform::Weak<platform::Text> RevivalMoneyAd;
    platform::Weak<platform::Text> RevivalMoneyPremium;
    platform::Weak<platform::GameObject> ContentRT;
    platform::Weak<HealthMoodSwitcher> healthMoodSwitcher;

protected:
    void OnEnable() override;

private:
    platform::Routine GameOverC();
    // Shows the first death notice; false when the scene has none.
    bool ShowPreDeath(Stat stat);
    void ShowDieAge();
    void ShowField();
    bool IsDeathRevivable() const;

    DeathType deathType = DeathType::NotDead;
    bool isReady = false;
};
