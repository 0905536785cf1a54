/*
 * Turns a batch into JSON text and back. ToText writes without checks, while Parse holds the text
 * to the format name, the id rules and the event bounds, and throws at the first breach. A batch
 * must therefore have valid ids and 1 to 100 events when written, or it cannot be read back.
 */
#include "platform/analytics/AnalyticsBatch.h"

#include <algorithm>

#include "platform/data/JsonText.h"

namespace platform {
namespace {

using Json = AnalyticsEvent::Json;

// The length is checked first, then each character, so the empty text is no id and accented
// letters fail.
bool IsId(const std::string& text) {
    return !text.empty() && text.size() <= AnalyticsBatch::MaxIdLength &&
           std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                      c == '-' || c == '_';
           });
}

std::string Id(const Json& root, const char* name) {
    auto it = root.find(name);
    if (it == root.end() || !it->is_string() || !IsId(it->get<std::string>())) {
        throw JsonText::Error(name, "is not an id of letters, digits, '-' or '_'");
    }
    return it->get<std::string>();
}

}  // namespace

std::string AnalyticsBatch::ToText() const {
    Json list = Json::array();
    for (const AnalyticsEvent& event : events) list.push_back(event.ToJson());
    const Json root{{"format", Format}, {"batch", batch}, {"installation", installation},
                    {"events", std::move(list)}};
    // dump throws on text that is not valid UTF-8.
    return root.dump();
}

AnalyticsBatch AnalyticsBatch::Parse(std::string_view text) {
    const Json root = JsonText::Parse(text, MaxBytes);
    if (!root.is_object()) throw JsonText::Error("", "is not an object");
    auto format = root.find("format");
    // A format that is not a string also compares unequal, so it needs no type check of its own.
    if (format == root.end() || *format != Format) {
        throw JsonText::Error("format", std::string("is not \"") + Format + "\"");
    }
    AnalyticsBatch batch;
    batch.batch = Id(root, "batch");
    batch.installation = Id(root, "installation");
    auto events = root.find("events");
    if (events == root.end() || !events->is_array() || events->empty() ||
        events->size() > MaxEvents) {
        throw JsonText::Error("events", "is not a list of 1 to " + std::to_string(MaxEvents) +
                                            " events");
    }
    for (std::size_t i = 0; i < events->size(); ++i) {
        // The index goes into the error's place, so a bad third event is reported under
        // "events[2]".
        batch.events.push_back(
            AnalyticsEvent::FromJson((*events)[i], "events[" + std::to_string(i) + "]"));
    }
    return batch;
}

}  // namespace platform
