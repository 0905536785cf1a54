#pragma once

#include <functional>
#include <string>

#include "platform/events/Event.h"
#include "platform/services/MediationReward.h"

namespace platform {

class RewardedVideoPlayer;

// Our stand-in for the ad mediation SDK: rewarded videos only, with the
// calls and notifications a real service offers. A load answers after the
// configured delay and fails at the configured rate; a show plays the video
// on a full-screen screen that the game supplies. Notifications come on the
// main thread, in the real service's order: loaded or load failed; then for
// a show displayed, clicked (on each tap), reward received (at the end) and
// hidden - or failed to display alone.
class MediationService {
public:
    static inline Event<> SdkInitialized;
    static inline Event<std::string> RewardedLoaded;
    static inline Event<std::string, int> RewardedLoadFailed;
    static inline Event<std::string, int> RewardedFailedToDisplay;
    static inline Event<std::string> RewardedDisplayed;
    static inline Event<std::string> RewardedClicked;
    static inline Event<std::string> RewardedHidden;
    static inline Event<std::string, MediationReward> RewardedReceivedReward;

    // Error codes, as the service reports them.
    static constexpr int ErrorNoFill = 204;
    static constexpr int ErrorNotInitialized = -5001;
    static constexpr int ErrorAlreadyShowing = -23;
    static constexpr int ErrorNotReady = -24;
    static constexpr int ErrorNoScreen = -5602;

    // The screen a video plays on: a new full-screen object tree whose root
    // carries the player; null when none can be made.
    using ScreenBuilder = std::function<RewardedVideoPlayer*()>;
    static void SetScreenBuilder(ScreenBuilder builder);

    static void SetSdkKey(const std::string& key);
    // Takes the stand-in's behaviour from ServicesConfig::Current() and
    // answers SdkInitialized on a later frame; without a key it never does.
    static void Initialize();
    // Changes the stand-in's behaviour; a load under way keeps its delay.
    static void Configure(double loadDelaySeconds, double failureRate, double videoSeconds);
    static bool IsInitialized();

    // A unit loading already, or holding a ready video, keeps it.
    static void LoadRewarded(const std::string& unit);
    static bool IsReady(const std::string& unit);
    static void ShowRewarded(const std::string& unit);
    static bool IsShowing();

    // The reward every video grants.
    static MediationReward Reward() { return {"coin", 1}; }

    // Forgets everything but the subscriptions (tests).
    static void Reset();

private:
    friend class MediationRunner;
    static void FinishInitialize();
    static void FinishLoad(const std::string& unit);
    static void OnFinished(const std::string& unit);
    static void OnClosed(const std::string& unit);
    static void CloseScreen();
};

}  // namespace platform
