#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// Splits one script line into words; "quoted text" is one word (with \" and
// \\ escapes); # outside quotes starts a comment. An unclosed quote is an
// error (nullopt).
class ScriptTokenizer {
public:
    static std::optional<std::vector<std::string>> Split(const std::string& line);
};

}  // namespace platform
