#pragma once

#include "analytics/IAnalyticsLogger.h"

// The social network's receiver of the advertising reports; it takes them
// and sends nothing, the gameplay events carry that service's data.
class FacebookLogger : public IAnalyticsLogger {
public:
    void LogAdImpression() override {}
    void LogAdClicked() override {}
    void LogRewardedVideoRewardReceivedTimes(int) override {}
};
