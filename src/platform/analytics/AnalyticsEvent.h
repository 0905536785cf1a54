#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// One report to an outside analytics service: which service, the event's
// name, its parameters (scalars only) and when it was made, in UTC.
struct AnalyticsEvent {
    using Json = nlohmann::ordered_json;

    static constexpr std::size_t MaxNameLength = 256;
    static constexpr std::size_t MaxServiceLength = 32;
    static constexpr std::size_t MaxParameters = 32;
    static constexpr std::size_t MaxTextLength = 256;

    std::string service;
    std::string event;
    Json parameters = Json::object();
    std::string time;

    Json ToJson() const;
    // Throws JsonText::Error naming `where` for a record of another shape
    // or beyond the bounds above.
    static AnalyticsEvent FromJson(const Json& record, const std::string& where);
    // The device clock's universal time as "YYYY-MM-DDTHH:MM:SS.fffZ".
    static std::string Now();
};

}  // namespace platform
