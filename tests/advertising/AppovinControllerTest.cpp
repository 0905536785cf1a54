/*
 * Runs the AppovinController adapter against a mediation service whose load delay, failure rate
 * and video length the tests set. The usual path is settings in force, adapter added to the
 * player, frames stepped until a video is ready, ShowAd, then a button press on the ad screen or a
 * wait for the end. Results are read from the adapter's log lines, the AdCompleted count and the
 * static LastShow record. Starting settings must be in force before StartAdapter; later changes go
 * through MediationService::Configure.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

#include "platform/log/DebugLog.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/RewardedVideoPlayer.h"
#include "platform/time/GameTime.h"
#include "platform/widgets/Button.h"
#include "support/FrameStepper.h"
#include "AdsFixture.h"

using platform::MediationService;
using testsupport::FrameStepper;

namespace {

class AppovinControllerTest : public testsupport::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        AppovinController::AdCompleted.Subscribe(this, &AppovinControllerTest::OnCompleted);
    }
    void TearDown() override {
        // AdCompleted is static and outlives the fixture, so the subscription must end here; left
        // in place, it would refer to a destroyed object in the next test.
        AppovinController::AdCompleted.Unsubscribe(this, &AppovinControllerTest::OnCompleted);
        AdsFixture::TearDown();
    }
    void OnCompleted() { ++completed_; }

    // Only the adapter, as on a screen with no advertisement buttons.
    void StartAdapter() {
        // Unlike StartAds, this leaves ads_ null and does not wait for a video, so tests that need
        // one step until IsAdAvailable themselves.
        StartLife();
        adapter_ = player_->gameObject().AddComponent<AppovinController>();
    }

    static platform::RewardedVideoPlayer* Screen() {
        return platform::SceneManager::PersistentScene()
            .FindObjectOfType<platform::RewardedVideoPlayer>();
    }

    // The adapter's log lines from the first that starts with `from` on.
    static std::vector<std::string> LoggedFrom(const std::string& from) {
        std::vector<std::string> lines;
        for (const auto& line : platform::DebugLog::Lines()) {
            // The prefix counts only until the first line is kept; after that, each line that is
            // an "On" event or a load passes, whatever its prefix.
            if (lines.empty() && !line.text.starts_with(from)) continue;
            if (line.text.starts_with("On") || line.text == "LoadRewardedAd") {
                lines.push_back(line.text);
            }
        }
        return lines;
    }

    // Steps until the next "LoadRewardedAd" and gives the game time it came at.
    static double NextLoadTime() {
        // The count is taken first, so a load already logged does not end the wait. The limit is
        // 2400 frames, 40 seconds at 60 a second.
        const int before = CountLogged("LoadRewardedAd");
        EXPECT_TRUE(FrameStepper::StepUntil(
            [before] { return CountLogged("LoadRewardedAd") > before; }, 60 * 40));
        return platform::GameTime::Time();
    }

    int completed_ = 0;
};

TEST_F(AppovinControllerTest, FailedLoadsAreRetriedAfterDoublingDelays) {
    platform::ServicesConfig failing = Settings();
    failing.failureRate = 1;
    platform::ServicesConfig::Use(failing);
    StartAdapter();
    double last = NextLoadTime();
    // Each pass measures from the previous load: with the first at time t, the retries come near t
    // + 2, t + 6 and t + 14. The tolerance is three frames at 60 a second.
    for (double delay : {2.0, 4.0, 8.0}) {
        const double at = NextLoadTime();
        EXPECT_NEAR(at - last, delay, 0.05);
        last = at;
    }
    EXPECT_EQ(adapter_->retryAttempt, 3);

    // The fourth load would fail too; this time the network fills it.
    MediationService::Configure(0, 0, VideoSeconds);
    ASSERT_TRUE(FrameStepper::StepUntil(&AppovinController::IsAdAvailable, 5));
    EXPECT_EQ(adapter_->retryAttempt, 0);

    MediationService::Configure(0, 1, VideoSeconds);
    AppovinController::ShowAd("dog");
    Screen()->closeButton->OnClick();  // hidden: reloads at once, and that load fails
    const double reload = platform::GameTime::Time();
    // The reload was logged within the click, so the next load is its first retry. It comes after
    // 2 seconds, not 16, because the successful load set retryAttempt back to 0.
    EXPECT_NEAR(NextLoadTime() - reload, 2, 0.05);
}

TEST_F(AppovinControllerTest, AWatchedVideoNotifiesInTheServicesOrder) {
    StartAdapter();
    ASSERT_TRUE(FrameStepper::StepUntil(&AppovinController::IsAdAvailable, 10));
    AppovinController::ShowAd("health");
    Screen()->videoButton->OnClick();
    WatchToEnd();
    FrameStepper::Step(2);

    const std::string unit = "  " + Unit;
    const std::vector<std::string> expected{
        "OnRewardedAdDisplayedEvent" + unit,
        "OnRewardedAdClickedEvent" + unit,
        "OnRewardedAdReceivedRewardEvent" + unit + "  reward Reward: 1 coin",
        "OnRewardedAdDismissedEvent" + unit,
        "LoadRewardedAd",
        "OnRewardedAdLoadedEvent" + unit,
    };
    // The search starts at the displayed event, so the first load stays out of the list. The
    // reward must precede the dismissal, and the new load must follow it.
    EXPECT_EQ(LoggedFrom("OnRewardedAdDisplayedEvent"), expected);
    EXPECT_EQ(completed_, 1);
    const AppovinController::ShowState& show = AppovinController::LastShow();
    EXPECT_EQ(show.placement, "health");
    EXPECT_TRUE(show.shown && show.click && show.reward);
    EXPECT_TRUE(AppovinController::IsAdAvailable());
}

TEST_F(AppovinControllerTest, AVideoClosedEarlyEarnsNothing) {
    StartAdapter();
    ASSERT_TRUE(FrameStepper::StepUntil(&AppovinController::IsAdAvailable, 10));
    AppovinController::ShowAd("mood");
    FrameStepper::Step(30);
    Screen()->closeButton->OnClick();
    // These 130 frames outlast the whole video, so a reward still pending after the close would
    // show up in the counts.
    FrameStepper::Step(static_cast<int>(VideoSeconds * 60) + 10);

    EXPECT_EQ(completed_, 0);
    EXPECT_EQ(AppovinController::RewardReceivedTimes(), 0);
    const AppovinController::ShowState& show = AppovinController::LastShow();
    EXPECT_TRUE(show.shown);
    EXPECT_FALSE(show.reward);
    EXPECT_EQ(Screen(), nullptr);
    const std::vector<std::string> expected{
        "OnRewardedAdDisplayedEvent  " + Unit,
        "OnRewardedAdDismissedEvent  " + Unit,
        "LoadRewardedAd",
        "OnRewardedAdLoadedEvent  " + Unit,
    };
    EXPECT_EQ(LoggedFrom("OnRewardedAdDisplayedEvent"), expected);
}

TEST_F(AppovinControllerTest, AVideoThatCannotBeShownIsReportedAndReplaced) {
    StartAdapter();
    ASSERT_TRUE(FrameStepper::StepUntil(&AppovinController::IsAdAvailable, 10));
    // Taking the builder away after the load leaves a ready video with no screen, so ShowAd fails
    // at display and not for want of a video.
    MediationService::SetScreenBuilder(nullptr);
    AppovinController::ShowAd("slot");
    FrameStepper::Step(2);

    EXPECT_EQ(completed_, 0);
    EXPECT_FALSE(AppovinController::LastShow().shown);
    const std::string code = std::to_string(MediationService::ErrorNoScreen);
    const std::vector<std::string> expected{
        "OnRewardedAdFailedToDisplayEvent  " + Unit + "  errorCode " + code,
        "LoadRewardedAd",
        "OnRewardedAdLoadedEvent  " + Unit,
    };
    EXPECT_EQ(LoggedFrom("OnRewardedAdFailedToDisplayEvent"), expected);
}

TEST_F(AppovinControllerTest, ShowingWithNothingReadyShowsNothing) {
    platform::ServicesConfig slow = Settings();
    slow.loadDelaySeconds = 30;
    platform::ServicesConfig::Use(slow);
    StartAdapter();
    // Five frames are far short of the 30-second load, so the request finds nothing ready, yet its
    // placement is still recorded.
    FrameStepper::Step(5);
    AppovinController::ShowAd("cat");
    EXPECT_FALSE(MediationService::IsShowing());
    EXPECT_EQ(AppovinController::LastShow().placement, "cat");
    EXPECT_FALSE(AppovinController::LastShow().shown);
}

TEST_F(AppovinControllerTest, RewardsAreCountedForTheInstallation) {
    // The stored count is set before the adapter starts; two watched videos must add to it, 29 + 2
    // = 31, not restart it.
    platform::Prefs::SetInt(AppovinController::RewardReceivedTimesKey, 29);
    StartAdapter();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(FrameStepper::StepUntil(&AppovinController::IsAdAvailable, 10));
        AppovinController::ShowAd("daily");
        WatchToEnd();
    }
    EXPECT_EQ(platform::Prefs::GetInt(AppovinController::RewardReceivedTimesKey, 0), 31);
    EXPECT_EQ(completed_, 2);
}

TEST_F(AppovinControllerTest, DisablingStopsListeningToTheService) {
    StartAdapter();
    ASSERT_TRUE(FrameStepper::StepUntil(&AppovinController::IsAdAvailable, 10));
    AppovinController::ShowAd("work");
    // The video is already on screen and runs to its end, but the disabled adapter hears neither
    // the reward nor the dismissal.
    adapter_->SetEnabled(false);
    WatchToEnd();
    EXPECT_EQ(completed_, 0);
    EXPECT_EQ(CountLogged("OnRewardedAdDismissedEvent  " + Unit), 0);
}

// Settings whose key or unit is not of the service's form never reach it.
class AppovinSettingsTest : public AppovinControllerTest {
protected:
    void TearDown() override {
        std::filesystem::remove_all(folder_);
        AppovinControllerTest::TearDown();
    }

    platform::ServicesConfig ReadWritten(const std::string& key, const std::string& unit) {
        std::filesystem::create_directories(folder_);
        const std::filesystem::path file = folder_ / "services.json";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // Read opens it. Key and unit go in unescaped and must hold no quotes or backslashes.
        std::ofstream(file) << R"({"mediation": {"sdkKey": ")" << key
                            << R"(", "rewardedAdUnitId": ")" << unit
                            << R"(", "loadDelaySeconds": 0, "failureRate": 0}})";
        return platform::ServicesConfig::Read(file);
    }

    std::filesystem::path folder_ =
        std::filesystem::temp_directory_path() /
        ("coinspire-ads-" + std::to_string(getpid()));  // CTest runs copies of the suite at once
};

TEST_F(AppovinSettingsTest, AnIllFormedKeyOrUnitKeepsAdvertisementsOff) {
    const std::string key = Settings().sdkKey;
    struct Case {
        const char* what;
        std::string key;
        std::string unit;
    };
    // The valid key has 40 + 40 + 6 = 86 characters. The dotted key drops one and adds one, so
    // only the dot is wrong; the long unit has 17 characters instead of 16.
    const Case cases[] = {
        {"short key", key.substr(1), Unit},
        {"key with a dot", key.substr(1) + ".", Unit},
        {"upper-case unit", key, "0123456789ABCDEF"},
        {"long unit", key, Unit + "0"},
        {"no key", "", Unit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const platform::ServicesConfig config = ReadWritten(c.key, c.unit);
        EXPECT_FALSE(config.IsValid());
        platform::ServicesConfig::Use(config);
        StartAdapter();
        FrameStepper::Step(30);
        EXPECT_FALSE(AppovinController::IsAdAvailable());
        EXPECT_FALSE(MediationService::IsInitialized());
        for (const auto& line : platform::DebugLog::Lines()) {
            // An empty key would be found in every line, so that case skips the search.
            if (!c.key.empty()) {
                EXPECT_EQ(line.text.find(c.key), std::string::npos) << line.text;
            }
        }
        MediationService::Reset();
    }
}

TEST_F(AppovinSettingsTest, AWellFormedFileStartsTheService) {
    // Takes the same written-file route as the refused cases, which ties their refusal to the key
    // or unit and not to the file's layout.
    platform::ServicesConfig::Use(ReadWritten(Settings().sdkKey, Unit));
    StartAdapter();
    EXPECT_TRUE(FrameStepper::StepUntil(&AppovinController::IsAdAvailable, 10));
}

}  // namespace
