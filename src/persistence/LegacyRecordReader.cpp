/*
 * Fetches typed, range-checked values out of one parsed JSON object. The Read overloads look a
 * member up, leave the caller's value as it was when there is none, and go through Fail when the
 * kind or value is wrong, which throws Bad with the member's dotted path. A date is an object of
 * its own, so ReadDate puts a second reader over it with the path extended. A reader keeps only a
 * reference to its object, so the parsed tree must outlive it.
 */
#include "persistence/LegacyRecordReader.h"

#include <cmath>
#include <limits>
#include <optional>

using platform::DateTime;

namespace {

constexpr int MaxYear = 9999;

// A whole number that fits 64 bits; the parser keeps the non-negative ones unsigned.
std::optional<std::int64_t> WholeNumber(const nlohmann::ordered_json& value) {
    // Unsigned has to be tested first, since is_number_integer holds for unsigned numbers too:
    // 9223372036854775808 would otherwise wrap to a negative number. A number written as 3.0 is
    // parsed as floating point and gives none.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer()) return value.get<std::int64_t>();
    return std::nullopt;
}

}  // namespace

LegacyRecordReader::LegacyRecordReader(const Json& object, std::string where)
    : object_(object), where_(std::move(where)) {
    if (!object_.is_object()) throw Bad{(where_.empty() ? "the text" : where_) + " is not a record"};
}

// A member M of the record dateCurrent is named dateCurrent.M; at the root, where the path is
// empty, it is the bare name.
std::string LegacyRecordReader::Where(const char* name) const {
    return where_.empty() ? std::string(name) : where_ + "." + name;
}

// Never returns, so the callers may use the checked value right after the call.
void LegacyRecordReader::Fail(const char* name, const char* problem) const {
    throw Bad{"\"" + Where(name) + "\" " + problem};
}

bool LegacyRecordReader::Has(const char* name) const { return object_.contains(name); }

const LegacyRecordReader::Json* LegacyRecordReader::Member(const char* name) const {
    auto it = object_.find(name);
    // An explicit JSON null is found like other values, so it fails the kind check instead of
    // counting as missing.
    return it == object_.end() ? nullptr : &*it;
}

void LegacyRecordReader::Read(const char* name, bool& out) const {
    const Json* value = Member(name);
    if (value == nullptr) return;
    if (!value->is_boolean()) Fail(name, "is not true or false");
    out = value->get<bool>();
}

void LegacyRecordReader::Read(const char* name, std::int64_t& out) const {
    const Json* value = Member(name);
    if (value == nullptr) return;
    const auto number = WholeNumber(*value);
    if (!number) Fail(name, "is not a whole number that fits");
    out = *number;
}

void LegacyRecordReader::Read(const char* name, int& out, int min, int max) const {
    // Starts from the caller's value, so a missing member sends the default itself through the
    // range check.
    std::int64_t number = out;
    Read(name, number);
    if (number < min || number > max) Fail(name, "is out of range");
    out = static_cast<int>(number);
}

void LegacyRecordReader::Read(const char* name, double& out, double min, double max) const {
    const Json* value = Member(name);
    if (value == nullptr) return;
    if (!value->is_number()) Fail(name, "is not a number");
    const double number = value->get<double>();
    // Comparisons with NaN are false, so the range test alone would let one through.
    if (!std::isfinite(number) || number < min || number > max) Fail(name, "is out of range");
    out = number;
}

void LegacyRecordReader::Read(const char* name, float& out, float min, float max) const {
    double number = out;
    Read(name, number, min, max);
    out = static_cast<float>(number);
}

void LegacyRecordReader::Read(const char* name, std::string& out) const {
    const Json* value = Member(name);
    if (value == nullptr) return;
    if (!value->is_string()) Fail(name, "is not text");
    const auto& text = value->get_ref<const std::string&>();
    // Counts bytes, not characters; exactly MaxTextBytes still passes.
    if (text.size() > MaxTextBytes) Fail(name, "is too long");
    out = text;
}

DateTime LegacyRecordReader::ReadDate(const Json& value, const std::string& where) {
    const LegacyRecordReader date(value, where);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    date.Read("Y", year, 1, MaxYear);
    date.Read("M", month, 1, 12);
    // Year and month must be read and checked before this, as they set the last day: 29 passes for
    // February 2024 and fails for February 2023. The zeros they start from are below their
    // minimum, so a date lacking Y, M or D is refused, while a missing h, m or s reads 0.
    date.Read("D", day, 1, DateTime::DaysInMonth(year, month));
    date.Read("h", hour, 0, 23);
    date.Read("m", minute, 0, 59);
    date.Read("s", second, 0, 59);
    return DateTime(year, month, day, hour, minute, second);
}

void LegacyRecordReader::Read(const char* name, DateTime& out) const {
    if (const Json* value = Member(name)) out = ReadDate(*value, Where(name));
}

const LegacyRecordReader::Json* LegacyRecordReader::List(const char* name, std::size_t max) const {
    const Json* list = Member(name);
    if (list == nullptr) return nullptr;
    if (!list->is_array()) Fail(name, "is not a list");
    if (list->size() > max) Fail(name, "is too long");
    return list;
}

void LegacyRecordReader::Read(const char* name, std::vector<bool>& out) const {
    const Json* list = List(name);
    if (list == nullptr) return;
    // A list that is present replaces the old content, even when it is empty; a bad entry throws
    // with the list half filled, and ParseText then drops the record.
    out.clear();
    for (const Json& flag : *list) {
        if (!flag.is_boolean()) Fail(name, "holds an entry that is not true or false");
        out.push_back(flag.get<bool>());
    }
}

void LegacyRecordReader::Read(const char* name, std::vector<int>& out, int min, int max) const {
    const Json* list = List(name);
    if (list == nullptr) return;
    out.clear();
    for (const Json& entry : *list) {
        const auto number = WholeNumber(entry);
        if (!number || *number < min || *number > max) {
            Fail(name, "holds an entry that is not a whole number in range");
        }
        out.push_back(static_cast<int>(*number));
    }
}

void LegacyRecordReader::Read(const char* name, std::vector<DateTime>& out) const {
    const Json* list = List(name);
    if (list == nullptr) return;
    out.clear();
    for (std::size_t i = 0; i < list->size(); ++i) {
        // The position goes into the path, so a bad month in the third date is reported as
        // name[2].M.
        out.push_back(ReadDate((*list)[i], Where(name) + "[" + std::to_string(i) + "]"));
    }
}
