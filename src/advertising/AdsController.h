#pragma once

#include <vector>

#include "advertising/AdType.h"
#include "core/Singleton.h"
#include "platform/events/OwnedEvent.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Object.h"

namespace platform {
class Button;
class GameObject;
}  // namespace platform
class LocalizatedText;
class Study;

// Rewarded advertisements: the one entry for a request, the rewards, whether
// one can be shown at all, and the advertisement buttons that follow that.
class AdsController : public Singleton<AdsController> {
public:
    static inline platform::OwnedEvent<AdsController> AdAvailabilityChanged;
    static inline platform::OwnedEvent<AdsController, AdType> AdCompleted;
    static inline platform::OwnedEvent<AdsController, AdType> AdFailed;

    // Whether the adapter had an advertisement ready at the last check.
    static inline bool isAdAvailable = true;
    // The one pending request; a new request overwrites it.
    static inline AdType adTypeBuffer = AdType::None;
    // The course a Study advertisement is for (catalogue entries outlive scenes).
    static inline Study* studyBuffer = nullptr;

    // Asks for an advertisement; study is the asking course for Study only.
    static void ShowAd(AdType type, Study* study = nullptr);
    // The player earned the reward: grants it for the pending type.
    static void OnAdCompleted();
    // Reads the adapter's readiness and publishes a change.
    static void CheckCurrentAvailability();

    void ShowWorkAd();
    bool IsWorkAdAvailable() const;
    // Seconds until the next work advertisement may be asked for; 0 when it may.
    double WorkAdSecondsLeft() const;

    // Advertisement buttons of the scene. Registering applies the current
    // availability at once; entries whose object died are skipped.
    void RegisterHideIfNoAds(platform::GameObject* button);
    void UnregisterHideIfNoAds(platform::GameObject* button);
    void RegisterDisableIfNoAds(platform::Button* button);
    void UnregisterDisableIfNoAds(platform::Button* button);

    // Watched advertisements of this life, saved at once.
    static int CatAds();
    static void CatAds(int count);
    static int DogAds();
    static void DogAds(int count);
    static int ParrotAds();
    static void ParrotAds(int count);
    static int ResuscitationAds();
    static void ResuscitationAds(int count);

    // Advertisements needed to unlock a pet or to revive.
    static inline int CatAdsMax = 4;
    static inline int DogAdsMax = 4;
    static inline int ParrotAdsMax = 4;
    static inline int ResuscitationAdsMax = 4;

    // Health and mood granted by their advertisements.
    static constexpr int StatReward = 20;
    // The work-time boost a Work advertisement adds, in minutes.
    static constexpr int WorkTimeRewardMinutes = 1;

    float workAdCooldownMinutes = 30;

    // Scene references.
    platform::Weak<platform::GameObject> NoAdsGO;
    std::vector<platform::Weak<platform::GameObject>> ButtonsToHideIfNoAds;
    std::vector<platform::Weak<platform::Button>> ButtonsToDisableIfNoAds;
    platform::Weak<platform::GameObject> workHasAdGO;
    platform::Weak<platform::GameObject> workNotAdGO;
    platform::Weak<LocalizatedText> localizatedText;

    // Label keys of the work-advertisement button.
    static constexpr const char* WorkReadyKey = "AdSalaryValue1";
    static constexpr const char* WorkCooldownKey = "AdSalaryCooldown";

protected:
    void OnEnable() override;

private:
    static void Grant(AdType type);
    static void GrantStudy();
    static platform::Routine CheckingAdRoutine();
    void OnAdAvailabilityChanged();
    void ApplyToButtons();
    void StartSwapWorkIcons();
    platform::Routine SwapWorkIcons();
    void ShowWorkFace(bool ready);

    // The running availability poll, or none.
    static inline platform::RoutineHandle CheckingAd;
    // When the advertisement last became unavailable, seconds of the running
    // clock; -1 while no such moment is pending.
    static inline double timeStartWithoutAd = -1;
    platform::RoutineHandle swapWorkIcons_;
};
