// The settings panel as drawn at 540 × 960 in both languages and both
// scenes, and its controls reached by taps.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/data/DataFile.h"
#include "platform/input/Input.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/UiSystem.h"
#include "scenes/Palette.h"
#include "scenes/SettingsPanelBuilder.h"
#include "scenes/UiBuilder.h"
#include "shell/LocalizationController.h"
#include "shell/Settings.h"
#include "support/EngineTest.h"
#include "support/FrameStepper.h"
#include "support/Hand.h"
#include "support/ScreenShot.h"

namespace {

using platform::GameObject;
using platform::Text;
using platform::UiSystem;
using testsupport::FrameStepper;
using testsupport::ScreenShot;

// The pixels sampled and the points tapped below are written for this size; another size needs
// them chosen anew.
constexpr int Width = 540;
constexpr int Height = 960;

// Replaces process-wide state for each test: the preference store, the screen size, the sprite
// root and the language. Tests call Open to build a scene with the panel, act on it by taps, and
// read the result from the objects or the static Settings calls.
class SettingsPanelDrawTest : public testsupport::EngineTest {
protected:
    // Preferences go to a store in memory, so switches tapped here never write to the player's
    // real settings. The old screen size is kept before it is replaced, for TearDown to restore.
    void SetUp() override {
        EngineTest::SetUp();
        platform::Prefs::Use(&store_);
        savedW_ = UiSystem::ScreenWidth();
        savedH_ = UiSystem::ScreenHeight();
        UiSystem::SetScreenSize(Width, Height);
        platform::SpriteLibrary::SetRoot(platform::DataFile::PathOf("art"));
    }
    // The base tears down first, while the store is still attached. Prefs lets go of it last, and
    // must do so here, because store_ is a member and dies with the fixture.
    void TearDown() override {
        EngineTest::TearDown();
        platform::Input::Reset();
        LocalizationController::CurrentLanguage(Language::en);
        UiSystem::SetScreenSize(savedW_, savedH_);
        platform::Prefs::Use(nullptr);
    }

    // A scene of the given name with the game's texts, a plain screen and the panel.
    Settings* Open(const std::string& sceneName, Language language) {
        // Starting from a reset lets one test call Open several times, as the loop over the looks
        // does.
        platform::SceneManager::Reset();
        platform::Scene& scene = LoadEmptyScene(sceneName);
        scene.CreateRoot("LocalizationController")->AddComponent<LocalizationController>();
        GameObject* canvas = UiBuilder::Canvas(scene, "Canvas");
        UiBuilder::Panel(canvas, "Background", Palette::Deep())->gameObject().Transform().Stretch();
        Settings* settings = SettingsPanelBuilder::Build(scene);
        // The language is set after the panel is built, so the labels have to follow a change and
        // not merely start out right.
        LocalizationController::CurrentLanguage(language);
        // Only the name "Menu" asks for the menu variant; any other name gives the one used during
        // play.
        settings->ShowSetting(sceneName == "Menu");
        Frame();
        return settings;
    }

    // Layout runs after the step, so that rectangles read or tapped next match what the step
    // changed.
    static void Frame() {
        FrameStepper::Step();
        UiSystem::Layout();
    }

    // The panel lives in the persistent scene, not in the one Open loads, so paths start at its
    // root there. A missing path fails the test with its name and returns null.
    static GameObject* Find(const std::string& path) {
        GameObject* found = platform::SceneManager::PersistentScene().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found;
    }

    static void Tap(const std::string& path) { testsupport::Hand::Tap("#" + path); }

    // Every shown label has its text and room for it.
    static void ExpectLabelsFit(const char* language) {
        std::vector<Text*> labels;
        Find("Settings")->GetComponentsInChildren<Text>(labels);
        // Without this an empty list would let the loop below pass with nothing checked.
        ASSERT_FALSE(labels.empty());
        for (Text* label : labels) {
            SCOPED_TRACE(std::string(language) + " " + label->gameObject().Path());
            EXPECT_FALSE(label->text.empty());
            // Only the height is compared, with one unit to spare: a label 40 high may want 41 but
            // not 41.5.
            EXPECT_LE(label->PreferredHeight(), label->rectTransform().Size().y + 1);
        }
    }

    // GoogleTest makes a new fixture object for each test, so every test starts with an empty
    // store and no setting carries over.
    platform::MemoryPrefStore store_;
    int savedW_ = 0;
    int savedH_ = 0;
};

// One combination to draw; the name serves both as the trace in a failure and as the name of the
// picture.
struct Look {
    const char* scene;
    Language language;
    const char* name;
};

TEST_F(SettingsPanelDrawTest, BothVariantsReadWellInBothLanguages) {
    const Look looks[] = {{"Menu", Language::en, "settings_menu_en"},
                          {"Menu", Language::ru, "settings_menu_ru"},
                          {"Game", Language::en, "settings_game_en"},
                          {"Game", Language::ru, "settings_game_ru"}};
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        Open(look.scene, look.language);
        ExpectLabelsFit(look.name);
        const ScreenShot shot(look.name);
        // The veil darkens the screen around the card; the card keeps its colour.
        EXPECT_LT(ScreenShot::Brightness(shot.At(10, 10)),
                  ScreenShot::Brightness(Palette::Deep()));
        // The first sample lies near the corner, where the background was painted in Deep and must
        // now be darker. This one lies on the card and must still be close to Night.
        EXPECT_TRUE(ScreenShot::Near(shot.At(55, 300), Palette::Night()));
    }
}

TEST_F(SettingsPanelDrawTest, TheEraseCardReadsWellInBothLanguages) {
    for (Language language : {Language::en, Language::ru}) {
        const char* name = language == Language::en ? "settings_erase_en" : "settings_erase_ru";
        SCOPED_TRACE(name);
        Settings* settings = Open("Menu", language);
        // The path is taken from the panel's own reference, so this tap survives a move of the row
        // within the panel.
        Tap(settings->MenuTypeGO->Path() + "/Action");
        Frame();
        ExpectLabelsFit(name);
        ScreenShot shot(name);
    }
}

TEST_F(SettingsPanelDrawTest, TheSwitchesAnswerTapsAndShowTheirState) {
    Open("Menu", Language::en);
    GameObject* lit = Find("Settings/SettingPanel/Card/Rows/Sound/Switch/On");
    EXPECT_TRUE(lit->ActiveSelf());
    Tap("Settings/SettingPanel/Card/Rows/Sound/Switch");
    EXPECT_FALSE(Settings::IsSoundOn());
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(platform::Prefs::GetInt(Settings::KEY_SOUND, -1), 0);
    EXPECT_FALSE(lit->ActiveSelf());
    Tap("Settings/SettingPanel/Card/Rows/Music/Switch");
    Tap("Settings/SettingPanel/Card/Rows/Notification/Switch");
    EXPECT_FALSE(Settings::IsMusicOn());
    EXPECT_FALSE(Settings::IsNotificationOn());
    ScreenShot shot("settings_switches_off");
}

TEST_F(SettingsPanelDrawTest, TheLanguageButtonsSwitchEveryLabel) {
    Open("Game", Language::en);
    Text* title = Find("Settings/SettingPanel/Card/Title")->GetComponent<Text>();
    // A copy is needed, since the label's text changes with the taps below.
    const std::string english = title->text;
    Tap("Settings/SettingPanel/Card/Rows/Language/Russian");
    EXPECT_EQ(LocalizationController::CurrentLanguage(), Language::ru);
    // Russian is stored as 0; the fallback of -1 keeps a missing key from passing for it.
    EXPECT_EQ(platform::Prefs::GetInt(LocalizationController::KEY_SaveLocalization, -1), 0);
    EXPECT_NE(title->text, english);
    Tap("Settings/SettingPanel/Card/Rows/Language/English");
    EXPECT_EQ(title->text, english);
}

TEST_F(SettingsPanelDrawTest, CloseAndEraseCancelAreReachable) {
    Open("Menu", Language::en);
    Tap("Settings/SettingPanel/Card/MenuType/Action");
    EXPECT_TRUE(Find("Settings/SettingPanel/ConfirmErase")->ActiveSelf());
    // The taps build on each other: Action raises the confirmation, Keep takes it away, and only
    // then is the panel's own close button tapped.
    Tap("Settings/SettingPanel/ConfirmErase/Card/Keep");
    EXPECT_FALSE(Find("Settings/SettingPanel/ConfirmErase")->ActiveSelf());
    Tap("Settings/SettingPanel/Card/Close");
    EXPECT_FALSE(Settings::isActive());
}

TEST_F(SettingsPanelDrawTest, TheBuiltSettingsHasEveryClipAndPlaysTheFirstTrackOnceMade) {
    Settings* s = Open("Menu", Language::en);
    for (const Settings::Clip& clip :
         {s->music1, s->music2, s->music3, s->clipBack, s->clipNoReward, s->clipSmallReward,
          s->clipMediumReward, s->clipBigReward, s->MoneySpendClip, s->ChipClip, s->ApplauseClip,
          s->BadClip, s->GoodClip, s->OpenPointClip, s->RouletteRotateClip, s->RouletteStopClip}) {
        // The holder is tested before it is followed, so a clip that was not set fails the
        // expectation instead of being dereferenced. A clip without samples fails too.
        EXPECT_TRUE(clip && !clip->Get()->samples.empty());
    }
    EXPECT_GE(s->ParrotClips.size(), 3u);
    Settings::SetMusic();
    // The clip on the music source is compared by identity with the first track, so an equal copy
    // would not do.
    EXPECT_EQ(s->musicAS.Clip(), s->music1->Get());
}

TEST_F(SettingsPanelDrawTest, TheGearButtonOpensThePanel) {
    Settings* settings = Open("Game", Language::en);
    // Open leaves the panel showing, so it is hidden first; otherwise the last checks would hold
    // without the button doing anything.
    settings->HideSetting();
    GameObject* canvas = platform::SceneManager::ActiveScene()->Find("Canvas");
    SettingsPanelBuilder::OpenButton(canvas, false)
        ->gameObject()
        .Transform()
        .SetAnchored({1, 0}, {-40, 40}, {140, 140}, {1, 0});
    // The new button needs a layout before its rectangle can be read for the tap.
    Frame();
    platform::Input::Tap(canvas->Find("SettingsButton")->Transform().ScreenRect().Center());
    Frame();
    EXPECT_TRUE(Settings::isActive());
    EXPECT_TRUE(Find("Settings/SettingPanel/Card/GameType")->ActiveSelf());
}

}  // namespace
