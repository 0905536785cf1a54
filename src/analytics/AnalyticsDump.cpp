/*
 * Adds an analytics section to the state dump by handing over a function, so the values are read
 * when the section is built and not at registration.
 */
#include "analytics/AnalyticsDump.h"

#include <algorithm>

#include "platform/analytics/AnalyticsService.h"
#include "platform/app/StateDump.h"

using platform::AnalyticsService;

namespace {

AnalyticsService::Json Section() {
    const auto& recent = AnalyticsService::Recent();
    const std::size_t shown = std::min<std::size_t>(recent.size(), AnalyticsDump::ShownEvents);
    AnalyticsService::Json events = AnalyticsService::Json::array();
    // Begins at the tail: 50 reports start at index 30, while 5 start at 0, because the minimum
    // above stops the subtraction from passing the beginning.
    for (auto it = recent.end() - static_cast<std::ptrdiff_t>(shown); it != recent.end(); ++it) {
        events.push_back(it->ToJson());
    }
    return AnalyticsService::Json{{"enabled", AnalyticsService::Enabled()},
                                  {"sending", AnalyticsService::Sending()},
                                  {"queue", AnalyticsService::Unsent()},
                                  {"events", std::move(events)}};
}

}  // namespace

void AnalyticsDump::Register() { platform::StateDump::AddSection("analytics", &Section); }
