#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace platform {

// One `expect POINTER OP VALUE` against a dump. VALUE is read as JSON when it
// parses, else as a string.
class ExpectCheck {
public:
    struct Outcome {
        bool passed = false;
        std::string error;  // a malformed check, not a failed one
        std::string actual;
    };

    static Outcome Evaluate(const nlohmann::ordered_json& dump, const std::string& pointer,
                            const std::string& op, const std::string& value);
};

}  // namespace platform
