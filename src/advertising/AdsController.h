#pragma once

#include "advertising/AdType.h"
#include "core/Singleton.h"
#include "platform/events/Event.h"

// Rewarded advertisements: requests, rewards and availability.
class AdsController : public Singleton<AdsController> {
public:
    static inline platform::Event<> AdAvailabilityChanged;
    static inline platform::Event<AdType> AdCompleted;
    static inline platform::Event<AdType> AdFailed;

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
};
