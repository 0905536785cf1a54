#include "platform/app/ExpectCheck.h"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

Json ReadValue(const std::string& text) {
    Json parsed = Json::parse(text, nullptr, false);
    return parsed.is_discarded() ? Json(text) : parsed;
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
    const Json actual = dump.contains(ptr) ? dump.at(ptr) : Json();
    out.actual = dump.contains(ptr) ? actual.dump(-1, ' ', false, Json::error_handler_t::replace) : "(missing)";
    const Json expected = ReadValue(value);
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
