#pragma once

// One receiver of the advertising reports that Kestrune::Analytics fans out.
class IAnalyticsLogger {
public:
    virtual ~IAnalyticsLogger() = default;
    virtual void LogAdImpression() = 0;
    virtual void LogAdClicked() = 0;
    virtual void LogRewardedVideoRewardReceivedTimes(int times) = 0;
};
