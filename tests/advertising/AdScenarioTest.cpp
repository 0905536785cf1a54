/*
 * Plays rewarded videos end to end through the interface: taps on a mood button, the video screen
 * and its close button, with frames stepped between them. SetUp builds the canvas, the button and
 * the settings panel in the player's scene; the tests then compare mood, saved total, music and
 * date before and after. Since another video has to be ready after each showing, tests that show
 * several wait for availability first.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/data/DataFile.h"
#include "platform/input/Input.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/RewardedVideoPlayer.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/UiSystem.h"
#include "scenes/Palette.h"
#include "scenes/SettingsPanelBuilder.h"
#include "shell/Settings.h"
#include "scenes/UiBuilder.h"
#include "support/FrameStepper.h"
#include "AdsFixture.h"

using platform::GameObject;
using platform::Input;
using platform::UiSystem;
using testsupport::FrameStepper;

namespace {

// A player on the game screen taps a mood advertisement button and either
// sits through the video or closes it, with real taps on the real screens.
class AdScenarioTest : public testsupport::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        platform::SpriteLibrary::SetRoot(platform::DataFile::PathOf("art"));
        // This comes before the interface is built, because the lines below use the player's scene
        // and ads_.
        StartAds();
        GameObject* canvas = UiBuilder::Canvas(*player_->gameObject().GetScene(), "Canvas");
        watch_ = UiBuilder::TextButton(canvas, "WatchForMood", "Smile", Palette::Mint());
        watch_->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, {500, 160});
        watch_->onClick.AddListener(watch_, [] { AdsController::ShowAd(AdType::Mood); });
        ads_->RegisterHideIfNoAds(&watch_->gameObject());
        // A known start of 40, so that one reward reads as 60.
        Player::Mood(40);
        settings_ = SettingsPanelBuilder::Build(*player_->gameObject().GetScene());
        FrameStepper::Step();
    }

    bool MusicPaused() const { return settings_->musicAS.IsPaused(); }

    static void TapAt(GameObject* object) {
        // Layout runs first so that the tap lands where the object stands now.
        UiSystem::Layout();
        Input::Tap(object->Transform().ScreenRect().Center());
    }
    static GameObject* OnAdScreen(const char* path) {
        // The video screen lives in the persistent scene, so it is looked for there; null means no
        // player or no such child.
        auto* player = platform::SceneManager::PersistentScene()
                           .FindObjectOfType<platform::RewardedVideoPlayer>();
        return player != nullptr ? player->gameObject().Find(path) : nullptr;
    }

    platform::Button* watch_ = nullptr;
    ::Settings* settings_ = nullptr;
};

TEST_F(AdScenarioTest, WatchingToTheEndLiftsTheMood) {
    TapAt(&watch_->gameObject());
    ASSERT_NE(OnAdScreen("Close"), nullptr);
    FrameStepper::Step(30);
    TapAt(&watch_->gameObject());  // the video covers the button: this is a tap on the ad
    EXPECT_TRUE(AppovinController::LastShow().click);
    EXPECT_FLOAT_EQ(Player::Mood(), 40);

    WatchToEnd();
    FrameStepper::Step();
    EXPECT_EQ(OnAdScreen("Close"), nullptr);
    EXPECT_FLOAT_EQ(Player::Mood(), 60);
    EXPECT_EQ(SaveManager::LoadAdsTotalCount(), 1);
    EXPECT_TRUE(watch_->gameObject().ActiveSelf());
}

TEST_F(AdScenarioTest, ClosingEarlyGivesNothingAndTheNextVideoIsReadyAgain) {
    TapAt(&watch_->gameObject());
    FrameStepper::Step(60);
    // After 60 frames the video is still playing, so this closes it before the reward is earned.
    TapAt(OnAdScreen("Close"));
    FrameStepper::Step();
    EXPECT_EQ(OnAdScreen("Close"), nullptr);
    EXPECT_FLOAT_EQ(Player::Mood(), 40);
    EXPECT_EQ(SaveManager::LoadAdsTotalCount(), 0);

    // The first video is spent, so the next one must be ready before another tap.
    ASSERT_TRUE(FrameStepper::StepUntil(&AppovinController::IsAdAvailable, 10));
    TapAt(&watch_->gameObject());
    WatchToEnd();
    EXPECT_FLOAT_EQ(Player::Mood(), 60);
}

// The video covers the game as a phone's ad screen does: the music rests and
// the life's date stands still until the video goes, however it ends.
TEST_F(AdScenarioTest, MusicRestsAndTheDateStandsWhileAVideoPlays) {
    for (const bool closeEarly : {false, true}) {
        ASSERT_TRUE(FrameStepper::StepUntil(&AppovinController::IsAdAvailable, 10));
        ASSERT_FALSE(MusicPaused());
        TapAt(&watch_->gameObject());
        // Read once the video covers the game, so 60 further frames must leave it unchanged.
        const platform::DateTime before = Player::DateCurrent();
        FrameStepper::Step(60);
        EXPECT_TRUE(MusicPaused()) << closeEarly;
        EXPECT_EQ(Player::DateCurrent(), before) << closeEarly;
        if (closeEarly) {
            TapAt(OnAdScreen("Close"));
        } else {
            WatchToEnd();
        }
        // Frames without the video let the date move on, which the last check needs.
        FrameStepper::Step(60);
        EXPECT_FALSE(MusicPaused()) << closeEarly;
        EXPECT_NE(Player::DateCurrent(), before) << closeEarly;
    }
}

}  // namespace
