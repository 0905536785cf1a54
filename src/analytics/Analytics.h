#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analytics/IAnalyticsLogger.h"
#include "platform/events/OwnedEvent.h"

namespace Kestrune {

// The start-up order of the analytics services (the advertising identifier
// comes before the first attribution service starts) and the fan-out of the
// three advertising reports to every logger.
class Analytics {
public:
    // Raised once a run, when the advertising identifier is known.
    static inline platform::OwnedEvent<Analytics> OnInitialized;
    static inline bool _initializationCompleted = false;
    static inline std::string AdvertiserId;

    static void Init();
    static void LogAdImpression();
    static void LogAdClick();
    static void LogRewardedVideoReceivedTimes(int times);

    // The loggers, made on first use: the social network's, then the attribution's.
    static std::vector<std::unique_ptr<IAnalyticsLogger>>& Loggers();
    static void Reset();

private:
    static void CompleteInitialization();
};

}  // namespace Kestrune
