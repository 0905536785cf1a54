#pragma once

#include <string>

#include "core/Singleton.h"
#include "platform/events/OwnedEvent.h"
#include "platform/routine/Routine.h"
#include "platform/services/MediationReward.h"

// The game's one contact with the ad mediation service: starts it with the
// key from the services settings, keeps one rewarded video loaded (reloading
// after every show, retrying a failed load after 2, 4, 8 ... seconds), shows
// it on request and says when the player earned the reward. It knows nothing
// of what an advertisement is for.
class AppovinController : public Singleton<AppovinController> {
public:
    // The player earned the reward of the video being shown.
    static inline platform::OwnedEvent<AppovinController> AdCompleted;
    // The video of the last show went away, with or without its reward (or
    // could not be shown at all).
    static inline platform::OwnedEvent<AppovinController> AdClosed;

    static inline std::string rewardedAdUnitId;

    // What the player did with the video of the last ShowAd.
    struct ShowState {
        std::string placement;
        bool click = false;
        bool reward = false;
        bool shown = false;
    };

    static bool IsAdAvailable();
    static void ShowAd(const std::string& placement);
    static const ShowState& LastShow();
    // No unit, no show and no listeners, as before the first scene.
    static void Reset();

    // Rewards ever received on this installation, kept across runs.
    static constexpr const char* RewardReceivedTimesKey = "REWARD_RECEIVED_TIMES";
    static int RewardReceivedTimes();
    // Every this many rewards the loggers hear of them.
    static constexpr int RewardsPerReport = 30;

    int retryAttempt = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool StartSdk();
    void OnSdkInitialized();
    void SubscribeRewarded();
    void LoadRewardedAd();
    platform::Routine LoadRewardedAdLater(double seconds);

    void OnRewardedAdLoadedEvent(std::string unit);
    void OnRewardedAdFailedEvent(std::string unit, int errorCode);
    void OnRewardedAdFailedToDisplayEvent(std::string unit, int errorCode);
    void OnRewardedAdDisplayedEvent(std::string unit);
    void OnRewardedAdClickedEvent(std::string unit);
    void OnRewardedAdDismissedEvent(std::string unit);
    void OnRewardedAdReceivedRewardEvent(std::string unit, platform::MediationReward reward);

    bool subscribed_ = false;
};
