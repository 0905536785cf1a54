/*
 * Turns a contact's record into JSON text and back. ToJson appends straight to one string, while
 * Parse tests size and nesting first, then builds a tree and lets Read copy it member by member
 * through checking helpers. A helper that finds something wrong throws Bad, and Parse turns that
 * into an empty result with the problem's text. The member names are written out in both
 * directions, so a renamed or added one must change in ToJson and in the readers together.
 */
#include "phone/MobileUserSave.h"

#include <nlohmann/json.hpp>

#include <limits>

// Read into a plain tree: the members are looked up by name, not kept in order.
using Json = nlohmann::json;
using platform::DateTime;

namespace {

// A check that failed, with what it found wrong.
struct Bad {
    // Not derived from std::exception, so a handler for that type would let it pass; Parse catches
    // it by its own type.
    std::string problem;
};

// ReadDate looks these keys up by exact case: "M" is the month and "m" the minute. Nothing finer
// than a second is kept.
void AppendDate(std::string& out, DateTime date) {
    out += "{\"Y\":" + std::to_string(date.Year()) + ",\"M\":" + std::to_string(date.Month()) +
           ",\"D\":" + std::to_string(date.Day()) + ",\"h\":" + std::to_string(date.Hour()) +
           ",\"m\":" + std::to_string(date.Minute()) + ",\"s\":" + std::to_string(date.Second()) + "}";
}

void AppendText(std::string& out, const std::string& text) {
    static constexpr char Hex[] = "0123456789abcdef";
    out += '"';
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20) {
            out += "\\u00";
            out += Hex[byte >> 4];
            out += Hex[byte & 0xF];
            continue;
        }
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}

void AppendFlags(std::string& out, const std::vector<bool>& flags) {
    out += '[';
    for (std::size_t i = 0; i < flags.size(); ++i) {
        if (i > 0) out += ',';
        out += flags[i] ? "true" : "false";
    }
    out += ']';
}

// The deepest nesting of arrays and objects, strings skipped; stops
// counting once past the limit.
int Depth(std::string_view text, int limit) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) {
                // An escaped quote must not end the string: in "a\"[" the bracket is still text
                // and does not count.
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
            // With a limit of 6 this returns 7 at the seventh open bracket, which is enough for
            // Parse to refuse the text without scanning the rest.
            if (deepest > limit) return deepest;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

// The result points into the caller's tree and lives no longer than it. The kind is tested first
// so that a list or number is reported as such and not as a missing member.
const Json& Member(const Json& object, const char* name) {
    if (!object.is_object()) throw Bad{"an object was expected"};
    auto it = object.find(name);
    if (it == object.end()) throw Bad{std::string("\"") + name + "\" is missing"};
    return *it;
}

std::int64_t Integer(const Json& value, const char* name, std::int64_t min, std::int64_t max) {
    std::int64_t number = 0;
    // The library keeps parsed whole numbers from zero up as unsigned and negative ones as signed,
    // and its integer test is true for both, hence two branches. An unsigned value above the
    // signed maximum would change in the cast, so it ends in the error, as does 2.0, which is a
    // floating number.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        number = value.get<std::int64_t>();
    } else if (value.is_number_unsigned() &&
               value.get<std::uint64_t>() <=
                   static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        number = static_cast<std::int64_t>(value.get<std::uint64_t>());
    } else {
        throw Bad{std::string("\"") + name + "\" is not a whole number"};
    }
    if (number < min || number > max) throw Bad{std::string("\"") + name + "\" is out of range"};
    return number;
}

int Int(const Json& object, const char* name, int min, int max) {
    // The cast loses nothing, because both bounds are ints and Integer has already applied them.
    return static_cast<int>(Integer(Member(object, name), name, min, max));
}

bool Bool(const Json& value, const char* name) {
    // 0 and 1 are refused; the flags must be real JSON booleans.
    if (!value.is_boolean()) throw Bad{std::string("\"") + name + "\" is not true or false"};
    return value.get<bool>();
}

const Json& List(const Json& object, const char* name, std::size_t max) {
    const Json& list = Member(object, name);
    if (!list.is_array()) throw Bad{std::string("\"") + name + "\" is not a list"};
    // The length is tested before the caller copies an entry. An empty list passes.
    if (list.size() > max) throw Bad{std::string("\"") + name + "\" is too long"};
    return list;
}

DateTime ReadDate(const Json& date) {
    const int year = Int(date, "Y", 1, 9999);
    const int month = Int(date, "M", 1, 12);
    // The last day depends on the year and month checked just above, so the 30th of February is
    // refused before a DateTime is built from it.
    const int day = Int(date, "D", 1, DateTime::DaysInMonth(year, month));
    return DateTime(year, month, day, Int(date, "h", 0, 23), Int(date, "m", 0, 59),
                    Int(date, "s", 0, 59));
}

std::string ReadKey(const Json& value) {
    if (!value.is_string()) throw Bad{"\"textKey\" is not text"};
    const auto& key = value.get_ref<const std::string&>();
    if (key.size() > MobileUserSave::MaxKeyLength) throw Bad{"\"textKey\" is too long"};
    for (char c : key) {
        // Printable ASCII passes. Bytes of other alphabets fail whether char is signed or not:
        // they are either below the space or above the tilde. An empty key passes.
        if (c < ' ' || c > '~') throw Bad{"\"textKey\" holds a character no key has"};
    }
    return key;
}

Message ReadMessage(const Json& line) {
    Message message;
    // Takes FromService as the lowest and FromContact as the highest sender; a sender added
    // outside that span would make saved chats unreadable.
    message.who = Int(line, "who", Message::FromService, Message::FromContact);
    message.isRead = Bool(Member(line, "isRead"), "isRead");
    message.textKey = ReadKey(Member(line, "textKey"));
    message.date = ReadDate(Member(line, "dateSave"));
    // The full 64-bit range is allowed, so this checks the kind of the value and not its size.
    message.money = Integer(Member(line, "money"), "money",
                            std::numeric_limits<std::int64_t>::min(),
                            std::numeric_limits<std::int64_t>::max());
    message.health = Int(line, "health", -MobileUserSave::MaxStatChange, MobileUserSave::MaxStatChange);
    message.mood = Int(line, "mood", -MobileUserSave::MaxStatChange, MobileUserSave::MaxStatChange);
    return message;
}

// Every member is required, and the first one that fails ends the reading. The three event lists
// are limited one by one; their lengths are not compared with each other.
MobileUserSave Read(const Json& root) {
    MobileUserSave save;
    for (const Json& line : List(root, "Story", MobileUserSave::MaxStory)) {
        save.Story.push_back(ReadMessage(line));
    }
    for (const Json& date : List(root, "lastEventDates", MobileUserSave::MaxEvents)) {
        save.lastEventDates.push_back(ReadDate(date));
    }
    for (const Json& flag : List(root, "isEventActive", MobileUserSave::MaxEvents)) {
        save.isEventActive.push_back(Bool(flag, "isEventActive"));
    }
    for (const Json& flag : List(root, "wasEventHappeneds", MobileUserSave::MaxEvents)) {
        save.wasEventHappeneds.push_back(Bool(flag, "wasEventHappeneds"));
    }
    // The range is 0 to 0, so a text with any other part is refused.
    save.fromPart = Int(root, "fromPart", 0, 0);
    return save;
}

}  // namespace

// Written by hand: the chat is saved on every change of it, on the frame
// path, and building a JSON tree for it costs ten times more.
std::string MobileUserSave::ToJson() const {
    std::string out;
    // A guess at the final size to avoid repeated growth: two messages and one date reserve 64 +
    // 320 + 48 = 432 bytes. A longer text still fits, as the string grows by itself.
    out.reserve(64 + Story.size() * 160 + lastEventDates.size() * 48);
    out += "{\"Story\":[";
    for (std::size_t i = 0; i < Story.size(); ++i) {
        const Message& m = Story[i];
        if (i > 0) out += ',';
        out += "{\"who\":";
        out += std::to_string(m.who);
        out += m.isRead ? ",\"isRead\":true,\"textKey\":" : ",\"isRead\":false,\"textKey\":";
        AppendText(out, m.textKey);
        out += ",\"dateSave\":";
        AppendDate(out, m.date);
        out += ",\"money\":";
        out += std::to_string(m.money);
        out += ",\"health\":";
        out += std::to_string(m.health);
        out += ",\"mood\":";
        out += std::to_string(m.mood);
        out += '}';
    }
    out += "],\"lastEventDates\":[";
    for (std::size_t i = 0; i < lastEventDates.size(); ++i) {
        if (i > 0) out += ',';
        AppendDate(out, lastEventDates[i]);
    }
    out += "],\"isEventActive\":";
    AppendFlags(out, isEventActive);
    out += ",\"wasEventHappeneds\":";
    AppendFlags(out, wasEventHappeneds);
    out += ",\"fromPart\":";
    out += std::to_string(fromPart);
    out += '}';
    return out;
}

std::optional<MobileUserSave> MobileUserSave::Parse(std::string_view text, std::string& problem) {
    // Counts bytes, not characters, and comes first because it costs nothing however long the text
    // is.
    if (text.size() > MaxTextBytes) {
        problem = "the text is too long";
        return std::nullopt;
    }
    // Must come before the parse, so that a deeply nested text never becomes a tree.
    if (Depth(text, MaxDepth) > MaxDepth) {
        problem = "the text is nested too deeply";
        return std::nullopt;
    }
    // The false turns the library's parse exceptions off; broken text gives a discarded value
    // instead, tested next.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        problem = "the text is not JSON";
        return std::nullopt;
    }
    try {
        // Read fills a record of its own, so a failure halfway leaves no partial result. On
        // success the caller's problem text is left untouched.
        return Read(root);
    } catch (const Bad& bad) {
        problem = bad.problem;
        return std::nullopt;
    }
}
