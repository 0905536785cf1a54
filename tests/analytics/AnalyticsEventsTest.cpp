/*
 * Makes the game's analytics calls and compares the service, event name and parameters that reach
 * the AnalyticsService journal. The life tests fix the player's dates and money, so ages and day
 * counts come out exact. The start tests reset class-wide state to replay several runs over one
 * store, and the advertising tests play a real ad screen frame by frame. Where set-up could leave
 * entries of its own, the journal is emptied just before the action, so the comparison covers that
 * action alone.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "analytics/AdjustLogger.h"
#include "analytics/Analytics.h"
#include "analytics/AnalyticsParameters.h"
#include "analytics/AppMetricaWrapper.h"
#include "analytics/AppsFlyerWrapper.h"
#include "analytics/FacebookController.h"
#include "core/EventManager.h"
#include "economy/Item.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/log/DebugLog.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/RewardedVideoPlayer.h"
#include "platform/widgets/Button.h"
#include "shell/Settings.h"
#include "support/FrameStepper.h"
#include "support/Hand.h"
#include "support/LifeFixture.h"
#include "../advertising/AdsFixture.h"

using platform::AnalyticsService;
using testsupport::FrameStepper;
using Json = nlohmann::ordered_json;

namespace {

struct Sent {
    std::string service;
    std::string event;
    Json parameters;
    // Whole lists are compared with this, so a missing, extra or reordered report fails.
    // Parameters are ordered_json, where the order of the members counts as well.
    bool operator==(const Sent&) const = default;
};

// GoogleTest prints a mismatch through this operator; without it a failure would show the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Sent& sent) {
    return out << sent.service << " \"" << sent.event << "\" " << sent.parameters.dump();
}

// The reports made since the test began, as the journal has them.
std::vector<Sent> Reports(const std::string& service = "") {
    std::vector<Sent> sent;
    for (const auto& event : AnalyticsService::Recent()) {
        // An empty service name lets the reports of every service through, in the order of the
        // journal.
        if (service.empty() || event.service == service) sent.push_back({event.service, event.event, event.parameters});
    }
    return sent;
}

// A player of 25 (born 2000-01-01, now 2025-03-02) with a life snapshot to take.
class AnalyticsEventsTest : public testsupport::LifeFixture {
protected:
    // The dates go into the store before StartLife, the money onto the running player after it. A
    // test that needs another date saves it and starts the life again.
    void SetUp() override {
        LifeFixture::SetUp();
        SaveManager::SavePlayerDateBirth(platform::DateTime(2000, 1, 1));
        SaveManager::SavePlayerDateCurrent(platform::DateTime(2025, 3, 2, 12, 0));
        StartLife();
        Player::Money(1000);
    }

    static Item ItemOf(ItemType type, float power) {
        Item item;
        item.itemType = type;
        item.power = power;
        return item;
    }
};

// One purchase makes two reports: one with type and power joined in its name, one with a fixed
// name that carries them as parameters. The power drops needless decimals, so 3.0 gives "Car3" and
// 2.5 gives "Home2.5".
TEST_F(AnalyticsEventsTest, ANewItemIsReportedByItsTypeAndShortestPower) {
    struct Case {
        ItemType type;
        float power;
        const char* first;
    };
    for (const Case& c : {Case{ItemType::Car, 3, "Buy Car3"}, Case{ItemType::Home, 2.5f, "Buy Home2.5"},
                          Case{ItemType::Family, 12, "Buy Family12"}}) {
        SCOPED_TRACE(c.first);
        AnalyticsService::Reset();
        FacebookController::OnSetItem(ItemOf(c.type, c.power));
        const std::vector<Sent> expected{
            {"facebook", c.first, Json{{"At age", 25}}},
            {"facebook", "Buy not premium item",
             Json{{"At age", 25}, {"Type", ItemTypeName(c.type)}, {"Number", c.power}}},
        };
        EXPECT_EQ(Reports(), expected);
    }
    // The last case's two reports are still in the journal and would hide whether power 0 adds
    // any.
    AnalyticsService::Reset();
    FacebookController::OnSetItem(ItemOf(ItemType::Car, 0));
    EXPECT_TRUE(Reports().empty()) << "an item of power 0 is not reported";
}

// Money is 64-bit in the game but is reported within int. 5,000,000,000 is above 2,147,483,647 and
// arrives as INT_MAX, its negative as INT_MIN, and 1234 unchanged.
TEST_F(AnalyticsEventsTest, TheLifeSnapshotCutsMoneyToThe32BitRange) {
    struct Case {
        std::int64_t money;
        int sent;
    };
    for (const Case& c : {Case{5'000'000'000, INT_MAX}, Case{-5'000'000'000, INT_MIN}, Case{1234, 1234}}) {
        Player::Money(c.money);
        // The fraction is dropped, not rounded: 55.9 is reported as 55.
        Player::Health(55.9f);
        AnalyticsService::Reset();
        FacebookController::Revival(true);
        // Has to be an ASSERT, since the next line reads element 0.
        ASSERT_EQ(Reports().size(), 1u);
        const Json sent = Reports()[0].parameters;
        EXPECT_EQ(sent["Money"], c.sent) << c.money;
        EXPECT_EQ(sent["Health"], 55);
        EXPECT_EQ(sent["At age"], 25);
        EXPECT_EQ(sent["Car"], 0.0) << "no car";
        EXPECT_EQ(sent["By ad"], true);
    }
}

TEST_F(AnalyticsEventsTest, TheTutorialCountsDaysFromTheEighteenthBirthday) {
    // The eighteenth birthday is 2018-01-01, so this is 30 days and 23 hours later. The expected
    // 30 shows that only whole days count.
    SaveManager::SavePlayerDateCurrent(platform::DateTime(2018, 1, 31, 23, 0));
    StartLife();
    FacebookController::CompleteTutorial("car");
    const std::vector<Sent> sent = Reports();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].event, "Complete Tutorial car");
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(sent[0].parameters, (Json{{"At age", 18}, {"Days after start", 30}}));
    EXPECT_EQ(sent[1].parameters["Tutorial key"], "car");
}

// Needs no life, as the result follows from the two arguments alone: the first says whether the
// video was clicked, the second whether the reward was given.
TEST(AppMetricaWrapperTest, TheWatchResultNamesTheClickAndAMissingReward) {
    EXPECT_EQ(AppMetricaWrapper::WatchResult(false, true), "watched");
    EXPECT_EQ(AppMetricaWrapper::WatchResult(true, true), "watched clicked");
    EXPECT_EQ(AppMetricaWrapper::WatchResult(false, false), "watched canceled");
    EXPECT_EQ(AppMetricaWrapper::WatchResult(true, false), "watched clicked canceled");
}

TEST_F(AnalyticsEventsTest, SwitchedOffNothingIsReported) {
    Settings::IsAnalyticsOn(false);
    FacebookController::SlotEnter();
    AppMetricaWrapper::LogLevelStart(1, "101");
    EXPECT_TRUE(Reports().empty());
    EXPECT_FALSE(AnalyticsService::Sending());
    Settings::IsAnalyticsOn(true);
    FacebookController::SlotEnter();
    // Exactly one report: those made while the switch was off were dropped, not kept for later.
    EXPECT_EQ(Reports().size(), 1u);
}

// The start-up sequence as two runs of one installation see it.
class AnalyticsStartTest : public testsupport::LifeFixture {
protected:
    // A new run: class-wide state and scenes as a new process has them, the
    // store kept and the player's switch applied as the settings do at start.
    static void NewRun() {
        platform::SceneManager::Reset();
        Kestrune::Analytics::Reset();
        FacebookController::Reset();
        AnalyticsService::Reset();
        // Applied after the reset and before the controller exists, so that its very first reports
        // already obey the player's switch.
        AnalyticsService::SetEnabled(Settings::IsAnalyticsOn());
        LoadEmptyScene("Menu")
            .CreateRoot("FacebookController")
            ->AddComponent<FacebookController>();
        // Steps past the delay before the AppsFlyer start, counting 60 frames to a second, with
        // five frames to spare.
        FrameStepper::Step(static_cast<int>(AppsFlyerWrapper::StartDelaySeconds * 60) + 5);
    }
};

// The first run sends the registration and uses up the first-start mark, so each later run sends a
// login instead. The identifier is kept in the store and must come out the same every time.
TEST_F(AnalyticsStartTest, TheFirstRunRegistersAndLaterRunsLogIn) {
    NewRun();
    EXPECT_EQ(Reports(), (std::vector<Sent>{{"facebook", "fb_mobile_activate_app", Json::object()},
                                            {"appsflyer", "af_complete_registration", Json::object()}}));
    EXPECT_TRUE(Kestrune::Analytics::_initializationCompleted);
    EXPECT_FALSE(Kestrune::Analytics::AdvertiserId.empty());
    EXPECT_FALSE(AppsFlyerWrapper::IsFirstStart());
    const std::string id = Kestrune::Analytics::AdvertiserId;
    for (int run = 0; run < 2; ++run) {
        NewRun();
        EXPECT_EQ(Reports("appsflyer"), (std::vector<Sent>{{"appsflyer", "af_login", Json::object()}}));
        EXPECT_EQ(Kestrune::Analytics::AdvertiserId, id) << "one identifier per installation";
    }
    // One line for the first run and one for each of the two in the loop; NewRun does not clear
    // the log.
    EXPECT_EQ(CountLogged("ATT/ADID INITIALIZED"), 3);
}

// A silent run must not use up the first-start mark, or the registration would never be sent once
// reporting is on again.
TEST_F(AnalyticsStartTest, ARunWithReportingOffLeavesTheRegistrationForALaterRun) {
    Settings::IsAnalyticsOn(false);
    NewRun();
    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(AppsFlyerWrapper::IsFirstStart());
    Settings::IsAnalyticsOn(true);
    NewRun();
    EXPECT_EQ(Reports("appsflyer").at(0).event, "af_complete_registration");
}

TEST_F(AnalyticsStartTest, TheDeviceTokenIsNeverLoggedNorJournaled) {
    NewRun();
    AdjustLogger::SetDeviceToken("push-token-1234567890");
    EXPECT_TRUE(AdjustLogger::HasDeviceToken());
    // A report made after the token is set gives it a chance to leak into the journal. Searching
    // for its beginning also finds a token that was cut short.
    FacebookController::SlotEnter();
    for (const auto& line : platform::DebugLog::Lines()) {
        EXPECT_EQ(line.text.find("push-token"), std::string::npos) << line.text;
    }
    for (const auto& event : AnalyticsService::Recent()) {
        EXPECT_EQ(event.ToJson().dump().find("push-token"), std::string::npos);
    }
}

class AnalyticsAdsTest : public testsupport::AdsFixture {
protected:
    // The ad screen lives in the persistent scene, not in the scene of the life.
    static platform::RewardedVideoPlayer* Screen() {
        return platform::SceneManager::PersistentScene().FindObjectOfType<platform::RewardedVideoPlayer>();
    }
};

// Displayed, clicked, then closed before the reward: the funnel says so.
TEST_F(AnalyticsAdsTest, AnAdClickedAndClosedWithoutItsRewardIsWatchedClickedCanceled) {
    StartAds();
    AnalyticsService::Reset();
    AppovinController::ShowAd("health");
    ASSERT_NE(Screen(), nullptr);
    testsupport::Hand::Tap("#AdScreen/Video");
    // Nine frames are far less than the two-second video, so the close comes before the reward is
    // earned.
    FrameStepper::Step(9);
    testsupport::Hand::Tap("#AdScreen/Close");
    FrameStepper::Step(4);

    std::vector<std::string> events;
    for (const Sent& sent : Reports("appmetrica")) events.push_back(sent.event);
    EXPECT_EQ(events, (std::vector<std::string>{"video_ads_started", "video_ads_available", "video_ads_watch"}));
    const Json watch = Reports("appmetrica").back().parameters;
    // The connection depends on the machine, so the expected value is taken from the report
    // itself; the other values are fixed.
    EXPECT_EQ(watch, (Json{{"ad_type", "rewarded"}, {"placement", "health"},
                           {"result", "watched clicked canceled"}, {"connection", watch["connection"]},
                           {"level_number", -1}, {"level_name", "undefined"}}));
}

// The social network hears of every granted reward and every refused request.
TEST_F(AnalyticsAdsTest, AGrantedRewardAndARefusedRequestReachTheSocialNetwork) {
    StartAds();
    player_->gameObject().AddComponent<EventManager>();
    player_->gameObject().AddComponent<FacebookController>();
    // Set only after StartAds has a video ready. Watch waits at most 10 frames for the next one,
    // which now takes five seconds, so the request for Cat finds none and is refused.
    platform::MediationService::Configure(5, 0, VideoSeconds);  // the next load takes a while
    AnalyticsService::Reset();
    Watch(AdType::Mood);
    AdsController::ShowAd(AdType::Cat);

    std::vector<Sent> sent;
    // Taken by copy, because the members that differ between machines are checked for their type
    // and then erased before the comparison.
    for (Sent report : Reports("facebook")) {
        if (report.event == "Cant show ad") {
            EXPECT_TRUE(report.parameters["Language"].is_string());
            EXPECT_TRUE(report.parameters["Timezone"].is_number());
            report.parameters.erase("Language");
            report.parameters.erase("Timezone");
        }
        sent.push_back(report);
    }
    const Json mood{{"source", AdTypeName(AdType::Mood)}, {"_valueToSum", 1.0}};
    const std::vector<Sent> expected{
        {"facebook", "fb_mobile_add_to_wishlist", mood},
        {"facebook", "Ad shown", mood},
        {"facebook", "Cant show ad", Json{{"source", AdTypeName(AdType::Cat)}, {"_valueToSum", 1.0}}},
    };
    EXPECT_EQ(sent, expected);
}

}  // namespace
