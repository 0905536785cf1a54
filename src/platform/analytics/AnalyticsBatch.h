#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/analytics/AnalyticsEvent.h"

namespace platform {

// What the collector receives in one request, and what waits in the data
// folder until it has been accepted:
// {"format": "coinspire-analytics/1", "batch": id, "installation": id,
//  "events": [{"service", "event", "parameters", "time"}, ...]}.
// The batch id stays the same on every retry, so the collector can drop a
// batch it has already stored.
struct AnalyticsBatch {
    static constexpr const char* Format = "coinspire-analytics/1";
    static constexpr std::size_t MaxEvents = 100;
    static constexpr std::size_t MaxIdLength = 64;
    // Far more than MaxEvents events of the largest allowed size would need.
    static constexpr std::size_t MaxBytes = 4 * 1024 * 1024;

    std::string batch;
    std::string installation;
    std::vector<AnalyticsEvent> events;

    std::string ToText() const;
    // A stored batch read back; throws JsonText::Error for anything else.
    static AnalyticsBatch Parse(std::string_view text);
};

}  // namespace platform
