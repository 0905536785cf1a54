#pragma once

#include <functional>
#include <string>

#include "analytics/IAnalyticsLogger.h"

// The second attribution service: it supplies the advertising identifier
// and holds the push-notification token. It takes the advertising reports
// and sends nothing.
class AdjustLogger : public IAnalyticsLogger {
public:
    void LogAdImpression() override {}
    void LogAdClicked() override {}
    void LogRewardedVideoRewardReceivedTimes(int) override {}

    // The answer comes on the main thread, here at once.
    static void RequestAdvertisingId(const std::function<void(std::string)>& answer);
    // Kept in memory for the service only: never logged, journaled or stored.
    static void SetDeviceToken(const std::string& token);
    static bool HasDeviceToken() { return !DeviceToken().empty(); }
    static void Reset() { DeviceToken().clear(); }

private:
    static std::string& DeviceToken();
};
