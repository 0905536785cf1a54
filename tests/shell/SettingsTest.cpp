// The run-long Settings: the stored switches, the named sounds, the music by
// career, the panel's stop of the clock, the back key and the way out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/EventManager.h"
#include "economy/ItemsController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/input/Input.h"
#include "platform/random/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Toggle.h"
#include "shell/LocalizationController.h"
#include "shell/SceneChangeManager.h"
#include "shell/Settings.h"
#include "support/LifeFixture.h"
#include "platform/events/OwnedEvent.h"

namespace {

using platform::GameObject;
using platform::NullAudioBackend;
using platform::Prefs;
using platform::SceneManager;
using platform::Toggle;
using testsupport::FrameStepper;

constexpr int ClipSamples = 4410;  // a tenth of a second

// The samples are all the same value, since the tests look at a clip's name and length and not at
// how it sounds.
platform::AudioClip Samples(const std::string& name) {
    return {name, std::vector<float>(ClipSamples, 0.25f), 44100};
}

// Made already, as after the warm-up.
Settings::Clip Named(const std::string& name) {
    // The name is captured by value because the clip keeps its maker after this function has
    // returned.
    auto clip = std::make_shared<platform::LazyClip>([name] { return Samples(name); });
    clip->Get();
    return clip;
}

// A Settings put together by hand, as its scene builder would, with clips
// named after their roles so the backend's record tells them apart.
class SettingsTest : public testsupport::LifeFixture {
protected:
    void SetUp() override {
        LifeFixture::SetUp();
        auto backend = std::make_unique<NullAudioBackend>();
        // AudioSystem takes ownership just below, so this plain pointer is the fixture's way to
        // the play record. It is good only until Shutdown in TearDown.
        backend_ = backend.get();
        platform::AudioSystem::UseBackend(std::move(backend));
    }
    void TearDown() override {
        LifeFixture::TearDown();
        platform::AudioSystem::Shutdown();
        platform::Input::Reset();
        LocalizationController::CurrentLanguage(Language::en);
        Prefs::Use(nullptr);
    }

    // The root stays inactive until the panels, toggles and clips are assigned, so that Settings
    // starts with all of them in place. Activating it earlier would start it with empty
    // references. The caller chooses the scene, which matters because the music and the panel
    // differ between a menu and a life.
    Settings* Make(platform::Scene& scene) {
        GameObject* root = scene.CreateRoot("Settings");
        root->SetActive(false);
        auto* settings = root->AddComponent<Settings>();
        GameObject* panel = root->CreateChild("Panel");
        panel->SetActive(false);
        settings->SettingGO = panel;
        settings->MenuTypeGO = panel->CreateChild("MenuType");
        settings->GameTypeGO = panel->CreateChild("GameType");
        settings->ConfirmEraseGO = panel->CreateChild("Confirm");
        // Hangs from the root and not from the panel, so it can be switched on and off
        // independently of the panel.
        settings->AntiClickGO = root->CreateChild("AntiClick");
        settings->SoundToggle = panel->CreateChild("Sound")->AddComponent<Toggle>();
        settings->MusicToggle = panel->CreateChild("Music")->AddComponent<Toggle>();
        settings->NotificationToggle = panel->CreateChild("Notification")->AddComponent<Toggle>();
        GiveClips(*settings);
        root->SetActive(true);
        return settings;
    }

    // Loads a fresh scene first. Tests that need a running life call StartLife and then Make with
    // the active scene instead, to keep that life's clock.
    Settings* MakeIn(const std::string& sceneName) { return Make(LoadEmptyScene(sceneName)); }

    static void GiveClips(Settings& s) {
        s.music1 = Named("music1");
        s.music2 = Named("music2");
        s.music3 = Named("music3");
        s.clipBack = Named("back");
        s.clipNoReward = Named("no reward");
        s.clipSmallReward = Named("small reward");
        s.clipMediumReward = Named("medium reward");
        s.clipBigReward = Named("big reward");
        s.MoneySpendClip = Named("money spend");
        s.ChipClip = Named("chip");
        s.ApplauseClip = Named("applause");
        s.BadClip = Named("bad");
        s.GoodClip = Named("good");
        s.OpenPointClip = Named("open point");
        s.RouletteRotateClip = Named("roulette rotate");
        s.RouletteStopClip = Named("roulette stop");
        s.ParrotClips = {Named("parrot 1"), Named("parrot 2"), Named("parrot 3")};
    }

    // Looks at music as well as sounds, and needs at least one play on record, because back() on
    // an empty list is undefined.
    const NullAudioBackend::PlayRecord& LastPlay() const { return backend_->Played().back(); }

    // Returns copies in the order of playing, so back() is the latest play on that channel and
    // size() tells how often something was started there.
    std::vector<NullAudioBackend::PlayRecord> PlaysOn(int channel) const {
        std::vector<NullAudioBackend::PlayRecord> plays;
        for (const auto& play : backend_->Played()) {
            if (play.channel == channel) plays.push_back(play);
        }
        return plays;
    }

    std::vector<NullAudioBackend::PlayRecord> Sounds() const {
        return PlaysOn(platform::AudioBackend::SoundChannel);
    }

    // Needs a living Settings. A player without a clip gives an empty name, which matches none of
    // the track names.
    std::string Track() const {
        const auto& clip = Settings::Instance()->musicAS.Clip();
        return clip ? clip->name : "";
    }

    NullAudioBackend* backend_ = nullptr;
};

// Which switch, its toggle and its store key.
struct Switch {
    const char* key;
    platform::Weak<Toggle> Settings::*toggle;
    // The handler reads its toggle instead of flipping it, so a test sets the toggle first and
    // then calls this.
    void (Settings::*click)();
    bool (*isOn)();
};

const Switch Switches[] = {
    {"IsSoundOn", &Settings::SoundToggle, &Settings::OnClickSound, &Settings::IsSoundOn},
    {"IsMusicOn", &Settings::MusicToggle, &Settings::OnClickMusic, &Settings::IsMusicOn},
    {"IsNotificationOn", &Settings::NotificationToggle, &Settings::OnClickNotification,
     &Settings::IsNotificationOn},
};

TEST_F(SettingsTest, AFreshStoreHasEverySwitchOnAndBothPlayersAtFullVolume) {
    Settings* settings = MakeIn("Menu");
    for (const Switch& s : Switches) {
        SCOPED_TRACE(s.key);
        EXPECT_TRUE(s.isOn());
        EXPECT_TRUE(((*settings).*(s.toggle))->isOn());
        // The default of -1 tells a missing entry from a stored one: the start must have written
        // the 1 to the store, not merely assumed it.
        EXPECT_EQ(Prefs::GetInt(s.key, -1), 1);
    }
    EXPECT_EQ(settings->soundAS.Volume(), 1);
    EXPECT_EQ(settings->musicAS.Volume(), 1);
    EXPECT_TRUE(Sounds().empty()) << "loading the switches makes no click";
}

TEST_F(SettingsTest, EachSwitchStoredOffIsReadBackOffAtStart) {
    for (const Switch& s : Switches) {
        SCOPED_TRACE(s.key);
        // Removes the Settings of the previous round. While it lived, the new one would take
        // itself for a second copy and remove itself. Clearing the store then drops the previous
        // round's switched-off entry.
        SceneManager::Reset();
        store_.DeleteAll();
        Prefs::SetInt(s.key, 0);
        Settings* settings = MakeIn("Menu");
        for (const Switch& other : Switches) {
            // Comparing addresses gives true for every switch but the one stored off. In the round
            // for "IsMusicOn", for instance, sound and notifications are expected on and music
            // off.
            EXPECT_EQ(other.isOn(), &other != &s) << other.key;
            EXPECT_EQ(((*settings).*(other.toggle))->isOn(), &other != &s) << other.key;
        }
        EXPECT_EQ(settings->soundAS.Volume(), s.key == Settings::KEY_SOUND ? 0 : 1);
        EXPECT_EQ(settings->musicAS.Volume(), s.key == Settings::KEY_MUSIC ? 0 : 1);
    }
}

TEST_F(SettingsTest, AnythingButExactlyOneStoredCountsAsOff) {
    // A value of 2 would count as on in a plain test for non-zero; the switch has to compare with
    // 1.
    Prefs::SetInt(Settings::KEY_MUSIC, 2);
    MakeIn("Menu");
    EXPECT_FALSE(Settings::IsMusicOn());
}

TEST_F(SettingsTest, FlippingASwitchWritesItsEntryAndClicks) {
    Settings* settings = MakeIn("Menu");
    for (const Switch& s : Switches) {
        SCOPED_TRACE(s.key);
        Toggle* toggle = ((*settings).*(s.toggle)).Get();
        // Set without notifying, so that the handler runs once, through the explicit call on the
        // next line, and not a second time from the toggle's own event.
        toggle->SetIsOnWithoutNotify(false);
        ((*settings).*(s.click))();
        EXPECT_FALSE(s.isOn());
        EXPECT_EQ(Prefs::GetInt(s.key, -1), 0);
        toggle->SetIsOnWithoutNotify(true);
        ((*settings).*(s.click))();
        EXPECT_TRUE(s.isOn());
        EXPECT_EQ(Prefs::GetInt(s.key, -1), 1);
        EXPECT_EQ(LastPlay().clip, "back");
    }
}

TEST_F(SettingsTest, TurningSoundOffSilencesTheClickOfThatVeryTap) {
    Settings* settings = MakeIn("Menu");
    settings->SoundToggle->SetIsOnWithoutNotify(false);
    settings->OnClickSound();
    // The click is still played, at volume 0. That works only if the handler applies the new
    // volume before it plays the click; in the other order the tap that turns sound off would be
    // heard.
    ASSERT_EQ(Sounds().size(), 1u);
    EXPECT_EQ(LastPlay().clip, "back");
    EXPECT_EQ(LastPlay().volume, 0);

    settings->SoundToggle->SetIsOnWithoutNotify(true);
    settings->OnClickSound();
    EXPECT_EQ(LastPlay().volume, 1);
}

TEST_F(SettingsTest, MusicOffSilencesTheTrackAndOnBringsItBack) {
    Settings* settings = MakeIn("Menu");
    settings->MusicToggle->SetIsOnWithoutNotify(false);
    settings->OnClickMusic();
    // Both checks follow this one voice, so the track has to be muted and brought back while it
    // plays. Stopping it and starting another voice would not pass.
    const platform::VoiceId track = PlaysOn(platform::AudioBackend::MusicChannel).back().voice;
    EXPECT_EQ(backend_->VoiceVolume(track), 0);
    settings->MusicToggle->SetIsOnWithoutNotify(true);
    settings->OnClickMusic();
    EXPECT_EQ(backend_->VoiceVolume(track), 1);
}

struct NamedSound {
    const char* what;
    std::function<void()> play;
    const char* clip;
    float volume;
};

// Each row gives a call with the clip and volume it must produce. SoundBack without a clip falls
// back to the Settings' own "back" clip, and the two roulette sounds are expected at 0.7 where
// most others default to full volume.
TEST_F(SettingsTest, EveryNamedSoundPlaysItsClipAtItsVolume) {
    Settings* settings = MakeIn("Game");
    const auto chip = Named("given");
    const std::vector<NamedSound> sounds{
        {"PlayClip", [&] { Settings::PlayClip(chip, 0.3f); }, "given", 0.3f},
        {"SoundBack with none", [] { Settings::SoundBack(); }, "back", 1},
        {"SoundBack with a clip", [&] { Settings::SoundBack(chip, 0.5f); }, "given", 0.5f},
        {"MoneySpendSound", &Settings::MoneySpendSound, "money spend", 1},
        {"ChipSound", &Settings::ChipSound, "chip", 1},
        {"ApplauseSound", &Settings::ApplauseSound, "applause", 1},
        {"GoodSound", [] { Settings::GoodSound(0.4f); }, "good", 0.4f},
        {"BadSound", &Settings::BadSound, "bad", 1},
        {"OpenPointSound", &Settings::OpenPointSound, "open point", 1},
        {"RouletteRotateSound", [] { Settings::RouletteRotateSound(); }, "roulette rotate", 0.7f},
        {"RouletteStopSound", &Settings::RouletteStopSound, "roulette stop", 0.7f},
        {"PlayLucky No", [] { Settings::PlayLucky(LuckyType::No); }, "no reward", 1},
        {"PlayLucky Small", [] { Settings::PlayLucky(LuckyType::Small); }, "small reward", 1},
        {"PlayLucky Medium", [] { Settings::PlayLucky(LuckyType::Medium); }, "medium reward", 1},
        {"PlayLucky Big", [] { Settings::PlayLucky(LuckyType::Big); }, "big reward", 1},
    };
    for (const NamedSound& sound : sounds) {
        SCOPED_TRACE(sound.what);
        sound.play();
        EXPECT_EQ(LastPlay().clip, sound.clip);
        EXPECT_FLOAT_EQ(LastPlay().volume, sound.volume);
        EXPECT_EQ(LastPlay().channel, platform::AudioBackend::SoundChannel);
        EXPECT_FALSE(LastPlay().loop);
    }

    // Silenced, each still plays (so nothing waits on a missing voice) at volume 0.
    settings->SoundToggle->SetIsOnWithoutNotify(false);
    // The handler passes the toggle's new state on to the sound player. The volumes asked for in
    // the table, such as 0.3 or 0.7, must then all come out as 0.
    settings->OnClickSound();
    for (const NamedSound& sound : sounds) {
        SCOPED_TRACE(sound.what);
        sound.play();
        EXPECT_EQ(LastPlay().volume, 0);
    }
}

TEST_F(SettingsTest, SoundsOverlapInsteadOfCuttingEachOtherOff) {
    Settings* settings = MakeIn("Game");
    Settings::ChipSound();
    Settings::ChipSound();
    Settings::BadSound();
    // No frame runs between the calls, so none of the clips can have ended. Two of the three are
    // the same clip, which shows that a sound does not cut off its own earlier play either.
    EXPECT_EQ(settings->soundAS.PlayingCount(), 3u);
}

TEST_F(SettingsTest, RouletteRotateSoundReturnsTheClipLength) {
    MakeIn("Game");
    // 4410 samples at 44100 a second make 0.1 seconds.
    EXPECT_FLOAT_EQ(Settings::RouletteRotateSound(), ClipSamples / 44100.0f);
}

TEST_F(SettingsTest, TheParrotSaysEachOfItsSoundsInTime) {
    MakeIn("Game");
    // A fixed seed makes the draws the same on every run, so whether sixty of them reach all three
    // sounds does not depend on luck.
    platform::Random::Seed(7);
    std::set<std::string> heard;
    for (int i = 0; i < 60; ++i) {
        Settings::PlayParrot();
        heard.insert(LastPlay().clip);
    }
    EXPECT_EQ(heard, (std::set<std::string>{"parrot 1", "parrot 2", "parrot 3"}));
}

TEST_F(SettingsTest, WithoutSettingsEveryOperationIsHarmless) {
    // This scene has no Settings, so the static calls below find no instance. Actions have to do
    // nothing, and questions have to answer 0 or false.
    LoadEmptyScene("Game");
    Settings::SoundBack();
    Settings::MoneySpendSound();
    Settings::PlayLucky(LuckyType::Big);
    Settings::PlayParrot();
    Settings::SetMusic();
    Settings::SetMusicPause(true);
    EXPECT_EQ(Settings::RouletteRotateSound(), 0);
    EXPECT_FALSE(Settings::IsCheat());
    EXPECT_FALSE(Settings::isActive());
    EXPECT_TRUE(backend_->Played().empty());
    EXPECT_EQ(Settings::Instance(), nullptr);
}

TEST_F(SettingsTest, CheatIsOffUntilSet) {
    MakeIn("Game");
    EXPECT_FALSE(Settings::IsCheat());
    // With an argument IsCheat sets the flag; without one it reads it.
    Settings::IsCheat(true);
    EXPECT_TRUE(Settings::IsCheat());
}

// The career's best work power and the track it earns in a life.
struct PowerCase {
    int power;
    const char* track;
};

TEST_F(SettingsTest, InALifeTheMusicFollowsTheBestWorkPower) {
    platform::Scene& scene = LoadEmptyScene("Game");
    auto* items = scene.CreateRoot("Items")->AddComponent<ItemsController>();
    Make(scene);
    EXPECT_EQ(Track(), "music1");
    // The track changes at 17 and at 30, and both sides of each step are tried: 16 and 17, 29 and
    // 30. The last case drops back to 0 to show that the music follows the power down as well as
    // up.
    const PowerCase cases[] = {{16, "music1"}, {17, "music2"}, {29, "music2"},
                               {30, "music3"}, {45, "music3"}, {0, "music1"}};
    for (const PowerCase& c : cases) {
        SCOPED_TRACE(c.power);
        items->workMaxPower = c.power;
        // workMaxPower is set directly as a field, so the event that announces a change of work
        // has to be raised by hand.
        platform::RaiseAsOwner::Raise(EventManager::WorkChanged);
        EXPECT_EQ(Track(), c.track);
        EXPECT_TRUE(Settings::Instance()->musicAS.IsPlaying());
    }
}

TEST_F(SettingsTest, TheMenuAlwaysPlaysTheFirstTrack) {
    platform::Scene& scene = LoadEmptyScene("Menu");
    // In a life a power of 40 would earn "music3", so hearing "music1" here comes from the scene
    // being the menu.
    scene.CreateRoot("Items")->AddComponent<ItemsController>()->workMaxPower = 40;
    Make(scene);
    platform::RaiseAsOwner::Raise(EventManager::WorkChanged);
    EXPECT_EQ(Track(), "music1");
}

TEST_F(SettingsTest, TheSameTrackIsLeftPlayingFromWhereItIs) {
    MakeIn("Menu");
    Settings::SetMusic();
    Settings::SetMusic();
    // The one play is from the start of the Settings. Asking twice more for the same track must
    // not start it over.
    EXPECT_EQ(PlaysOn(platform::AudioBackend::MusicChannel).size(), 1u);
}

TEST_F(SettingsTest, TheWatchdogRestartsStoppedMusicWithinASecondOfRealTime) {
    Settings* settings = MakeIn("Menu");
    settings->musicAS.Stop();
    // Thirty frames of a sixtieth make half a second, too early for the watchdog. The next 31
    // bring the total to 61 frames, just past one second, by when it must have looked.
    FrameStepper::Step(30, 1.0 / 60);
    EXPECT_FALSE(settings->musicAS.IsPlaying());
    FrameStepper::Step(31, 1.0 / 60);
    EXPECT_TRUE(settings->musicAS.IsPlaying());
    EXPECT_EQ(Track(), "music1");
    // One play from the start and one from the restart; more would mean that the watchdog keeps
    // restarting music that is already playing.
    EXPECT_EQ(PlaysOn(platform::AudioBackend::MusicChannel).size(), 2u);
}

// Clips still to be made: a sound is made at its first play; a track is
// not waited for, the one playing goes on until the new one is ready.
TEST_F(SettingsTest, ASoundNotMadeIsMadeAtOnceAndATrackPlaysOnceReady) {
    Settings* settings = MakeIn("Menu");
    int made = 0;
    settings->ChipClip = std::make_shared<platform::LazyClip>([&made] {
        ++made;
        return Samples("late chip");
    });
    // The first call makes the clip and the second reuses it, so the counter stops at 1.
    Settings::ChipSound();
    Settings::ChipSound();
    EXPECT_EQ(LastPlay().clip, "late chip");
    EXPECT_EQ(made, 1);

    auto late = std::make_shared<platform::LazyClip>([] { return Samples("late track"); });
    settings->music1 = late;
    Settings::SetMusic();
    // Just over a second, long enough for the watchdog to look at least once while the new track
    // is still not ready.
    FrameStepper::Step(61, 1.0 / 60);
    EXPECT_FALSE(late->IsReady()) << "asking for a track does not make it";
    EXPECT_EQ(Track(), "music1");
    EXPECT_TRUE(settings->musicAS.IsPlaying());
    late->Get();  // as the warm-up would
    // SetMusic is not called again: once the clip is ready, the regular check has to notice it and
    // change the track by itself.
    FrameStepper::Step(61, 1.0 / 60);
    EXPECT_EQ(Track(), "late track");
}

TEST_F(SettingsTest, TheWatchdogLeavesMusicPausedForAnAdvertisement) {
    Settings* settings = MakeIn("Menu");
    Settings::SetMusicPause(true);
    // Three steps of a whole second give the watchdog time to act more than once. Paused music is
    // not playing, so it has to tell a pause from a stop, or it would start the track during the
    // advertisement.
    FrameStepper::Step(3, 1.0);
    EXPECT_TRUE(settings->musicAS.IsPaused());
    EXPECT_EQ(PlaysOn(platform::AudioBackend::MusicChannel).size(), 1u);
    Settings::SetMusicPause(false);
    EXPECT_TRUE(settings->musicAS.IsPlaying());
}

TEST_F(SettingsTest, OpeningFromALifeStopsTheClockUntilThePanelCloses) {
    // The life has to exist first, because Make adds the Settings to whichever scene is active,
    // and the panel acts on that life's clock.
    StartLife();
    Settings* settings = Make(*SceneManager::ActiveScene());
    settings->ShowSetting(false);
    EXPECT_TRUE(Settings::isActive());
    EXPECT_TRUE(clock_->IsSettings());
    EXPECT_TRUE(clock_->IsStoped());
    const auto date = Player::DateCurrent();
    // Ten steps of half a second, five seconds in all, during which the date must not move.
    FrameStepper::Step(10, 0.5);
    EXPECT_EQ(Player::DateCurrent(), date);

    settings->HideSetting();
    EXPECT_FALSE(Settings::isActive());
    EXPECT_FALSE(clock_->IsStoped());
}

TEST_F(SettingsTest, OpeningFromTheMenuLeavesTheClockAlone) {
    StartLife();
    Settings* settings = Make(*SceneManager::ActiveScene());
    // The player's pause is separate from the stop that the panel sets. Opened with true, the
    // panel does not touch the clock, so closing it must not undo the pause either.
    clock_->ClickPause();
    settings->ShowSetting(true);
    EXPECT_FALSE(clock_->IsSettings());
    settings->HideSetting();
    EXPECT_TRUE(clock_->IsPause()) << "the player's own pause stays";
}

TEST_F(SettingsTest, ThePanelShowsTheVariantOfItsScene) {
    for (const char* scene : {"Menu", "Game"}) {
        SCOPED_TRACE(scene);
        SceneManager::Reset();
        Settings* settings = MakeIn(scene);
        // The argument tells whether the panel is opened from the menu, and it decides which of
        // the two variants is shown.
        settings->ShowSetting(std::string(scene) == "Menu");
        EXPECT_EQ(settings->MenuTypeGO->ActiveSelf(), std::string(scene) == "Menu");
        EXPECT_EQ(settings->GameTypeGO->ActiveSelf(), std::string(scene) == "Game");
    }
}

TEST_F(SettingsTest, TheBackKeyClosesTheOpenPanelAndReleasesTheClock) {
    StartLife();
    Settings* settings = Make(*SceneManager::ActiveScene());
    settings->ShowSetting(false);
    // The press is handled in the next frame, so the panel is still open until the step below.
    platform::Input::PressBack();
    FrameStepper::Step();
    EXPECT_FALSE(Settings::isActive());
    EXPECT_FALSE(clock_->IsStoped());
}

TEST_F(SettingsTest, TheBackKeyWithThePanelClosedLeavesEverythingAsItIs) {
    StartLife();
    Make(*SceneManager::ActiveScene());
    // The pause gives the back key something it could wrongly undo; the empty sound list then
    // shows that no click is played either.
    clock_->ClickPause();
    platform::Input::PressBack();
    FrameStepper::Step();
    EXPECT_TRUE(clock_->IsPause());
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(SettingsTest, ChoosingALanguageStoresItAsZeroOrOne) {
    Settings* settings = MakeIn("Menu");
    int changes = 0;
    auto counting = LocalizationController::LanguageChanged.Connect(nullptr, [&] { ++changes; });
    settings->ClickLanguage(Language::ru);
    EXPECT_EQ(LocalizationController::CurrentLanguage(), Language::ru);
    // Russian is stored as 0 and English as 1; the default of -1 again marks an entry that was not
    // written.
    EXPECT_EQ(Prefs::GetInt(LocalizationController::KEY_SaveLocalization, -1), 0);
    settings->ClickLanguage(Language::en);
    EXPECT_EQ(Prefs::GetInt(LocalizationController::KEY_SaveLocalization, -1), 1);
    EXPECT_EQ(changes, 2);
    settings->ClickLanguage(Language::en);
    EXPECT_EQ(changes, 2) << "the same language again changes nothing";
    EXPECT_EQ(LastPlay().clip, "back");
}

TEST_F(SettingsTest, ErasingTheStoreWaitsForTheConfirmation) {
    SaveManager::SavePlayerMoney(1234, 0);
    SaveManager::SavesCount(1);
    // Stored off before the Settings is made, so that it starts with sound off and the return to
    // the default after the erase can be seen.
    Prefs::SetInt(Settings::KEY_SOUND, 0);
    Settings* settings = MakeIn("Menu");
    settings->ShowSetting(true);

    // The first click only opens the question. The money is checked before and after the cancel,
    // so erasing too early would show at either point.
    settings->ClickFB();
    EXPECT_TRUE(settings->ConfirmEraseGO->ActiveSelf());
    EXPECT_EQ(SaveManager::LoadPlayerMoney(0), 1234);
    settings->ClickFBCancel();
    EXPECT_FALSE(settings->ConfirmEraseGO->ActiveSelf());
    EXPECT_EQ(SaveManager::LoadPlayerMoney(0), 1234);

    settings->ClickFB();
    settings->ClickFBConfirm();
    // Checks just that the old sum is gone, leaving open what an empty store gives for the money.
    EXPECT_NE(SaveManager::LoadPlayerMoney(0), 1234);
    EXPECT_EQ(SaveManager::SavesCount(), 0);
    EXPECT_TRUE(Settings::IsSoundOn()) << "the switches are back at their defaults";
    EXPECT_EQ(Prefs::GetInt(Settings::KEY_SOUND, -1), 1);
    EXPECT_EQ(SaveManager::CurrentSaveIndex(), -1);
    EXPECT_TRUE(SceneChangeManager::IsLoadingNow()) << "and the menu is opened afresh";
}

TEST_F(SettingsTest, MenuFromALifeLetsTheLifeGoThenLeavesBehindTheVeil) {
    LoadEmptyScene("Menu");
    StartLife();
    Settings* settings = Make(*SceneManager::ActiveScene());
    settings->ShowSetting(false);
    settings->ClickMenu();
    // The life is let go at the click itself, before any frame has run and while the panel is
    // still showing.
    EXPECT_EQ(SaveManager::CurrentSaveIndex(), -1);
    EXPECT_TRUE(settings->AntiClickGO->ActiveSelf());
    EXPECT_TRUE(Settings::isActive()) << "the panel stays until the veil is down";

    // Gives up after 600 frames. It is an assertion, so a change of scene that gets stuck ends the
    // test here and does not lead to misleading failures below.
    ASSERT_TRUE(FrameStepper::StepUntil([] { return !SceneChangeManager::IsBlindingNow(); }, 600));
    // One more frame after the veil is down lets the Settings close its panel and remove the click
    // guard.
    FrameStepper::Step();
    EXPECT_FALSE(Settings::isActive());
    EXPECT_FALSE(settings->AntiClickGO->ActiveSelf());
    ASSERT_TRUE(FrameStepper::StepUntil([] { return !SceneChangeManager::IsLoadingNow(); }, 600));
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Menu");
    EXPECT_EQ(Settings::Instance(), settings) << "the Settings goes on in the next scene";
}

TEST_F(SettingsTest, MenuInTheMenuJustClosesThePanel) {
    Settings* settings = MakeIn("Menu");
    settings->ShowSetting(true);
    settings->ClickMenu();
    EXPECT_FALSE(Settings::isActive());
    // Already in the menu, so there is nowhere to go and no scene change may begin.
    EXPECT_FALSE(SceneChangeManager::IsLoadingNow());
}

TEST_F(SettingsTest, ASecondSettingsRemovesItselfAndTheFirstGoesOn) {
    Settings* first = MakeIn("Menu");
    // Held weakly because the object is expected to be destroyed: the weak reference then turns
    // empty, where a plain pointer would dangle.
    platform::Weak<Settings> second = Make(*SceneManager::ActiveScene());
    FrameStepper::Step();
    EXPECT_EQ(Settings::Instance(), first);
    EXPECT_FALSE(second);
    // A second play would mean that the extra Settings had started music of its own before
    // removing itself.
    EXPECT_EQ(PlaysOn(platform::AudioBackend::MusicChannel).size(), 1u);
}

TEST_F(SettingsTest, TheEndOfTheRunLetsTheCurrentLifeGo) {
    MakeIn("Menu");
    SaveManager::CurrentSaveIndex(3);
    // Resetting the scenes ends the Settings as the end of the run does. The index must then go
    // from 3 to -1, the value for no current life.
    SceneManager::Reset();
    EXPECT_EQ(SaveManager::CurrentSaveIndex(), -1);
}

}  // namespace
