#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/data/DataError.h"
#include "platform/data/JsonText.h"

namespace platform {

// Reads the game's data files (the folder DataFolder finds, or another root
// for tests) and the typed fields of their entries, turning every problem into
// a DataError that names the file and the entry. Numbers are range-checked on
// their way into their type: 3e9 does not fit an int, 1e300 not a float.
class DataFile {
public:
    using Json = JsonText::Json;

    // Throws a DataError when no root was set and none can be found.
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);
    // A path below the root, such as "catalogue/works.json".
    static std::filesystem::path PathOf(const std::string& relative);

    // The parsed file; a missing, oversized or malformed file throws (see JsonText).
    static Json Read(const std::filesystem::path& file);
    // The bytes of a regular file of at most maxBytes; anything else throws.
    static std::string ReadBytes(const std::filesystem::path& file,
                                 std::size_t maxBytes = JsonText::MaxBytes);

    // A member of an entry, of the kind T; a missing member, one of another
    // kind or a number out of T's range throws, naming the entry.
    template <typename T>
    static T Get(const Json& entry, const char* member, const std::filesystem::path& file,
                 const std::string& entryName) {
        auto it = entry.find(member);
        if (it == entry.end()) throw DataError(file, entryName, std::string("missing \"") + member + "\"");
        return As<T>(*it, member, file, entryName);
    }

    // The same, with a default for an absent member.
    template <typename T>
    static T GetOr(const Json& entry, const char* member, T def, const std::filesystem::path& file,
                   const std::string& entryName) {
        if (!entry.contains(member)) return def;
        return Get<T>(entry, member, file, entryName);
    }

    // A number member from min to max.
    template <typename T>
    static T GetInRange(const Json& entry, const char* member, T min, T max,
                        const std::filesystem::path& file, const std::string& entryName) {
        const T value = Get<T>(entry, member, file, entryName);
        if (!(value >= min && value <= max)) {
            throw DataError(file, entryName,
                            std::string("\"") + member + "\" must be from " + Shown(min) + " to " +
                                Shown(max));
        }
        return value;
    }

    // The same, with a default for an absent member.
    template <typename T>
    static T GetInRangeOr(const Json& entry, const char* member, T def, T min, T max,
                          const std::filesystem::path& file, const std::string& entryName) {
        if (!entry.contains(member)) return def;
        return GetInRange<T>(entry, member, min, max, file, entryName);
    }

private:
    template <typename T>
    struct IsNumberList : std::false_type {};
    template <typename U>
    struct IsNumberList<std::vector<U>> : std::is_arithmetic<U> {};
    template <typename U, std::size_t N>
    struct IsNumberList<std::array<U, N>> : std::is_arithmetic<U> {};

    template <typename T>
    static std::string Shown(T value) {
        if constexpr (std::is_integral_v<T>) return std::to_string(value);
        else return Json(value).dump();
    }

    template <typename T>
    static T As(const Json& value, const char* member, const std::filesystem::path& file,
                const std::string& entryName) {
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            return Number<T>(value, member, file, entryName);
        } else if constexpr (IsNumberList<T>::value) {
            return Numbers<T>(value, member, file, entryName);
        } else {
            try {
                return value.template get<T>();
            } catch (const nlohmann::json::exception&) {
                throw WrongType(value, member, file, entryName);
            }
        }
    }

    // A list of numbers each in the range of its type; a std::array needs
    // exactly its count.
    template <typename T>
    static T Numbers(const Json& value, const char* member, const std::filesystem::path& file,
                     const std::string& entryName) {
        using U = typename T::value_type;
        if (!value.is_array()) throw WrongType(value, member, file, entryName);
        std::vector<U> numbers;
        for (const Json& element : value) numbers.push_back(Number<U>(element, member, file, entryName));
        if constexpr (std::is_same_v<T, std::vector<U>>) {
            return numbers;
        } else {
            T fixed{};
            if (numbers.size() != fixed.size()) {
                throw DataError(file, entryName, std::string("\"") + member + "\" needs " +
                                                     std::to_string(fixed.size()) + " numbers");
            }
            std::copy(numbers.begin(), numbers.end(), fixed.begin());
            return fixed;
        }
    }

    // The value as T when it is a number that T holds (an integer for an integral T).
    template <typename T>
    static T Number(const Json& value, const char* member, const std::filesystem::path& file,
                    const std::string& entryName) {
        if (!value.is_number()) throw WrongType(value, member, file, entryName);
        if (const auto number = Fitted<T>(value)) return *number;
        throw DataError(file, entryName,
                        std::string("\"") + member + "\" " + value.dump() + " is out of range");
    }

    template <typename T>
    static std::optional<T> Fitted(const Json& value) {
        using Limits = std::numeric_limits<T>;
        if constexpr (std::is_floating_point_v<T>) {
            const double number = value.get<double>();
            if (!std::isfinite(number) || std::abs(number) > Limits::max()) return std::nullopt;
            return static_cast<T>(number);
        } else if (value.is_number_unsigned()) {
            const auto whole = value.get<std::uint64_t>();
            if (whole > static_cast<std::uint64_t>(Limits::max())) return std::nullopt;
            return static_cast<T>(whole);
        } else if (value.is_number_integer()) {
            const auto whole = value.get<std::int64_t>();
            if (whole < 0 ? whole < static_cast<std::int64_t>(Limits::lowest())
                          : static_cast<std::uint64_t>(whole) > static_cast<std::uint64_t>(Limits::max())) {
                return std::nullopt;
            }
            return static_cast<T>(whole);
        } else {
            // A written-out float such as 5.0: only a whole number below 2^digits.
            const double number = value.get<double>();
            const double bound = std::ldexp(1.0, Limits::digits);
            if (!std::isfinite(number) || std::trunc(number) != number || number >= bound ||
                number < static_cast<double>(Limits::lowest())) {
                return std::nullopt;
            }
            return static_cast<T>(number);
        }
    }

    static DataError WrongType(const Json& value, const char* member, const std::filesystem::path& file,
                               const std::string& entryName) {
        return DataError(file, entryName,
                         std::string("\"") + member + "\" has the wrong type (" + value.type_name() + ")");
    }
};

}  // namespace platform
