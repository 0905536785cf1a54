/*
 * Connects the mediation service to the game's own advertising events. Enabling starts the SDK,
 * its initialisation subscribes the rewarded handlers and loads the first advertisement, and each
 * dismissal or failed display loads the next. One static ShowState follows a show from ShowAd to
 * its dismissal: the handlers mark what happened, and the analytics reports read it. AdCompleted
 * tells listeners that a reward was earned, AdClosed that the show is over, with or without one.
 */
#include "advertising/AppovinController.h"

#include <cmath>

#include "analytics/Analytics.h"
#include "analytics/AppMetricaWrapper.h"
#include "platform/log/DebugLog.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/MediationService.h"
#include "platform/services/ServicesConfig.h"

using platform::DebugLog;
using platform::MediationService;

namespace {

// A single record shared by the static ShowAd and the event handlers, created on first use.
// Outside this source it is read through LastShow, which gives const access.
AppovinController::ShowState& Show() {
    static AppovinController::ShowState show;
    return show;
}

}  // namespace

const AppovinController::ShowState& AppovinController::LastShow() { return Show(); }

// Clearing the two events drops their listeners, so whoever needs them has to connect again
// afterwards.
void AppovinController::Reset() {
    rewardedAdUnitId.clear();
    Show() = {};
    AdCompleted.Clear();
    AdClosed.Clear();
}

// The unit stays empty until StartSdk accepts the settings, so the service is not asked about an
// empty unit.
bool AppovinController::IsAdAvailable() {
    return !rewardedAdUnitId.empty() && MediationService::IsReady(rewardedAdUnitId);
}

void AppovinController::ShowAd(const std::string& placement) {
    // Replaces the whole record, so the shown, click and reward marks of the previous show do not
    // leak into this one. It comes before ShowRewarded because the service may raise events before
    // that call returns.
    Show() = ShowState{placement};
    // Kept in a variable because the show may use up the advertisement; the report must tell the
    // readiness at the time of the request.
    const bool ready = IsAdAvailable();
    if (ready) MediationService::ShowRewarded(rewardedAdUnitId);
    AppMetricaWrapper::LogVideoAdsAvailable(placement, ready);
}

int AppovinController::RewardReceivedTimes() {
    return platform::Prefs::GetInt(RewardReceivedTimesKey, 0);
}

void AppovinController::OnEnable() {
    if (!StartSdk()) DebugLog::Warning("Ads are off: the mediation settings are not usable");
}

// The subscriptions end with the enabled state; the next enable starts over.
void AppovinController::OnDisable() { subscribed_ = false; }

// The key and unit come from the services settings; ill-formed ones never
// reach the service, so no advertisement becomes available.
bool AppovinController::StartSdk() {
    const platform::ServicesConfig& config = platform::ServicesConfig::Current();
    if (!config.IsValid()) return false;
    rewardedAdUnitId = config.rewardedAdUnitId;
    MediationService::SetSdkKey(config.sdkKey);
    // Connected before Initialize, so the event is not missed if the service raises it during that
    // call.
    KeepWhileEnabled(MediationService::SdkInitialized, &AppovinController::OnSdkInitialized);
    MediationService::Initialize();
    return true;
}

void AppovinController::OnSdkInitialized() {
    SubscribeRewarded();
    LoadRewardedAd();
}

void AppovinController::SubscribeRewarded() {
    // SdkInitialized may come more than once in one enabled period. A second set of handlers would
    // raise AdCompleted twice for one reward.
    if (subscribed_) return;
    subscribed_ = true;
    KeepWhileEnabled(MediationService::RewardedLoaded, &AppovinController::OnRewardedAdLoadedEvent);
    KeepWhileEnabled(MediationService::RewardedLoadFailed, &AppovinController::OnRewardedAdFailedEvent);
    KeepWhileEnabled(MediationService::RewardedFailedToDisplay,
                     &AppovinController::OnRewardedAdFailedToDisplayEvent);
    KeepWhileEnabled(MediationService::RewardedDisplayed,
                     &AppovinController::OnRewardedAdDisplayedEvent);
    KeepWhileEnabled(MediationService::RewardedClicked, &AppovinController::OnRewardedAdClickedEvent);
    KeepWhileEnabled(MediationService::RewardedHidden, &AppovinController::OnRewardedAdDismissedEvent);
    KeepWhileEnabled(MediationService::RewardedReceivedReward,
                     &AppovinController::OnRewardedAdReceivedRewardEvent);
}

void AppovinController::LoadRewardedAd() {
    DebugLog::Info("LoadRewardedAd");
    MediationService::LoadRewarded(rewardedAdUnitId);
}

platform::Routine AppovinController::LoadRewardedAdLater(double seconds) {
    co_await platform::WaitForSeconds{seconds};
    LoadRewardedAd();
}

void AppovinController::OnRewardedAdLoadedEvent(std::string unit) {
    DebugLog::Info("OnRewardedAdLoadedEvent  " + unit);
    // A load that succeeds ends the row of failures, so the next failure waits 2 seconds again.
    retryAttempt = 0;
}

// Each failure in a row doubles the wait: 2, 4, 8 ... seconds of game time.
void AppovinController::OnRewardedAdFailedEvent(std::string unit, int errorCode) {
    DebugLog::Info("OnRewardedAdFailedEvent  " + unit + "  errorCode " +
                   std::to_string(errorCode));
    retryAttempt += 1;
    // The wait has no upper limit: the tenth failure in a row waits 1024 seconds.
    StartRoutine(LoadRewardedAdLater(std::ldexp(1.0, retryAttempt)));
}

void AppovinController::OnRewardedAdFailedToDisplayEvent(std::string unit, int errorCode) {
    DebugLog::Info("OnRewardedAdFailedToDisplayEvent  " + unit + "  errorCode " +
                   std::to_string(errorCode));
    AppMetricaWrapper::LogVideoAdsStarted(Show().placement, "failed");
    // Nothing was displayed, yet AdClosed is still raised: AdsController paused the music before
    // the show and resumes it on this event.
    AdClosed.Raise();
    LoadRewardedAd();
}

void AppovinController::OnRewardedAdDisplayedEvent(std::string unit) {
    DebugLog::Info("OnRewardedAdDisplayedEvent  " + unit);
    AppMetricaWrapper::LogVideoAdsStarted(Show().placement, "success");
    Kestrune::Analytics::LogAdImpression();
    // Lets the dismissal handler report a watch; without this mark it reports none.
    Show().shown = true;
}

void AppovinController::OnRewardedAdClickedEvent(std::string unit) {
    DebugLog::Info("OnRewardedAdClickedEvent  " + unit);
    Show().click = true;
    Kestrune::Analytics::LogAdClick();
}

void AppovinController::OnRewardedAdDismissedEvent(std::string unit) {
    DebugLog::Info("OnRewardedAdDismissedEvent  " + unit);
    AdClosed.Raise();
    LoadRewardedAd();
    const ShowState& show = Show();
    // The reward mark tells a video watched to its reward from one closed early.
    if (show.shown) AppMetricaWrapper::LogVideoAdsWatch(show.placement, show.click, show.reward);
}

// The reward's content is only logged here. What the player gets is decided by AdsController, from
// the type it holds as pending.
void AppovinController::OnRewardedAdReceivedRewardEvent(std::string unit,
                                                        platform::MediationReward reward) {
    DebugLog::Info("OnRewardedAdReceivedRewardEvent  " + unit + "  reward " + reward.ToString());
    Show().reward = true;
    AdCompleted.Raise();
    const int times = RewardReceivedTimes() + 1;
    platform::Prefs::SetInt(RewardReceivedTimesKey, times);
    // The count is kept in Prefs, not in this object, so a new instance continues it. If
    // RewardsPerReport were 5, the reports would come at 5, 10, 15 and so on.
    if (times % RewardsPerReport == 0) Kestrune::Analytics::LogRewardedVideoReceivedTimes(RewardsPerReport);
}
