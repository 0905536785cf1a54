/*
 * Builds advertising and career events and reports them under one service name. The public methods
 * choose the event name and result text, LogVideoAds or LogLevel assembles the parameters, and
 * Send writes the log line and then queues the report. Only the watch event adds the current
 * career level, which is read at that moment.
 */
#include "analytics/AppMetricaWrapper.h"

#include "economy/ItemsController.h"
#include "economy/Work.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/NetworkReachability.h"
#include "platform/log/DebugLog.h"

namespace {

using Json = platform::AnalyticsService::Json;

std::string ValueText(const Json& value) {
    // Texts go in without the quotes that dump would put around them; numbers and booleans use
    // their JSON form.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

void Send(const std::string& event, Json parameters) {
    std::string line = event;
    // The line has to be finished before the report below moves the parameters away.
    for (const auto& [name, value] : parameters.items()) line += " " + ValueText(value);
    platform::DebugLog::Info(line);
    platform::AnalyticsService::Report(AppMetricaWrapper::Service, event, std::move(parameters));
}

// Number -1 means no game scene, 0 a scene without a main work, and 1 upwards a work.
struct Level {
    int number;
    std::string name;
};

// The current main work; outside the game scene there is no career at all.
Level CurrentLevel() {
    // Checked before Instance is used, because these events can also be reported while no
    // ItemsController exists.
    if (!ItemsController::HasInstance()) return {-1, "undefined"};
    const ItemsController& items = *ItemsController::Instance();
    const Work* work = ItemsController::CurrentWork();
    if (work == nullptr) return {0, "undefined"};
    // The index counts from 0, so the first work is reported as level 1 and stays distinct from 0
    // for no work.
    return {items.currentWorkIndex + 1, work->key};
}

}  // namespace

std::string AppMetricaWrapper::WatchResult(bool click, bool reward) {
    std::string result = "watched";
    // A click without a reward gives "watched clicked canceled"; a video watched to its reward
    // without a click gives just "watched".
    if (click) result += " clicked";
    if (!reward) result += " canceled";
    return result;
}

void AppMetricaWrapper::LogVideoAdsAvailable(const std::string& placement, bool result) {
    LogVideoAds("video_ads_available", placement, result ? "success" : "not_available",
                platform::NetworkReachability::IsReachable(), false);
}

void AppMetricaWrapper::LogVideoAdsStarted(const std::string& placement, const std::string& result) {
    LogVideoAds("video_ads_started", placement, result, platform::NetworkReachability::IsReachable(),
                false);
}

void AppMetricaWrapper::LogVideoAdsWatch(const std::string& placement, bool click, bool reward) {
    LogVideoAds("video_ads_watch", placement, WatchResult(click, reward),
                platform::NetworkReachability::IsReachable(), true);
}

void AppMetricaWrapper::LogVideoAds(const std::string& event, const std::string& placement,
                                    const std::string& result, bool connection, bool withLevel) {
    Json parameters{{"ad_type", "rewarded"}, {"placement", placement}, {"result", result},
                    {"connection", connection}};
    // Without the flag both level keys are left out altogether, not sent as empty values.
    if (withLevel) {
        const Level level = CurrentLevel();
        parameters["level_number"] = level.number;
        parameters["level_name"] = level.name;
    }
    Send(event, std::move(parameters));
}

void AppMetricaWrapper::LogLevelStart(int level, const std::string& key) { LogLevel("level_start", level, key); }

void AppMetricaWrapper::LogLevelFinish(int level, const std::string& key) {
    LogLevel("level_finish", level, key);
}

void AppMetricaWrapper::LogLevel(const std::string& event, int level, const std::string& key) {
    Send(event, Json{{"level_number", level}, {"level_name", key}});
    // Career steps ask for sending at once; the advertising events make no such request and stay
    // with the service's own timing.
    platform::AnalyticsService::SendNow();
}
