#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

namespace platform {

// JSON read from outside (data files, settings, script values): bounded in
// size and nesting, so a hostile text can neither exhaust the stack of the
// code that walks the result nor its memory, and an object may not name a
// member twice (the first or the last would win silently).
class JsonText {
public:
    using Json = nlohmann::ordered_json;

    static constexpr std::size_t MaxBytes = 4 * 1024 * 1024;
    // Far deeper than any file of the game; shallow enough for recursion.
    static constexpr std::size_t MaxDepth = 64;

    // A text that cannot be used: `where` is the place in it ("entries[3].cost",
    // empty for the whole text), what() the problem. A text that is not JSON at
    // all tells itself from valid JSON beyond the bounds.
    class Error : public std::runtime_error {
    public:
        Error(std::string where, const std::string& problem, bool notJson = false)
            : std::runtime_error(problem), where_(std::move(where)), notJson_(notJson) {}
        const std::string& Where() const { return where_; }
        bool NotJson() const { return notJson_; }

    private:
        std::string where_;
        bool notJson_;
    };

    // Throws an Error for a text too large, too deep, with a member given
    // twice, or not JSON (numbers beyond a double included).
    static Json Parse(std::string_view text, std::size_t maxBytes = MaxBytes);
};

}  // namespace platform
