#include "phone/MobileUserSave.h"

#include <nlohmann/json.hpp>

#include <limits>

using Json = nlohmann::ordered_json;
using platform::DateTime;

namespace {

// A check that failed, with what it found wrong.
struct Bad {
    std::string problem;
};

Json DateJson(DateTime date) {
    return Json{{"Y", date.Year()},   {"M", date.Month()},  {"D", date.Day()},
                {"h", date.Hour()},   {"m", date.Minute()}, {"s", date.Second()}};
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
            if (deepest > limit) return deepest;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

const Json& Member(const Json& object, const char* name) {
    if (!object.is_object()) throw Bad{"an object was expected"};
    auto it = object.find(name);
    if (it == object.end()) throw Bad{std::string("\"") + name + "\" is missing"};
    return *it;
}

std::int64_t Integer(const Json& value, const char* name, std::int64_t min, std::int64_t max) {
    std::int64_t number = 0;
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
    return static_cast<int>(Integer(Member(object, name), name, min, max));
}

bool Bool(const Json& value, const char* name) {
    if (!value.is_boolean()) throw Bad{std::string("\"") + name + "\" is not true or false"};
    return value.get<bool>();
}

const Json& List(const Json& object, const char* name, std::size_t max) {
    const Json& list = Member(object, name);
    if (!list.is_array()) throw Bad{std::string("\"") + name + "\" is not a list"};
    if (list.size() > max) throw Bad{std::string("\"") + name + "\" is too long"};
    return list;
}

DateTime ReadDate(const Json& date) {
    const int year = Int(date, "Y", 1, 9999);
    const int month = Int(date, "M", 1, 12);
    const int day = Int(date, "D", 1, DateTime::DaysInMonth(year, month));
    return DateTime(year, month, day, Int(date, "h", 0, 23), Int(date, "m", 0, 59),
                    Int(date, "s", 0, 59));
}

std::string ReadKey(const Json& value) {
    if (!value.is_string()) throw Bad{"\"textKey\" is not text"};
    const auto& key = value.get_ref<const std::string&>();
    if (key.size() > MobileUserSave::MaxKeyLength) throw Bad{"\"textKey\" is too long"};
    for (char c : key) {
        if (c < ' ' || c > '~') throw Bad{"\"textKey\" holds a character no key has"};
    }
    return key;
}

Message ReadMessage(const Json& line) {
    Message message;
    message.who = Int(line, "who", Message::FromService, Message::FromContact);
    message.isRead = Bool(Member(line, "isRead"), "isRead");
    message.textKey = ReadKey(Member(line, "textKey"));
    message.date = ReadDate(Member(line, "dateSave"));
    message.money = Integer(Member(line, "money"), "money",
                            std::numeric_limits<std::int64_t>::min(),
                            std::numeric_limits<std::int64_t>::max());
    message.health = Int(line, "health", -MobileUserSave::MaxStatChange, MobileUserSave::MaxStatChange);
    message.mood = Int(line, "mood", -MobileUserSave::MaxStatChange, MobileUserSave::MaxStatChange);
    return message;
}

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
    save.fromPart = Int(root, "fromPart", 0, 0);
    return save;
}

}  // namespace

std::string MobileUserSave::ToJson() const {
    Json story = Json::array();
    for (const Message& m : Story) {
        story.push_back(Json{{"who", m.who},
                             {"isRead", m.isRead},
                             {"textKey", m.textKey},
                             {"dateSave", DateJson(m.date)},
                             {"money", m.money},
                             {"health", m.health},
                             {"mood", m.mood}});
    }
    Json dates = Json::array();
    for (DateTime date : lastEventDates) dates.push_back(DateJson(date));
    return Json{{"Story", std::move(story)},
                {"lastEventDates", std::move(dates)},
                {"isEventActive", isEventActive},
                {"wasEventHappeneds", wasEventHappeneds},
                {"fromPart", fromPart}}
        .dump();
}

std::optional<MobileUserSave> MobileUserSave::Parse(std::string_view text, std::string& problem) {
    if (text.size() > MaxTextBytes) {
        problem = "the text is too long";
        return std::nullopt;
    }
    if (Depth(text, MaxDepth) > MaxDepth) {
        problem = "the text is nested too deeply";
        return std::nullopt;
    }
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        problem = "the text is not JSON";
        return std::nullopt;
    }
    try {
        return Read(root);
    } catch (const Bad& bad) {
        problem = bad.problem;
        return std::nullopt;
    }
}
