#pragma once

#include <string>

// The advertising funnel and the career's progress, sent to the mobile
// analytics service. Every event also writes one log line of its values.
class AppMetricaWrapper {
public:
    static constexpr const char* Service = "appmetrica";

    static void LogVideoAdsAvailable(const std::string& placement, bool result);
    static void LogVideoAdsStarted(const std::string& placement, const std::string& result);
    static void LogVideoAdsWatch(const std::string& placement, bool click, bool reward);
    static void LogLevelStart(int level, const std::string& key);
    static void LogLevelFinish(int level, const std::string& key);

    // "watched", then " clicked" and " canceled" as they apply.
    static std::string WatchResult(bool click, bool reward);

private:
    static void LogVideoAds(const std::string& event, const std::string& placement,
                            const std::string& result, bool connection, bool withLevel);
    static void LogLevel(const std::string& event, int level, const std::string& key);
};
