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

AppovinController::ShowState& Show() {
    static AppovinController::ShowState show;
    return show;
}

}  // namespace

const AppovinController::ShowState& AppovinController::LastShow() { return Show(); }

void AppovinController::Reset() {
    rewardedAdUnitId.clear();
    Show() = {};
    AdCompleted.Clear();
    AdClosed.Clear();
}

bool AppovinController::IsAdAvailable() {
    return !rewardedAdUnitId.empty() && MediationService::IsReady(rewardedAdUnitId);
}

void AppovinController::ShowAd(const std::string& placement) {
    Show() = ShowState{placement};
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

void AppovinController::OnDisable() { UnsubscribeRewarded(); }

// The key and unit come from the services settings; ill-formed ones never
// reach the service, so no advertisement becomes available.
bool AppovinController::StartSdk() {
    const platform::ServicesConfig& config = platform::ServicesConfig::Current();
    if (!config.IsValid()) return false;
    rewardedAdUnitId = config.rewardedAdUnitId;
    MediationService::SetSdkKey(config.sdkKey);
    MediationService::SdkInitialized.Unsubscribe(this, &AppovinController::OnSdkInitialized);
    MediationService::SdkInitialized.Subscribe(this, &AppovinController::OnSdkInitialized);
    MediationService::Initialize();
    return true;
}

void AppovinController::OnSdkInitialized() {
    SubscribeRewarded();
    LoadRewardedAd();
}

void AppovinController::SubscribeRewarded() {
    if (subscribed_) return;
    subscribed_ = true;
    MediationService::RewardedLoaded.Subscribe(this, &AppovinController::OnRewardedAdLoadedEvent);
    MediationService::RewardedLoadFailed.Subscribe(this,
                                                   &AppovinController::OnRewardedAdFailedEvent);
    MediationService::RewardedFailedToDisplay.Subscribe(
        this, &AppovinController::OnRewardedAdFailedToDisplayEvent);
    MediationService::RewardedDisplayed.Subscribe(this,
                                                  &AppovinController::OnRewardedAdDisplayedEvent);
    MediationService::RewardedClicked.Subscribe(this,
                                                &AppovinController::OnRewardedAdClickedEvent);
    MediationService::RewardedHidden.Subscribe(this,
                                               &AppovinController::OnRewardedAdDismissedEvent);
    MediationService::RewardedReceivedReward.Subscribe(
        this, &AppovinController::OnRewardedAdReceivedRewardEvent);
}

void AppovinController::UnsubscribeRewarded() {
    if (!subscribed_) return;
    subscribed_ = false;
    MediationService::RewardedLoaded.Unsubscribe(this,
                                                 &AppovinController::OnRewardedAdLoadedEvent);
    MediationService::RewardedLoadFailed.Unsubscribe(this,
                                                     &AppovinController::OnRewardedAdFailedEvent);
    MediationService::RewardedFailedToDisplay.Unsubscribe(
        this, &AppovinController::OnRewardedAdFailedToDisplayEvent);
    MediationService::RewardedDisplayed.Unsubscribe(
        this, &AppovinController::OnRewardedAdDisplayedEvent);
    MediationService::RewardedClicked.Unsubscribe(this,
                                                  &AppovinController::OnRewardedAdClickedEvent);
    MediationService::RewardedHidden.Unsubscribe(this,
                                                 &AppovinController::OnRewardedAdDismissedEvent);
    MediationService::RewardedReceivedReward.Unsubscribe(
        this, &AppovinController::OnRewardedAdReceivedRewardEvent);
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
    retryAttempt = 0;
}

// Each failure in a row doubles the wait: 2, 4, 8 ... seconds of game time.
void AppovinController::OnRewardedAdFailedEvent(std::string unit, int errorCode) {
    DebugLog::Info("OnRewardedAdFailedEvent  " + unit + "  errorCode " +
                   std::to_string(errorCode));
    retryAttempt += 1;
    StartRoutine(LoadRewardedAdLater(std::ldexp(1.0, retryAttempt)));
}

void AppovinController::OnRewardedAdFailedToDisplayEvent(std::string unit, int errorCode) {
    DebugLog::Info("OnRewardedAdFailedToDisplayEvent  " + unit + "  errorCode " +
                   std::to_string(errorCode));
    AppMetricaWrapper::LogVideoAdsStarted(Show().placement, "failed");
    AdClosed.Raise();
    LoadRewardedAd();
}

void AppovinController::OnRewardedAdDisplayedEvent(std::string unit) {
    DebugLog::Info("OnRewardedAdDisplayedEvent  " + unit);
    AppMetricaWrapper::LogVideoAdsStarted(Show().placement, "success");
    Kestrune::Analytics::LogAdImpression();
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
    if (show.shown) AppMetricaWrapper::LogVideoAdsWatch(show.placement, show.click, show.reward);
}

void AppovinController::OnRewardedAdReceivedRewardEvent(std::string unit,
                                                        platform::MediationReward reward) {
    DebugLog::Info("OnRewardedAdReceivedRewardEvent  " + unit + "  reward " + reward.ToString());
    Show().reward = true;
    AdCompleted.Raise();
    const int times = RewardReceivedTimes() + 1;
    platform::Prefs::SetInt(RewardReceivedTimesKey, times);
    if (times % RewardsPerReport == 0) Kestrune::Analytics::LogRewardedVideoReceivedTimes(RewardsPerReport);
}
