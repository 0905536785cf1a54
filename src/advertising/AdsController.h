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
};
