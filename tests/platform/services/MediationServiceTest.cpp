/*
 * Takes the rewarded video service through loading and showing and checks which notifications go
 * out and in what order. The service keeps its state in statics, so the fixture resets it before
 * and after a test and also restores the configuration and the screen builder. Listeners turn the
 * notifications into short texts in one list. Time passes only through FrameStepper, so delays are
 * measured in frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/MediationService.h"
#include "platform/services/RewardedVideoPlayer.h"
#include "platform/services/ServicesConfig.h"
#include "support/EngineTest.h"
#include "support/FrameStepper.h"

using platform::MediationService;
using testsupport::FrameStepper;

namespace {

const std::string Unit = "abcdefabcdefabcd";

// Writes down every notification of the service, in order.
class MediationServiceTest : public testsupport::EngineTest {
protected:
    // The key has to be set before Initialize, since the service doesn't start without one.
    // Listeners are connected before that, so nothing sent during start-up is missed.
    void SetUp() override {
        EngineTest::SetUp();
        MediationService::Reset();
        platform::ServicesConfig config;
        config.videoSeconds = 1;
        platform::ServicesConfig::Use(config);
        // The player goes into the persistent scene, which outlives scene loads and is where
        // Screen() looks for it.
        MediationService::SetScreenBuilder([] {
            platform::GameObject* screen =
                platform::SceneManager::PersistentScene().CreateRoot("Screen");
            return screen->AddComponent<platform::RewardedVideoPlayer>();
        });
        Listen();
        MediationService::SetSdkKey("key");
        MediationService::Initialize();
        FrameStepper::Step();
    }
    void TearDown() override {
        MediationService::Reset();
        MediationService::SetScreenBuilder(nullptr);
        platform::ServicesConfig::Use({});
        EngineTest::TearDown();
    }

    void Listen() {
        Keep(MediationService::RewardedLoaded, "loaded");
        Keep(MediationService::RewardedDisplayed, "displayed");
        Keep(MediationService::RewardedClicked, "clicked");
        Keep(MediationService::RewardedHidden, "hidden");
        KeepCode(MediationService::RewardedLoadFailed, "load failed");
        KeepCode(MediationService::RewardedFailedToDisplay, "display failed");
        connections_.push_back(MediationService::RewardedReceivedReward.Connect(
            nullptr,
            [this](std::string, platform::MediationReward) { heard_.push_back("reward"); }));
    }
    // The name is captured by copy because the handler runs long after this call has returned.
    void Keep(platform::Event<std::string>& event, std::string name) {
        connections_.push_back(
            event.Connect(nullptr, [this, name](std::string) { heard_.push_back(name); }));
    }
    // Appends the code to the name, so a test can compare "load failed 204" as one text.
    void KeepCode(platform::Event<std::string, int>& event, std::string name) {
        connections_.push_back(event.Connect(nullptr, [this, name](std::string, int code) {
            heard_.push_back(name + " " + std::to_string(code));
        }));
    }

    // Gives nullptr when no player exists, which the show test uses to see that the screen is
    // gone.
    static platform::RewardedVideoPlayer* Screen() {
        return platform::SceneManager::PersistentScene()
            .FindObjectOfType<platform::RewardedVideoPlayer>();
    }

    std::vector<std::string> heard_;
    std::vector<platform::Connection> connections_;
};

TEST_F(MediationServiceTest, ALoadAnswersAfterItsDelay) {
    // The first value is the delay in seconds and the second the share of loads that fail. The
    // frame counts fit steps of 1/60 second: 29 steps make about 0.483 seconds, just short of the
    // delay, and 31 make about 0.517.
    MediationService::Configure(0.5, 0, 1);
    MediationService::LoadRewarded(Unit);
    FrameStepper::Step(29);
    EXPECT_FALSE(MediationService::IsReady(Unit));
    EXPECT_TRUE(heard_.empty());
    FrameStepper::Step(2);
    EXPECT_TRUE(MediationService::IsReady(Unit));
    EXPECT_EQ(heard_, std::vector<std::string>{"loaded"});
}

TEST_F(MediationServiceTest, LoadsFailAtTheConfiguredRate) {
    // A fixed seed makes the same loads fail on each run.
    platform::Random::Seed(7);
    MediationService::Configure(0, 0.25, 1);
    int failures = 0;
    constexpr int Loads = 400;
    for (int i = 0; i < Loads; ++i) {
        // Clearing the list leaves just the outcome of this pass, and a new unit name keeps
        // earlier loads from affecting it.
        heard_.clear();
        MediationService::LoadRewarded("unit" + std::to_string(i));
        FrameStepper::Step();
        failures += heard_ == std::vector<std::string>{"load failed 204"} ? 1 : 0;
    }
    // Of 400 loads about 100 should fail, and 60 to 140 are accepted.
    EXPECT_NEAR(failures, Loads / 4, Loads / 10);
}

TEST_F(MediationServiceTest, ASecondLoadWhileOneIsUnderWayIsIgnored) {
    MediationService::Configure(0.5, 0, 1);
    MediationService::LoadRewarded(Unit);
    MediationService::LoadRewarded(Unit);
    // Runs well past the delay, so a second answer would have had time to arrive.
    FrameStepper::Step(60);
    EXPECT_EQ(heard_, std::vector<std::string>{"loaded"});
}

TEST_F(MediationServiceTest, AShowPlaysDisplayedClickedRewardHidden) {
    MediationService::LoadRewarded(Unit);
    FrameStepper::Step();
    MediationService::ShowRewarded(Unit);
    // Showing uses up the loaded video, so the unit has to be loaded again before its next show.
    EXPECT_FALSE(MediationService::IsReady(Unit));
    // This call is refused while the first video plays, which puts the busy error between
    // "displayed" and "reward" without disturbing the show.
    MediationService::ShowRewarded(Unit);
    // The configured video lasts one second, about 60 frames; the limit of 70 leaves some room and
    // keeps a stuck show from looping forever.
    ASSERT_TRUE(FrameStepper::StepUntil([] { return !MediationService::IsShowing(); }, 70));

    const std::string busy =
        "display failed " + std::to_string(MediationService::ErrorAlreadyShowing);
    const std::vector<std::string> expected{"loaded", "displayed", busy, "reward", "hidden"};
    EXPECT_EQ(heard_, expected);
    // The show may end a frame before its screen object is gone.
    FrameStepper::Step();
    EXPECT_EQ(Screen(), nullptr);
}

TEST_F(MediationServiceTest, NothingShowsWithoutAReadyVideoOrBeforeInitialising) {
    MediationService::ShowRewarded(Unit);
    // Listeners survive the reset: the failed load after it is still heard.
    MediationService::Reset();
    MediationService::LoadRewarded(Unit);
    FrameStepper::Step();
    const std::vector<std::string> expected{
        "display failed " + std::to_string(MediationService::ErrorNotReady),
        "load failed " + std::to_string(MediationService::ErrorNotInitialized)};
    EXPECT_EQ(heard_, expected);
}

TEST_F(MediationServiceTest, WithoutAKeyTheServiceNeverStarts) {
    // Drops the key given in SetUp, so Initialize has none to work with.
    MediationService::Reset();
    MediationService::Initialize();
    FrameStepper::Step(5);
    EXPECT_FALSE(MediationService::IsInitialized());
}

}  // namespace
