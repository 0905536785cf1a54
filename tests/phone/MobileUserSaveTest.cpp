/*
 * Checks how a contact's chat is written as JSON and, above all, what the parser refuses. Small
 * helpers put a record together from raw pieces of JSON, so a test can spoil one value and keep
 * the rest valid. Parse returns no value for a damaged record and explains why through its second
 * argument, and the tests look at both.
 */
#include <gtest/gtest.h>

#include <string>

#include "phone/MobileUserSave.h"

using platform::DateTime;

namespace {

// The numbers are not checked, so a caller can also build dates that do not exist, such as 30
// February. The time is fixed at noon.
std::string Date(int year = 2026, int month = 12, int day = 2) {
    return R"({"Y":)" + std::to_string(year) + R"(,"M":)" + std::to_string(month) + R"(,"D":)" +
           std::to_string(day) + R"(,"h":12,"m":0,"s":0})";
}

// The arguments are pasted in as raw JSON: a key must bring its own quotes, and a value of the
// wrong kind can be put in on purpose.
std::string Line(const std::string& who = "1", const std::string& key = R"("Mob_Mike_01_q")",
                 const std::string& date = Date(), const std::string& money = "140") {
    return R"({"who":)" + who + R"(,"isRead":false,"textKey":)" + key + R"(,"dateSave":)" + date +
           R"(,"money":)" + money + R"(,"health":0,"mood":-3})";
}

// Takes the lines without their brackets. The second argument replaces all the fields after Story
// at once, so it has to name each one the record needs.
std::string Chat(const std::string& story, const std::string& rest =
                     R"("lastEventDates":[{"Y":1,"M":1,"D":1,"h":0,"m":0,"s":0}],"isEventActive":[true],"wasEventHappeneds":[false],"fromPart":0)") {
    return R"({"Story":[)" + story + "]," + rest + "}";
}

TEST(MobileUserSave, WritesTheStoredRecordAndReadsItBack) {
    MobileUserSave save;
    Message line("Mob_Mike_01_q", Message::FromContact, DateTime(2026, 12, 2, 12, 30, 15), true);
    // Beyond 32 bits and negative, to show that the full 64-bit amount survives the round trip.
    line.money = -9'000'000'000;
    line.health = -12;
    save.Story = {line};
    // The empty date is written as year 1, month 1, day 1 at midnight and must come back as the
    // same value.
    save.lastEventDates = {DateTime(), DateTime(2027, 2, 28)};
    save.isEventActive = {true, false};
    save.wasEventHappeneds = {false, true};
    const std::string text = save.ToJson();
    // Fixes the order of the fields and the number for the speaker: FromContact is written as 1.
    EXPECT_EQ(text.substr(0, 52), R"({"Story":[{"who":1,"isRead":true,"textKey":"Mob_Mike)");
    EXPECT_NE(text.find(R"("dateSave":{"Y":2026,"M":12,"D":2,"h":12,"m":30,"s":15})"), std::string::npos);
    EXPECT_NE(text.find(R"({"Y":1,"M":1,"D":1,"h":0,"m":0,"s":0})"), std::string::npos);
    std::string problem;
    const auto back = MobileUserSave::Parse(text, problem);
    ASSERT_TRUE(back) << problem;
    ASSERT_EQ(back->Story.size(), 1u);
    EXPECT_EQ(back->Story[0].date, line.date);
    EXPECT_EQ(back->Story[0].money, line.money);
    EXPECT_EQ(back->Story[0].health, -12);
    EXPECT_TRUE(back->Story[0].isRead);
    EXPECT_EQ(back->lastEventDates, save.lastEventDates);
    EXPECT_EQ(back->isEventActive, save.isEventActive);
    EXPECT_EQ(back->wasEventHappeneds, save.wasEventHappeneds);
    // Writing the parsed record again must give the same text, which also covers the fields not
    // compared above.
    EXPECT_EQ(back->ToJson(), text);
}

struct Damage {
    const char* what;
    std::string text;
};

TEST(MobileUserSave, RefusesDamagedTextAndNamesTheProblem) {
    // Most cases are well-formed JSON that breaks a single rule. The line break is the escape \n
    // inside the JSON text, so the key decodes without trouble and must be refused for its
    // content. The 100,000 brackets must end in a refusal and not in a recursion that exhausts the
    // stack.
    const Damage damages[] = {
        {"empty", ""},
        {"not JSON", "{\"Story\":["},
        {"not an object", "[1,2,3]"},
        {"a missing list", R"({"Story":[],"isEventActive":[],"wasEventHappeneds":[],"fromPart":0})"},
        {"a list of the wrong kind", Chat("", R"("lastEventDates":{},"isEventActive":[],"wasEventHappeneds":[],"fromPart":0)")},
        {"a speaker out of range", Chat(Line("2"))},
        {"a speaker as text", Chat(Line("\"1\""))},
        {"a key with a line break", Chat(Line("1", R"("Mob\nq")"))},
        {"a key as a number", Chat(Line("1", "7"))},
        {"a very long key", Chat(Line("1", "\"" + std::string(200, 'k') + "\""))},
        {"the 30th of February", Chat(Line("1", R"("k")", Date(2027, 2, 30)))},
        {"month 13", Chat(Line("1", R"("k")", Date(2027, 13, 1)))},
        {"year 0", Chat(Line("1", R"("k")", Date(0, 1, 1)))},
        {"money as a fraction", Chat(Line("1", R"("k")", Date(), "1.5"))},
        {"money beyond 64 bits", Chat(Line("1", R"("k")", Date(), "99999999999999999999"))},
        {"a flag as a number", Chat("", R"("lastEventDates":[],"isEventActive":[1],"wasEventHappeneds":[],"fromPart":0)")},
        {"another part", Chat("", R"("lastEventDates":[],"isEventActive":[],"wasEventHappeneds":[],"fromPart":3)")},
        {"deep nesting", std::string(100'000, '[') + std::string(100'000, ']')},
        {"nesting inside a line", Chat(R"({"who":[[[[[[[[1]]]]]]]]})")},
        {"too many lines", Chat([] {
             std::string lines = Line();
             // Starts from one line and adds MaxStory more, which is exactly one over the limit.
             for (std::size_t i = 1; i <= MobileUserSave::MaxStory; ++i) lines += "," + Line();
             return lines;
         }())},
        {"too long a text", std::string(MobileUserSave::MaxTextBytes + 1, ' ')},
    };
    for (const Damage& damage : damages) {
        // Declared anew for each case, so a reason left from the one before cannot pass for this
        // one.
        std::string problem;
        EXPECT_FALSE(MobileUserSave::Parse(damage.text, problem)) << damage.what;
        EXPECT_FALSE(problem.empty()) << damage.what;
    }
}

// The key holds fifteen opening brackets and an escaped quote. A depth check that counted brackets
// inside strings, or took the escaped quote for the end of the string, would refuse a valid
// record.
TEST(MobileUserSave, BracketsInsideTextsAreNotNesting) {
    std::string problem;
    const auto save = MobileUserSave::Parse(Chat(Line("1", R"("[[[[[[[[{{{{{{{\"")")), problem);
    ASSERT_TRUE(save) << problem;
    EXPECT_EQ(save->Story[0].textKey, "[[[[[[[[{{{{{{{\"");
}

}  // namespace
