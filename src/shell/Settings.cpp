/*
 * Keeps the player's switches in step between the preference store, the live instance and the
 * audio players, and runs the settings panel and the music choice. OnEnable claims the instance,
 * loads the switches and starts the music. From then on work changes and a once-a-second routine
 * both lead to ApplyMusic, the one place that starts a track. Leaving for the menu lets go of the
 * save index, starts the scene change and closes the panel after the veil's fade-in.
 */
#include "shell/Settings.h"

#include "core/EventManager.h"
#include "core/TimeController.h"
#include "economy/ItemsController.h"
#include "persistence/SaveManager.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Toggle.h"
#include "services/debug/DebugConsoleInitalizer.h"
#include "shell/LocalizationController.h"
#include "shell/SceneChangeManager.h"
#include "tutorial/TutorController.h"

using platform::Prefs;

namespace {

constexpr double WatchdogSeconds = 1;

// With no active scene this is false for every name, so the panel takes its game form and the
// music falls back to the first track.
bool InScene(const char* name) {
    const platform::Scene* scene = platform::SceneManager::ActiveScene();
    return scene != nullptr && scene->Name() == name;
}

}  // namespace

Settings* Settings::Instance() { return _instance.Get(); }

// Only a stored 1 is on: a missing key reads as 1 through the default, and any other number is
// off.
bool Settings::StoredSwitch(const std::string& key) { return Prefs::GetInt(key, 1) == 1; }

void Settings::StoreSwitch(const std::string& key, bool on) { Prefs::SetInt(key, on ? 1 : 0); }

bool Settings::IsSoundOn() {
    Settings* self = Instance();
    return self != nullptr ? self->_isSoundOn : StoredSwitch(KEY_SOUND);
}

void Settings::IsSoundOn(bool on) {
    StoreSwitch(KEY_SOUND, on);
    if (Settings* self = Instance()) {
        self->_isSoundOn = on;
        self->soundAS.SetVolume(on ? 1 : 0);
    }
}

bool Settings::IsMusicOn() {
    Settings* self = Instance();
    return self != nullptr ? self->_isMusicOn : StoredSwitch(KEY_MUSIC);
}

void Settings::IsMusicOn(bool on) {
    StoreSwitch(KEY_MUSIC, on);
    if (Settings* self = Instance()) {
        self->_isMusicOn = on;
        // Off means volume 0, not a stopped track, so ApplyMusic never has to look at the switch.
        self->musicAS.SetVolume(on ? 1 : 0);
    }
}

bool Settings::IsNotificationOn() {
    Settings* self = Instance();
    return self != nullptr ? self->_isNotificationOn : StoredSwitch(KEY_NOTIFICATION);
}

void Settings::IsNotificationOn(bool on) {
    StoreSwitch(KEY_NOTIFICATION, on);
    if (Settings* self = Instance()) self->_isNotificationOn = on;
}

bool Settings::IsAnalyticsOn() {
    Settings* self = Instance();
    return self != nullptr ? self->_isAnalyticsOn : StoredSwitch(KEY_ANALYTICS);
}

void Settings::IsAnalyticsOn(bool on) {
    StoreSwitch(KEY_ANALYTICS, on);
    if (Settings* self = Instance()) self->_isAnalyticsOn = on;
    // Stands outside the instance check, so the service follows the switch even when no Settings
    // exists.
    platform::AnalyticsService::SetEnabled(on);
}

// Held in memory only, unlike the stored switches: without an instance it reads false and a value
// set is lost.
bool Settings::IsCheat() {
    Settings* self = Instance();
    return self != nullptr && self->isCheat;
}

void Settings::IsCheat(bool on) {
    if (Settings* self = Instance()) self->isCheat = on;
}

bool Settings::isActive() {
    Settings* self = Instance();
    return self != nullptr && self->SettingGO && self->SettingGO->ActiveSelf();
}

void Settings::OnEnable() {
    // A second Settings destroys its own object and returns before it touches _instance or starts
    // a routine, so the first one stays in charge.
    if (Settings* other = Instance(); other != nullptr && other != this) {
        platform::Destroy(&gameObject());
        return;
    }
    _instance = this;
    platform::SceneManager::DontDestroyOnLoad(&gameObject());
    // Sets both players' volumes before SetMusic below can start a track, so music that is
    // switched off does not start at another volume.
    LoadFromSave();
    SetActive(AntiClickGO, false);
    StartRoutine(MusicWatchdog());
    SetMusic();
    KeepWhileEnabled(EventManager::WorkChanged.Connect(this, [] { SetMusic(); }));
}

// The check on the instance matters for a duplicate that OnEnable destroyed: its end must not
// clear the save index of the running game.
void Settings::OnDestroy() {
    // The instance lives for the whole run: its end is the end of the run.
    if (Instance() == this) SaveManager::CurrentSaveIndex(-1);
}

// The stored switches are applied without the back click of a real tap, so
// the game does not start with a burst of clicks.
void Settings::LoadFromSave() {
    const bool music = StoredSwitch(KEY_MUSIC);
    const bool sound = StoredSwitch(KEY_SOUND);
    const bool notification = StoredSwitch(KEY_NOTIFICATION);
    const bool analytics = StoredSwitch(KEY_ANALYTICS);
    ApplySwitch(MusicToggle, music);
    ApplySwitch(SoundToggle, sound);
    ApplySwitch(NotificationToggle, notification);
    ApplySwitch(AnalyticsToggle, analytics);
    // The setters also write to the store, so a key that was missing holds an explicit 1
    // afterwards.
    IsMusicOn(music);
    IsSoundOn(sound);
    IsNotificationOn(notification);
    IsAnalyticsOn(analytics);
}

void Settings::OnClickMusic() {
    IsMusicOn(SwitchState(MusicToggle, _isMusicOn));
    SoundBack();
}

// The volume changes before the click, so turning sound off is silent.
void Settings::OnClickSound() {
    IsSoundOn(SwitchState(SoundToggle, _isSoundOn));
    SoundBack();
}

void Settings::OnClickNotification() {
    IsNotificationOn(SwitchState(NotificationToggle, _isNotificationOn));
    SoundBack();
}

void Settings::OnClickAnalytics() {
    IsAnalyticsOn(SwitchState(AnalyticsToggle, _isAnalyticsOn));
    SoundBack();
}

void Settings::ClickLanguage(Language language) {
    // Picking the language already in use only plays the click and does not set it again.
    if (language != LocalizationController::CurrentLanguage()) {
        LocalizationController::CurrentLanguage(language);
    }
    SoundBack();
}

// Sets the widget without its change notification, so the click handlers and their sound are not
// set off.
void Settings::ApplySwitch(const platform::Weak<platform::Toggle>& toggle, bool on) {
    if (toggle) toggle->SetIsOnWithoutNotify(on);
}

// When no toggle is set, the fallback is the current flag, so a click handler stores the value it
// already had.
bool Settings::SwitchState(const platform::Weak<platform::Toggle>& toggle, bool fallback) {
    return toggle ? toggle->isOn() : fallback;
}

void Settings::SetActive(const platform::Weak<platform::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Two separate questions are settled here: the active scene picks which layout shows, while
// calledFromMenu decides whether TimeController is told. The flag is kept so that HideSetting
// undoes only what this call did.
void Settings::ShowSetting(bool calledFromMenu) {
    const bool inMenu = InScene("Menu");
    SetActive(MenuTypeGO, inMenu);
    SetActive(GameTypeGO, !inMenu);
    // Clears a confirm card left open, so the panel does not come up with the erase question
    // showing.
    SetActive(ConfirmEraseGO, false);
    SetActive(SettingGO, true);
    _calledFromMenu = calledFromMenu;
    if (!calledFromMenu) TimeController::SetSettings(true);
}

void Settings::HideSetting() {
    SetActive(ConfirmEraseGO, false);
    SetActive(SettingGO, false);
    if (!_calledFromMenu) TimeController::SetSettings(false);
}

// The back key closes the panel only while it is shown, and not while the debug console or a
// tutorial is up.
void Settings::Update() {
    if (isActive() && platform::Input::BackKeyDown() && !DebugConsoleInitalizer::ConsoleShown() &&
        !TutorController::IsTutorialNow()) {
        HideSetting();
    }
}

void Settings::ClickMenu() {
    if (InScene("Menu")) {
        HideSetting();
        return;
    }
    ReloadMenu();
}

void Settings::ReloadMenu() {
    // One return at a time: a second request is dropped while the first still runs. AntiClickGO
    // stays active until that routine ends.
    if (returnRoutine.IsRunning()) return;
    SetActive(AntiClickGO, true);
    returnRoutine = StartRoutine(ReturnToMenuRoutine());
}

// The life is let go before the veil falls, so nothing of it is saved under
// its index once the player has left it.
platform::Routine Settings::ReturnToMenuRoutine() {
    SaveManager::CurrentSaveIndex(-1);
    SceneChangeManager::OpenMenuMain();
    // Waits out the veil's fade-in, so the panel is closed after it and not in plain view.
    // HideSetting also releases TimeController if the panel was opened from a game.
    co_await platform::WaitWhile{[] { return SceneChangeManager::IsBlindingNow(); }};
    HideSetting();
    SetActive(AntiClickGO, false);
}

void Settings::ClickFB() {
    SetActive(ConfirmEraseGO, true);
    SoundBack();
}

void Settings::ClickFBCancel() {
    SetActive(ConfirmEraseGO, false);
    SoundBack();
}

// Every life and every setting goes; the switches and the language fall back
// to their defaults, as on a first start.
void Settings::ClickFBConfirm() {
    SetActive(ConfirmEraseGO, false);
    // The erase must come before LoadFromSave, which then finds no keys and takes the defaults;
    // the other way round the old switches would stay in force until the next load.
    Prefs::DeleteAll();
    LoadFromSave();
    LocalizationController::CurrentLanguage(LocalizationController::StoredLanguage());
    SoundBack();
    ReloadMenu();
}

// In a game the bounds give the first track up to power 16, the second from 17 to 29 and the third
// from 30. Outside the "Game" scene, or before an ItemsController exists, it is the first. The
// result refers to a member and may be null, which ApplyMusic checks.
const Settings::Clip& Settings::WantedMusic() const {
    if (!InScene("Game") || !ItemsController::HasInstance()) return music1;
    const int power = ItemsController::Instance()->workMaxPower;
    if (power <= Music1MaxPower) return music1;
    return power < Music3MinPower ? music2 : music3;
}

void Settings::SetMusic() {
    if (Settings* self = Instance()) self->ApplyMusic();
}

// The same track is left playing; a track that ended (or never started) is
// started again, unless an advertisement holds it paused. A track not made
// yet is not waited for: the one playing goes on and the watchdog starts
// the new one once it is ready.
void Settings::ApplyMusic() {
    const Clip& wanted = WantedMusic();
    // IsReady is asked before Get, so a track still being made does not hold up the caller.
    if (!wanted || !wanted->IsReady()) return;
    const auto& track = wanted->Get();
    if (musicAS.Clip() != track) {
        musicAS.Stop();
        musicAS.Play(track);
    } else if (!musicAS.IsPlaying() && !musicAS.IsPaused()) {
        musicAS.Play(track);
    }
}

platform::Routine Settings::MusicWatchdog() {
    while (true) {
        // Counts real time, so the check goes on while game time is stopped.
        co_await platform::WaitForSecondsRealtime{WatchdogSeconds};
        // ApplyMusic looks at the pause only when the track is unchanged; this check also keeps
        // the watchdog from switching tracks during a pause.
        if (!musicAS.IsPaused()) ApplyMusic();
    }
}

void Settings::SetMusicPause(bool pause) {
    if (Settings* self = Instance()) self->musicAS.SetPaused(pause);
}

// A sound not made yet is made at once: it is short, and wanted now.
void Settings::PlayClip(const Clip& clip, float volume) {
    // A null clip is passed over here, so the named sounds below can hand over their members
    // unchecked.
    if (Settings* self = Instance(); self != nullptr && clip) {
        self->soundAS.PlayOneShot(clip->Get(), volume);
    }
}

void Settings::SoundBack(const Clip& clip, float volume) {
    if (Settings* self = Instance()) PlayClip(clip ? clip : self->clipBack, volume);
}

void Settings::MoneySpendSound() {
    if (Settings* self = Instance()) PlayClip(self->MoneySpendClip, 1);
}

void Settings::ChipSound() {
    if (Settings* self = Instance()) PlayClip(self->ChipClip, 1);
}

void Settings::ApplauseSound() {
    if (Settings* self = Instance()) PlayClip(self->ApplauseClip, 1);
}

void Settings::GoodSound(float volume) {
    if (Settings* self = Instance()) PlayClip(self->GoodClip, volume);
}

void Settings::BadSound() {
    if (Settings* self = Instance()) PlayClip(self->BadClip, 1);
}

void Settings::OpenPointSound() {
    if (Settings* self = Instance()) PlayClip(self->OpenPointClip, 1);
}

float Settings::RouletteRotateSound() {
    Settings* self = Instance();
    // An unset clip also gives 0, since the length below is read through it.
    if (self == nullptr || !self->RouletteRotateClip) return 0;
    PlayClip(self->RouletteRotateClip, RouletteVolume);
    return static_cast<float>(self->RouletteRotateClip->Get()->Length());
}

void Settings::RouletteStopSound() {
    if (Settings* self = Instance()) PlayClip(self->RouletteStopClip, RouletteVolume);
}

void Settings::PlayParrot() {
    Settings* self = Instance();
    // An empty list has no valid index to draw, so it returns before the random pick.
    if (self == nullptr || self->ParrotClips.empty()) return;
    const int count = static_cast<int>(self->ParrotClips.size());
    // The index must stay below count: with three clips, 0 to 2. This relies on Range leaving out
    // its upper bound.
    PlayClip(self->ParrotClips[static_cast<std::size_t>(platform::Random::Range(0, count))], 1);
}

void Settings::PlayLucky(LuckyType luckyType) {
    Settings* self = Instance();
    if (self == nullptr) return;
    // There is no default case, so a value outside these four plays nothing.
    switch (luckyType) {
        case LuckyType::No: PlayClip(self->clipNoReward, 1); break;
        case LuckyType::Small: PlayClip(self->clipSmallReward, 1); break;
        case LuckyType::Medium: PlayClip(self->clipMediumReward, 1); break;
        case LuckyType::Big: PlayClip(self->clipBigReward, 1); break;
    }
}
