/*
 * Checks the advertisement controller together with the mediation service: rewards, saved counters
 * and times, events, button visibility and the work cooldown. The fixture records AdCompleted and
 * AdFailed in two vectors, which tests compare or clear between steps. A test starts the objects,
 * shows a video with Watch or with ShowAd followed by WatchToEnd, and then reads the player, the
 * save and the events. WorkAdTest builds its own controller, since that one needs references set
 * before it wakes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "advertising/AdsDump.h"
#include "economy/Choice.h"
#include "economy/Item.h"
#include "economy/Study.h"
#include "persistence/SaveManager.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/app/StateDump.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/RewardedVideoPlayer.h"
#include "platform/time/DeviceClock.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "shell/LocalizatedText.h"
#include "shell/Settings.h"
#include "support/FrameStepper.h"
#include "AdsFixture.h"

using platform::DateTime;
using platform::DeviceClock;
using platform::GameObject;
using platform::TimeSpan;
using testsupport::FrameStepper;

namespace {

class AdsControllerTest : public testsupport::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        AdsController::AdCompleted.Subscribe(this, &AdsControllerTest::OnCompleted);
        AdsController::AdFailed.Subscribe(this, &AdsControllerTest::OnFailed);
    }
    // Unsubscribed before the base teardown, so that no event reaches a fixture on its way out.
    void TearDown() override {
        AdsController::AdCompleted.Unsubscribe(this, &AdsControllerTest::OnCompleted);
        AdsController::AdFailed.Unsubscribe(this, &AdsControllerTest::OnFailed);
        AdsFixture::TearDown();
    }

    void OnCompleted(AdType type) { completed_.push_back(type); }
    void OnFailed(AdType type) { failed_.push_back(type); }

    std::vector<AdType> completed_;
    std::vector<AdType> failed_;
};

TEST_F(AdsControllerTest, EachTypeGrantsItsReward) {
    struct Case {
        AdType type;
        std::int64_t money;
        float health;
        float mood;
        int cat, dog, parrot, resuscitation;
        const char* placement;
    };
    // Each round begins with money 1000, health 50 and mood 50. Health and Mood add 20, the pets
    // and Resuscitation raise their own counter by one, Forced pays 1, and None and Roulette
    // change nothing yet still complete.
    const Case cases[] = {
        {AdType::Health, 1000, 70, 50, 0, 0, 0, 0, "health"},
        {AdType::Mood, 1000, 50, 70, 0, 0, 0, 0, "mood"},
        {AdType::Cat, 1000, 50, 50, 1, 0, 0, 0, "cat"},
        {AdType::Dog, 1000, 50, 50, 0, 1, 0, 0, "dog"},
        {AdType::Parrot, 1000, 50, 50, 0, 0, 1, 0, "parrot"},
        {AdType::Resuscitation, 1000, 50, 50, 0, 0, 0, 1, "resuscitation"},
        {AdType::Forced, 1001, 50, 50, 0, 0, 0, 0, "forced"},
        {AdType::None, 1000, 50, 50, 0, 0, 0, 0, "none"},
        {AdType::Roulette, 1000, 50, 50, 0, 0, 0, 0, "roulette"},
    };
    StartAds();
    for (const Case& c : cases) {
        SCOPED_TRACE(AdTypeName(c.type));
        // Reset on every round, or the rewards of earlier cases would add up.
        Player::Money(1000);
        Player::Health(50);
        Player::Mood(50);
        AdsController::CatAds(0);
        AdsController::DogAds(0);
        AdsController::ParrotAds(0);
        AdsController::ResuscitationAds(0);
        completed_.clear();

        Watch(c.type);

        EXPECT_EQ(Player::Money(), c.money);
        EXPECT_FLOAT_EQ(Player::Health(), c.health);
        EXPECT_FLOAT_EQ(Player::Mood(), c.mood);
        EXPECT_EQ(AdsController::CatAds(), c.cat);
        EXPECT_EQ(AdsController::DogAds(), c.dog);
        EXPECT_EQ(AdsController::ParrotAds(), c.parrot);
        EXPECT_EQ(AdsController::ResuscitationAds(), c.resuscitation);
        EXPECT_EQ(AppovinController::LastShow().placement, c.placement);
        EXPECT_EQ(completed_, std::vector<AdType>{c.type});
    }
}

// Even with no advertisement ready: nothing is shown, the reward, the saved
// time and total and the event come at once.
TEST_F(AdsControllerTest, TheCheatModeGrantsAtOnceWithoutAnAdvertisement) {
    StartAds();
    player_->gameObject().GetScene()->CreateRoot("Settings")->AddComponent<::Settings>();
    ::Settings::IsCheat(true);
    platform::MediationService::Reset();
    // isAdAvailable is a stored answer, so it has to be refreshed after the service is reset.
    AdsController::CheckCurrentAvailability();
    ASSERT_FALSE(AdsController::isAdAvailable);
    Player::Health(50);

    AdsController::ShowAd(AdType::Health);

    EXPECT_FALSE(platform::MediationService::IsShowing());
    EXPECT_EQ(AppovinController::LastShow().placement, "");
    EXPECT_FLOAT_EQ(Player::Health(), 70);
    EXPECT_EQ(completed_, std::vector<AdType>{AdType::Health});
    EXPECT_TRUE(failed_.empty());
    EXPECT_EQ(SaveManager::LoadAdsTotalCount(), 1);
    // The grant comes within ShowAd, with no frame in between, so the saved time equals the
    // present.
    EXPECT_EQ(SaveManager::LoadAdsLastTime(AdType::Health), DeviceClock::Now());
}

TEST_F(AdsControllerTest, CompletionSavesTheTimeOfItsTypeAndCountsTheTotal) {
    StartAds();
    // Taken before the first video: after the extra five minutes only the second showing can
    // satisfy the bound below, so the later time must have replaced the earlier.
    const DateTime watched = DeviceClock::Now();
    Watch(AdType::Dog);
    DeviceClock::Add(TimeSpan::FromMinutes(5));
    Watch(AdType::Dog);

    EXPECT_EQ(SaveManager::LoadAdsTotalCount(), 2);
    EXPECT_GE(SaveManager::LoadAdsLastTime(AdType::Dog), watched + TimeSpan::FromMinutes(5));
    EXPECT_EQ(SaveManager::LoadAdsLastTime(AdType::Cat), DateTime::MinValue());
}

TEST_F(AdsControllerTest, StudyAdvertisementCountsAsAMonthOfTheAskingCourse) {
    StartAds();
    Study course;
    course.key = "Barista";
    course.startMonth = 4;
    // One short of the 3 expected after the first credited video; the showing without a course
    // must leave it at 2.
    course.exp = 2;

    Watch(AdType::Study);  // a study advertisement with no course asking grants nothing
    AdsController::ShowAd(AdType::Study, &course);
    WatchToEnd();
    EXPECT_EQ(course.exp, 3);
    // The month is saved under the course's common key as well, not only held in the object.
    EXPECT_EQ(SaveManager::LoadExperience(course.CommonKey()), 3);

    FrameStepper::StepUntil(&AppovinController::IsAdAvailable, 10);
    AdsController::ShowAd(AdType::Study, &course);
    WatchToEnd();
    // The second credited video takes exp from 3 to EXP_MAX, which completes the course.
    EXPECT_TRUE(course.IsComplited());
    EXPECT_EQ(course.exp, Study::EXP_MAX);
}

TEST_F(AdsControllerTest, TheRewardGoesToTheLastRequestBeforeTheCompletion) {
    StartAds();
    Player::Health(50);
    Player::Mood(50);
    AdsController::ShowAd(AdType::Health);  // the video starts: this one shows
    AdsController::ShowAd(AdType::Mood);    // nothing ready now, but it is the pending request
    WatchToEnd();

    // The controller keeps one pending type, and the second call overwrote it while the first
    // video played; the completion rewards what is pending, so health stays at 50.
    EXPECT_EQ(AdsController::adTypeBuffer, AdType::Mood);
    EXPECT_FLOAT_EQ(Player::Health(), 50);
    EXPECT_FLOAT_EQ(Player::Mood(), 70);
    EXPECT_EQ(completed_, std::vector<AdType>{AdType::Mood});
}

TEST_F(AdsControllerTest, PetCountersKeepCountingPastTheirMaximum) {
    StartAds();
    Item cat;
    cat.itemType = ItemType::Cat;
    cat.ByAds = true;
    // A price this high leaves the advertisement counter as the way to the offer.
    cat.cost = 1e9f;
    // Starting at 1 makes this CatAdsMax - 1 videos, one short of the offer.
    for (int i = 1; i < AdsController::CatAdsMax; ++i) Watch(AdType::Cat);
    EXPECT_FALSE(Choice::Of(cat).offered);

    Watch(AdType::Cat);
    EXPECT_EQ(AdsController::CatAds(), AdsController::CatAdsMax);
    EXPECT_TRUE(Choice::Of(cat).offered);

    // A video past the maximum is still counted, not clamped.
    Watch(AdType::Cat);
    EXPECT_EQ(AdsController::CatAds(), AdsController::CatAdsMax + 1);
}

TEST_F(AdsControllerTest, CountersBelongToTheLifeAndShowInTheDump) {
    AdsDump::Register();
    StartAds();
    Watch(AdType::Parrot);
    Watch(AdType::Resuscitation);
    AdsController::ShowAd(AdType::Dog);  // pending, the video still playing

    const auto section = platform::StateDump::Build()["ads"];
    EXPECT_EQ(section["available"], true);
    EXPECT_EQ(section["pending"], "Dog");
    // Two completed videos give a total of 2; the Dog request is only pending, so its counter
    // stays 0.
    EXPECT_EQ(section["counters"],
              (nlohmann::ordered_json{
                  {"cat", 0}, {"dog", 0}, {"parrot", 1}, {"resuscitation", 1}, {"total", 2}}));
    // Another save slot has its own counters, so both the parrots and the total read 0 there.
    SaveManager::CurrentSaveIndex(1);
    EXPECT_EQ(AdsController::ParrotAds(), 0);
    EXPECT_EQ(platform::StateDump::Build()["ads"]["counters"]["total"], 0);
    // The section was registered outside the fixture, so it is taken out again for later tests.
    platform::StateDump::RemoveSection("ads");
}

TEST_F(AdsControllerTest, ClosingTheVideoEarlyGrantsNothingAndKeepsTheRequestPending) {
    StartAds();
    Player::Health(50);
    AdsController::ShowAd(AdType::Health);
    // Lets the video run a little; the assertion makes sure it is closed midway and not after its
    // end.
    FrameStepper::Step(30);
    ASSERT_TRUE(platform::MediationService::IsShowing());
    auto* screen = platform::SceneManager::PersistentScene().FindObjectOfType<
        platform::RewardedVideoPlayer>();
    screen->closeButton->OnClick();
    FrameStepper::Step(200);

    EXPECT_FLOAT_EQ(Player::Health(), 50);
    EXPECT_TRUE(completed_.empty());
    EXPECT_EQ(SaveManager::LoadAdsTotalCount(), 0);
    EXPECT_EQ(AdsController::adTypeBuffer, AdType::Health);
}

// With no video ready: the notice, AdFailed, the buttons hidden or disabled,
// and a poll once a second that brings them back when one is ready again.
TEST_F(AdsControllerTest, AvailabilityFollowsTheAdapter) {
    StartAds();
    // The load time of 5 seconds applies to the next video; the one already ready can still be
    // watched.
    platform::MediationService::Configure(5, 0, VideoSeconds);
    GameObject* notice = player_->gameObject().GetScene()->CreateRoot("NoAds");
    notice->SetActive(false);
    ads_->NoAdsGO = notice;
    GameObject* hidden = player_->gameObject().GetScene()->CreateRoot("AdButton");
    auto* disabled =
        player_->gameObject().GetScene()->CreateRoot("AdRow")->AddComponent<platform::Button>();
    ads_->RegisterHideIfNoAds(hidden);
    ads_->RegisterDisableIfNoAds(disabled);
    int changes = 0;
    auto counting = AdsController::AdAvailabilityChanged.Connect(nullptr, [&] { ++changes; });

    Watch(AdType::Mood);  // the next video takes 5 seconds to load
    AdsController::ShowAd(AdType::Cat);

    EXPECT_EQ(failed_, std::vector<AdType>{AdType::Cat});
    EXPECT_TRUE(notice->ActiveSelf());
    EXPECT_FALSE(AdsController::isAdAvailable);
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_FALSE(disabled->interactable);
    EXPECT_EQ(AdsController::CatAds(), 0);
    // One change so far, from ready to not ready; the return adds the second.
    EXPECT_EQ(changes, 1);

    ASSERT_TRUE(FrameStepper::StepUntil([] { return AdsController::isAdAvailable; }, 60 * 8));
    EXPECT_TRUE(hidden->ActiveSelf());
    EXPECT_TRUE(disabled->interactable);
    EXPECT_EQ(changes, 2);
    const auto& reports = platform::AnalyticsService::Recent();
    auto report = std::find_if(reports.begin(), reports.end(), [](const platform::AnalyticsEvent& event) {
        return event.event == "Can show ad now";
    });
    ASSERT_NE(report, reports.end());
    // The gap is about the 5 seconds of loading; the tolerance of 1 covers the once-a-second poll.
    EXPECT_NEAR(report->parameters["Time Without Ad"].get<double>(), 5, 1);
}

TEST_F(AdsControllerTest, ButtonsFollowAvailabilityFromTheMomentTheyRegister) {
    StartAds();
    platform::MediationService::Reset();  // the service forgets its video
    AdsController::CheckCurrentAvailability();
    platform::Scene& scene = *player_->gameObject().GetScene();
    GameObject* kept = scene.CreateRoot("Kept");
    GameObject* dropped = scene.CreateRoot("Dropped");
    GameObject* destroyed = scene.CreateRoot("Destroyed");
    for (GameObject* button : {kept, dropped, destroyed}) ads_->RegisterHideIfNoAds(button);
    // Registering applies the present state at once, without waiting for the next change.
    EXPECT_FALSE(kept->ActiveSelf());

    // Taken off the list while hidden, it is not shown again when a video returns, which the last
    // check confirms.
    ads_->UnregisterHideIfNoAds(dropped);
    // It is still registered when it goes, so the controller has to cope with a dead entry when
    // availability returns.
    platform::Destroy(destroyed);
    // After the reset the service is given its key and started anew, so that it loads a video
    // again.
    platform::MediationService::SetSdkKey(Settings().sdkKey);
    platform::MediationService::Initialize();
    ASSERT_TRUE(FrameStepper::StepUntil([] { return AdsController::isAdAvailable; }, 120));
    EXPECT_TRUE(kept->ActiveSelf());
    EXPECT_FALSE(dropped->ActiveSelf());
}

class WorkAdTest : public AdsControllerTest {
protected:
    // Built by hand on StartLife instead of StartAds: the controller and the adapter share one
    // object that stays inactive until the faces, the label and the cooldown are set.
    void StartWithFaces() {
        StartLife();
        platform::Scene& scene = *player_->gameObject().GetScene();
        ready_ = scene.CreateRoot("WorkHasAd");
        cooling_ = scene.CreateRoot("WorkNotAd");
        label_ = scene.CreateRoot("WorkLabel");
        label_->AddComponent<platform::Text>();
        auto* localized = label_->AddComponent<LocalizatedText>();
        GameObject* adsObject = scene.CreateRoot("Ads");
        adsObject->SetActive(false);  // the scene sets the references before it wakes
        ads_ = adsObject->AddComponent<AdsController>();
        ads_->workAdCooldownMinutes = 30;
        ads_->workHasAdGO = ready_;
        ads_->workNotAdGO = cooling_;
        ads_->localizatedText = localized;
        adapter_ = adsObject->AddComponent<AppovinController>();
        adsObject->SetActive(true);
        ASSERT_TRUE(FrameStepper::StepUntil(&AppovinController::IsAdAvailable, 10));
    }

    bool ShowsReadyFace() const {
        // The faces exclude each other, so every reading also checks that exactly one is active.
        EXPECT_NE(ready_->ActiveSelf(), cooling_->ActiveSelf());
        return ready_->ActiveSelf();
    }
    std::string LabelKey() const { return label_->GetComponent<LocalizatedText>()->key; }

    // Runs frames of a second each, the device clock moving with them.
    static void RunSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The cooldown is measured on the device clock, while frames drive the updates, so
            // both must advance together.
            DeviceClock::Add(TimeSpan::FromSeconds(1));
            FrameStepper::Step(1, 1.0);
        }
    }

    GameObject* ready_ = nullptr;
    GameObject* cooling_ = nullptr;
    GameObject* label_ = nullptr;
};

TEST_F(WorkAdTest, AWorkAdvertisementExtendsTheBoostAndCoolsTheButtonDown) {
    StartWithFaces();
    EXPECT_TRUE(ads_->IsWorkAdAvailable());
    EXPECT_EQ(LabelKey(), AdsController::WorkReadyKey);

    ads_->ShowWorkAd();  // 12:00
    WatchToEnd();

    EXPECT_TRUE(Player::IsWorkTime());
    EXPECT_FALSE(ShowsReadyFace());
    EXPECT_EQ(LabelKey(), AdsController::WorkCooldownKey);
    EXPECT_FALSE(ads_->IsWorkAdAvailable());

    FrameStepper::StepUntil(&AppovinController::IsAdAvailable, 10);
    // Drops the completion of the first video, so the emptiness below speaks of the second press
    // alone.
    completed_.clear();
    ads_->ShowWorkAd();  // before 12:30 the press does nothing
    EXPECT_FALSE(platform::MediationService::IsShowing());
    EXPECT_TRUE(completed_.empty());

    // 1740 seconds fall short of the 1800-second cooldown; 61 more make 1801 and pass it.
    RunSeconds(29 * 60);
    EXPECT_FALSE(ShowsReadyFace());
    RunSeconds(61);
    EXPECT_TRUE(ShowsReadyFace());
    EXPECT_EQ(LabelKey(), AdsController::WorkReadyKey);
    EXPECT_TRUE(ads_->IsWorkAdAvailable());
}

TEST_F(WorkAdTest, EnteringTheSceneDuringTheCooldownRestoresTheCoolingFace) {
    // Twenty minutes gone of thirty leave 600 seconds. The time is saved before StartWithFaces,
    // because the controller must find it on waking.
    SaveManager::SaveAdsLastTime(AdType::Work, DeviceClock::Now() - TimeSpan::FromMinutes(20));
    StartWithFaces();
    EXPECT_FALSE(ShowsReadyFace());
    EXPECT_EQ(LabelKey(), AdsController::WorkCooldownKey);

    // 540 seconds are within the remaining 600, and 61 more make 601.
    RunSeconds(9 * 60);
    EXPECT_FALSE(ShowsReadyFace());
    RunSeconds(61);
    EXPECT_TRUE(ShowsReadyFace());
}

}  // namespace
