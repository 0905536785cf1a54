/*
 * Turns monthly records and marks into compact text and back. Writing appends each number with its
 * separator straight to the output; reading cuts the text into records, then fields, then
 * range-checked numbers, and one failure at any level rejects everything. Both directions rely on
 * the same field order, so they must change together. Order between records is not checked here
 * but in LifeStory::Assign.
 */
#include "story/StoryCodec.h"

#include <array>
#include <charconv>
#include <limits>

namespace {

constexpr char FieldEnd = ',';
constexpr char RecordEnd = ';';

template <class T>
void Append(std::string& out, T value, char end) {
    // The longest 64-bit value takes 20 characters with its sign, so the conversion cannot run out
    // of room and its error code needs no check.
    std::array<char, 24> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    out.append(digits.data(), written.ptr);
    out.push_back(end);
}

// Splits a record into its fields; false for a wrong count.
template <std::size_t N>
bool Fields(std::string_view record, std::array<std::string_view, N>& fields) {
    // An empty last field counts: "5,7,0," splits into four, which is how a mark without a key
    // reads back.
    for (std::size_t n = 0; n < N; ++n) {
        const std::size_t end = record.find(FieldEnd);
        fields[n] = record.substr(0, end);
        // Every field but the last ends at a comma; the last ends the record.
        if ((end == std::string_view::npos) != (n + 1 == N)) return false;
        if (end != std::string_view::npos) record.remove_prefix(end + 1);
    }
    return true;
}

template <class T>
bool Number(std::string_view text, T min, T max, T& value) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters such as "12x", and the error check refuses
    // overflow. The value may already be written when the range test fails, so callers must drop
    // it on false.
    return error == std::errc{} && end == text.data() + text.size() && value >= min && value <= max;
}

// Calls read on each record; false at the first it refuses.
template <class Read>
bool Records(std::string_view text, Read read) {
    // Empty text is a valid list of no records. A last record without its semicolon is refused,
    // which catches text cut off in the middle of a record.
    while (!text.empty()) {
        const std::size_t end = text.find(RecordEnd);
        if (end == std::string_view::npos) return false;
        if (!read(text.substr(0, end))) return false;
        text.remove_prefix(end + 1);
    }
    return true;
}

// Used with both signs, so the range is symmetric and leaves out the lowest 64-bit value.
constexpr std::int64_t MoneyLimit = std::numeric_limits<std::int64_t>::max();

}  // namespace

void StoryCodec::AppendMonth(std::string& out, const LifeStory::Month& m) {
    Append(out, m.month, FieldEnd);
    Append(out, m.money, FieldEnd);
    Append(out, m.health, FieldEnd);
    Append(out, m.mood, FieldEnd);
    Append(out, m.work, RecordEnd);
}

std::string StoryCodec::EncodeMonths(const std::vector<LifeStory::Month>& months) {
    std::string out;
    out.reserve(months.size() * 20);
    for (const LifeStory::Month& m : months) AppendMonth(out, m);
    return out;
}

// Uses the same writer as EncodeMonths, which puts nothing between records, so these sizes add up
// to the length of the whole text. Month 3 with money 1500, health 80, mood 70 and work -1 gives
// "3,1500,80,70,-1;", 16 bytes.
std::size_t StoryCodec::MonthSize(const LifeStory::Month& month) {
    std::string out;
    out.reserve(64);
    AppendMonth(out, month);
    return out.size();
}

std::string StoryCodec::EncodeEvents(const std::vector<LifeStory::Event>& events) {
    std::string out;
    for (const LifeStory::Event& e : events) {
        Append(out, e.month, FieldEnd);
        // The kind is stored by its number, so renumbering Mark would change the meaning of text
        // already stored.
        Append(out, static_cast<int>(e.kind), FieldEnd);
        Append(out, e.amount, FieldEnd);
        out += e.key;
        out.push_back(RecordEnd);
    }
    return out;
}

std::optional<std::vector<LifeStory::Month>> StoryCodec::DecodeMonths(std::string_view text) {
    std::vector<LifeStory::Month> months;
    const bool whole = Records(text, [&months](std::string_view record) {
        std::array<std::string_view, 5> f;
        LifeStory::Month m;
        // Capacity is tested before parsing, so one record too many refuses the text instead of
        // growing the list.
        if (months.size() >= LifeStory::MonthCapacity || !Fields(record, f)) return false;
        if (!Number(f[0], 0, LifeStory::MaxMonth, m.month) || !Number(f[1], -MoneyLimit, MoneyLimit, m.money) ||
            !Number(f[2], 0, 100, m.health) || !Number(f[3], 0, 100, m.mood) || !Number(f[4], -1, 999, m.work)) {
            return false;
        }
        months.push_back(m);
        return true;
    });
    if (!whole) return std::nullopt;
    return months;
}

std::optional<std::vector<LifeStory::Event>> StoryCodec::DecodeEvents(std::string_view text) {
    std::vector<LifeStory::Event> events;
    const bool whole = Records(text, [&events](std::string_view record) {
        std::array<std::string_view, 4> f;
        LifeStory::Event e;
        int kind = 0;
        if (events.size() >= LifeStory::EventCapacity || !Fields(record, f)) return false;
        if (!Number(f[0], 0, LifeStory::MaxMonth, e.month) || !Number(f[1], 0, LifeStory::MarkKinds - 1, kind) ||
            !Number(f[2], -MoneyLimit, MoneyLimit, e.amount) || !ValidKey(f[3])) {
            return false;
        }
        // The cast comes after the range check, as LifeStory uses the kind as an array index when
        // it thins marks.
        e.kind = static_cast<LifeStory::Mark>(kind);
        e.key = std::string(f[3]);
        events.push_back(std::move(e));
        return true;
    });
    if (!whole) return std::nullopt;
    return events;
}

bool StoryCodec::ValidKey(std::string_view key) {
    if (key.size() > MaxKeyLength) return false;
    for (const char c : key) {
        // Plain ASCII ranges keep the result independent of the locale and keep out both
        // separators. An empty key passes.
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum) return false;
    }
    return true;
}
