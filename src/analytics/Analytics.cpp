/*
 * Brings the analytics services up in order and passes advertising reports on to the loggers. Init
 * connects AppsFlyerWrapper to OnInitialized, then asks for the identifier, whose answer raises
 * that event through CompleteInitialization. The reports need none of this, since Loggers builds
 * its list on first use.
 */
#include "analytics/Analytics.h"

#include "analytics/AdjustLogger.h"
#include "analytics/AppsFlyerWrapper.h"
#include "analytics/FacebookLogger.h"
#include "platform/log/DebugLog.h"

namespace Kestrune {

std::vector<std::unique_ptr<IAnalyticsLogger>>& Analytics::Loggers() {
    static std::vector<std::unique_ptr<IAnalyticsLogger>> loggers;
    if (loggers.empty()) {
        loggers.push_back(std::make_unique<FacebookLogger>());
        loggers.push_back(std::make_unique<AdjustLogger>());
    }
    return loggers;
}

void Analytics::Init() {
    // Has to come first: the identifier is answered inside the next call, so a wrapper connected
    // after it would miss OnInitialized.
    AppsFlyerWrapper::Init();
    AdjustLogger::RequestAdvertisingId([](std::string id) {
        AdvertiserId = std::move(id);
        platform::DebugLog::Info("Advertiser id: " + AdvertiserId);
        CompleteInitialization();
    });
}

void Analytics::CompleteInitialization() {
    // A second Init renews AdvertiserId but raises nothing until Reset clears this flag.
    if (_initializationCompleted) return;
    _initializationCompleted = true;
    platform::DebugLog::Info("ATT/ADID INITIALIZED");
    OnInitialized.Raise();
}

void Analytics::LogAdImpression() {
    for (const auto& logger : Loggers()) logger->LogAdImpression();
}

void Analytics::LogAdClick() {
    for (const auto& logger : Loggers()) logger->LogAdClicked();
}

void Analytics::LogRewardedVideoReceivedTimes(int times) {
    for (const auto& logger : Loggers()) logger->LogRewardedVideoRewardReceivedTimes(times);
}

void Analytics::Reset() {
    OnInitialized.Clear();
    _initializationCompleted = false;
    AdvertiserId.clear();
    AdjustLogger::Reset();
}

}  // namespace Kestrune
