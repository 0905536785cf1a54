#include "platform/app/ExpectCheck.h"

#include <optional>

#include "platform/data/JsonText.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// A value that is not JSON is a string; JSON beyond the reader's bounds is an
// error, so the comparisons below never walk deeper than they allow.
std::optional<Json> ReadValue(const std::string& text, std::string& error) {
    try {
        return JsonText::Parse(text);
    } catch (const JsonText::Error& e) {
        if (e.NotJson()) return Json(text);
        error = "the value " + std::string(e.what());
        return std::nullopt;
    }
}

// The element at the pointer, null when there is none; throws for a pointer
// that cannot address the dump (a word where an array wants an index).
const Json* Find(const Json& dump, const Json::json_pointer& ptr) {
    return dump.contains(ptr) ? &dump.at(ptr) : nullptr;
}

bool Contains(const Json& actual, const Json& expected) {
    if (actual.is_string() && expected.is_string()) {
        return actual.get<std::string>().find(expected.get<std::string>()) != std::string::npos;
    }
    if (actual.is_array()) {
        for (const auto& element : actual) {
            if (element == expected || Contains(element, expected)) return true;
        }
        return false;
    }
    if (actual.is_object()) {
        if (expected.is_string() && actual.contains(expected.get<std::string>())) return true;
        for (const auto& element : actual) {
            if (element == expected || Contains(element, expected)) return true;
        }
    }
    return false;
}

}  // namespace

ExpectCheck::Outcome ExpectCheck::Evaluate(const Json& dump, const std::string& pointer,
                                           const std::string& op, const std::string& value) {
    Outcome out;
    Json::json_pointer ptr;
    try {
        ptr = Json::json_pointer(pointer);
    } catch (const Json::exception&) {
        out.error = "\"" + pointer + "\" is not a JSON pointer";
        return out;
    }
    const Json* found = nullptr;
    try {
        found = Find(dump, ptr);
    } catch (const Json::exception& e) {
        out.error = "\"" + pointer + "\" names no element (" + e.what() + ")";
        return out;
    }
    const Json actual = found != nullptr ? *found : Json();
    out.actual = found != nullptr ? actual.dump(-1, ' ', false, Json::error_handler_t::replace)
                                  : "(missing)";
    const std::optional<Json> read = ReadValue(value, out.error);
    if (!read) return out;
    const Json& expected = *read;
    const bool comparable = (actual.is_number() && expected.is_number()) ||
                            (actual.is_string() && expected.is_string());
    if (op == "==") {
        out.passed = actual == expected;
    } else if (op == "!=") {
        out.passed = actual != expected;
    } else if (op == "contains") {
        // A shown number is text: "contains 2500" also finds the label "2500".
        out.passed = Contains(actual, expected) || (!expected.is_string() && Contains(actual, Json(value)));
    } else if (op == "<" || op == "<=" || op == ">" || op == ">=") {
        if (!comparable) return out;
        out.passed = op == "<" ? actual < expected
                   : op == "<=" ? actual <= expected
                   : op == ">" ? actual > expected
                               : actual >= expected;
    } else {
        out.error = "unknown comparison \"" + op + "\"";
    }
    return out;
}

}  // namespace platform
