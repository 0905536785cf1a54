/*
 * Converts one analytics event to and from a JSON object. ToJson writes the fields as they are;
 * the bounds are enforced only by FromJson, through Text for the three strings and Parameters for
 * the rest. Errors carry the path of the bad member, built from the caller's `where`.
 */
#include "platform/analytics/AnalyticsEvent.h"

#include "platform/data/JsonText.h"
#include "platform/time/DeviceClock.h"

namespace platform {
namespace {

using Json = AnalyticsEvent::Json;

// Returns a reference into the record, valid only while the record lives; FromJson copies it at
// once. The length counts bytes, not characters, and exactly maxLength still passes.
const std::string& Text(const Json& record, const char* name, std::size_t maxLength,
                        const std::string& where) {
    auto it = record.find(name);
    if (it == record.end() || !it->is_string()) {
        throw JsonText::Error(where + "." + name, "is not a text");
    }
    const auto& text = it->get_ref<const std::string&>();
    if (text.empty() || text.size() > maxLength) {
        throw JsonText::Error(where + "." + name, "is empty or longer than " +
                                                      std::to_string(maxLength));
    }
    return text;
}

// Null, arrays and nested objects are refused. Unlike the fields read by Text, a string here may
// be empty.
bool IsScalar(const Json& value) {
    if (value.is_string()) return value.get_ref<const std::string&>().size() <= AnalyticsEvent::MaxTextLength;
    return value.is_boolean() || value.is_number();
}

Json Parameters(const Json& record, const std::string& where) {
    auto it = record.find("parameters");
    if (it == record.end() || !it->is_object() || it->size() > AnalyticsEvent::MaxParameters) {
        throw JsonText::Error(where + ".parameters", "is not an object of at most " +
                                                         std::to_string(AnalyticsEvent::MaxParameters) +
                                                         " members");
    }
    for (const auto& [name, value] : it->items()) {
        if (name.empty() || name.size() > AnalyticsEvent::MaxTextLength || !IsScalar(value)) {
            // With `where` as "events[2]", a bad member "level" is reported as
            // "events[2].parameters.level".
            throw JsonText::Error(where + ".parameters." + name, "is not a short text, number or bool");
        }
    }
    return *it;
}

}  // namespace

Json AnalyticsEvent::ToJson() const {
    return Json{{"service", service}, {"event", event}, {"parameters", parameters}, {"time", time}};
}

AnalyticsEvent AnalyticsEvent::FromJson(const Json& record, const std::string& where) {
    if (!record.is_object()) throw JsonText::Error(where, "is not an object");
    AnalyticsEvent event;
    event.service = Text(record, "service", MaxServiceLength, where);
    event.event = Text(record, "event", MaxNameLength, where);
    event.parameters = Parameters(record, where);
    // Checked for length only, not as a date.
    event.time = Text(record, "time", MaxTextLength, where);
    return event;
}

std::string AnalyticsEvent::Now() {
    // The quoted T and Z are literal characters; the result has 24 characters, well within
    // MaxTextLength.
    return DeviceClock::UtcNow().ToString("yyyy-MM-dd'T'HH:mm:ss.fff'Z'");
}

}  // namespace platform
