#pragma once

#include <memory>
#include <string>
#include <vector>

#include "minigames/LuckyType.h"
#include "platform/audio/LazyClip.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"
#include "shell/Language.h"

namespace platform {
class Toggle;
}  // namespace platform

// The one component that lives for the whole run: the settings panel, the
// music and sound players, the choice of the music track and every named
// sound of the game. The class-wide operations do nothing while no Settings
// exists, so any part of the game may call them.
class Settings : public platform::Component {
public:
    using Clip = std::shared_ptr<platform::LazyClip>;

    static inline const std::string KEY_SOUND = "IsSoundOn";
    static inline const std::string KEY_MUSIC = "IsMusicOn";
    static inline const std::string KEY_NOTIFICATION = "IsNotificationOn";
    static inline const std::string KEY_ANALYTICS = "IsAnalyticsOn";

    // Work power up to which the career plays the first track, and from
    // which it plays the third.
    static constexpr int Music1MaxPower = 16;
    static constexpr int Music3MinPower = 30;
    static constexpr float RouletteVolume = 0.7f;

    // The live instance, or null.
    static Settings* Instance();

    // Without an instance the getters read the store (missing counts as on)
    // and the setters write it.
    static bool IsSoundOn();
    static void IsSoundOn(bool on);
    static bool IsMusicOn();
    static void IsMusicOn(bool on);
    static bool IsNotificationOn();
    static void IsNotificationOn(bool on);
    // Off: no analytics report is written or sent.
    static bool IsAnalyticsOn();
    static void IsAnalyticsOn(bool on);
    static bool IsCheat();
    static void IsCheat(bool on);
    // Whether the panel is shown.
    static bool isActive();

    void LoadFromSave();
    // The switches' handlers: take the switch's state, then the back sound.
    void OnClickMusic();
    void OnClickSound();
    void OnClickNotification();
    void OnClickAnalytics();
    // The language buttons; the choice is kept under "Localization".
    void ClickLanguage(Language language);

    void ShowSetting(bool calledFromMenu);
    void HideSetting();
    void ClickBack() { HideSetting(); }
    // In the menu it closes the panel; in a life it leaves for the menu.
    void ClickMenu();
    void ReloadMenu();
    // Erasing the whole store asks first: ClickFB shows the confirm card,
    // ClickFBConfirm erases and reopens the menu, ClickFBCancel closes the card.
    void ClickFB();
    void ClickFBConfirm();
    void ClickFBCancel();

    static void SetMusic();
    static void SetMusicPause(bool pause);

    static void PlayClip(const Clip& clip, float volume);
    // The given clip, or the back click when none is given.
    static void SoundBack(const Clip& clip = nullptr, float volume = 1);
    static void MoneySpendSound();
    static void ChipSound();
    static void ApplauseSound();
    static void GoodSound(float volume);
    static void BadSound();
    static void OpenPointSound();
    // Returns the clip's length in seconds (0 without an instance).
    static float RouletteRotateSound();
    static void RouletteStopSound();
    static void PlayParrot();
    static void PlayLucky(LuckyType luckyType);

    bool _calledFromMenu = false;

    platform::Weak<platform::GameObject> SettingGO;
    platform::Weak<platform::GameObject> AntiClickGO;
    platform::Weak<platform::GameObject> MenuTypeGO;
    platform::Weak<platform::GameObject> GameTypeGO;
    platform::Weak<platform::GameObject> ConfirmEraseGO;
    platform::Weak<platform::Toggle> SoundToggle;
    platform::Weak<platform::Toggle> MusicToggle;
    platform::Weak<platform::Toggle> NotificationToggle;
    platform::Weak<platform::Toggle> AnalyticsToggle;

    platform::MusicPlayer musicAS;
    platform::SoundPlayer soundAS;

    Clip music1, music2, music3;
    Clip clipBack;
    Clip clipNoReward, clipSmallReward, clipMediumReward, clipBigReward;
    Clip MoneySpendClip, ChipClip, ApplauseClip, BadClip, GoodClip, OpenPointClip;
    Clip RouletteRotateClip, RouletteStopClip;
    std::vector<Clip> ParrotClips;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    static bool StoredSwitch(const std::string& key);
    static void StoreSwitch(const std::string& key, bool on);
    static void ApplySwitch(const platform::Weak<platform::Toggle>& toggle, bool on);
    static bool SwitchState(const platform::Weak<platform::Toggle>& toggle, bool fallback);
    static void SetActive(const platform::Weak<platform::GameObject>& object, bool active);
    const Clip& WantedMusic() const;
    void ApplyMusic();
    platform::Routine MusicWatchdog();
    platform::Routine ReturnToMenuRoutine();

    static inline platform::Weak<Settings> _instance;

    bool _isSoundOn = true;
    bool _isMusicOn = true;
    bool _isNotificationOn = true;
    bool _isAnalyticsOn = true;
    bool isCheat = false;
    platform::RoutineHandle returnRoutine;
};
