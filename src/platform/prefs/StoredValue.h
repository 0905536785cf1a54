#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/PrefStore.h"

namespace platform {

// Readers for values that come back from the store or from a typed line:
// each takes bytes or a number and gives the value or says why not, so a
// hostile file can only ever be refused, never wrap or overflow.
class StoredValue {
public:
    // The kinds a row names, as stored.
    enum Kind : std::int64_t { IntKind = 0, FloatKind = 1, StringKind = 2 };
    // The storage classes of the value column (SQLite's numbering).
    enum class Cell { Integer = 1, Real = 2, Text = 3, Blob = 4, Null = 5 };

    struct Raw {
        Cell cell = Cell::Null;
        std::int64_t integer = 0;
        double real = 0;
        std::string_view bytes;
    };
    struct Decoded {
        std::optional<PrefValue> value;
        std::string error;  // why there is no value
    };

    // One row's value: an int within int's range, a finite float within
    // float's range, or text; anything else is refused.
    static Decoded Decode(std::int64_t kind, const Raw& raw);
    // A whole decimal number (an optional minus, digits, nothing else)
    // within [min, max].
    static std::optional<std::int64_t> ParseInteger(std::string_view text, std::int64_t min,
                                                    std::int64_t max);
    // The whole part of a finite number that a 64-bit integer holds.
    static std::optional<std::int64_t> FloorToInteger(double value);
};

}  // namespace platform
