// Reading the older format's records: the texts are outside input.
#include <gtest/gtest.h>

#include <string>

#include "persistence/DailySaveData.h"
#include "persistence/LegacyKeys.h"
#include "persistence/SaveData.h"

namespace {

using platform::DateTime;

// Puts commas between the items and none at the end, so the result can stand inside JSON brackets:
// Repeat("1", 3) gives 1,1,1.
std::string Repeat(const std::string& item, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += (i ? "," : "") + item;
    return out;
}

// Only the name and the money are given, so every other value checked here comes from the
// defaults. The money keeps its fraction at this stage: 12.9 is neither rounded nor cut.
TEST(SaveDataTest, MissingMembersKeepTheFreshRecordsDefaults) {
    std::string problem;
    const auto data = SaveData::Parse(R"({"playerName":"A","money":12.9})", problem);
    ASSERT_TRUE(data) << problem;
    EXPECT_EQ(data->playerName, "A");
    EXPECT_DOUBLE_EQ(data->money, 12.9);
    EXPECT_DOUBLE_EQ(data->moneyMax, 2000);
    EXPECT_TRUE(data->isAvailable);
    EXPECT_EQ(data->maxAge, 90);
    EXPECT_EQ(data->studyPremiumExp, -1);
    EXPECT_EQ(data->deathMoodN, -1);
    EXPECT_EQ(data->currentStudyIndex2, -1);
    EXPECT_EQ(data->lastEventDate, DateTime::MinValue());
}

// The two forms differ in how they name the current course: one currentStudyIndex in the oldest,
// currentStudyIndex1 and currentStudyIndex2 in the newer. Each parser must refuse the other's
// text, otherwise a life would load with its course silently left at a default.
TEST(SaveDataTest, EachFormReadsOnlyItsOwnTexts) {
    const std::string oldest = R"({"playerName":"O","currentStudyIndex":4,"studyExps":[6,2]})";
    const std::string newer = R"({"playerName":"N","currentStudyIndex1":1,"currentStudyIndex2":3})";
    std::string problem;
    EXPECT_FALSE(SaveData::Parse(oldest, problem));
    EXPECT_FALSE(SaveDataOLD::Parse(newer, problem));

    const auto old = SaveDataOLD::Parse(oldest, problem);
    ASSERT_TRUE(old) << problem;
    // The single course becomes the first one and the second is set to -1. Of the experiences
    // [6,2] only the first changes, from 6 to 9, while a first value of 5 is left alone in the
    // shorter record below.
    const SaveData converted(*old);
    EXPECT_EQ(converted.playerName, "O");
    EXPECT_EQ(converted.currentStudyIndex1, 4);
    EXPECT_EQ(converted.currentStudyIndex2, -1);
    EXPECT_EQ(converted.studyExps, (std::vector<int>{9, 2}));

    const auto shortCourse = SaveDataOLD::Parse(R"({"studyExps":[5]})", problem);
    EXPECT_EQ(SaveData(*shortCourse).studyExps, std::vector<int>{5});
}

// problemHas is a part of the message that must appear, mostly the path of the member at fault, so
// a text refused for some other reason does not pass.
struct BadText {
    const char* what;
    std::string text;
    const char* problemHas;
};

TEST(SaveDataTest, DamagedTextsGiveNoRecordAndSayWhy) {
    // The brackets balance, so the value is well-formed JSON and only its depth of 100 can be the
    // reason for refusing it.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    // Many rows sit just past a limit: health 100.5 against 100, goal state 4 where the states run
    // from 0 to 3, month 13. The sum 1e30 fits a double but no 64-bit integer. In the last row the
    // padding alone fills MaxTextBytes, so the characters around it push the text over. Nested
    // faults are reported with their path, such as date0.M or healthDateLastUse[0].
    const BadText cases[] = {
        {"empty", "", "empty"},
        {"not JSON", R"({"money":)", ""},
        {"not a record", "[1,2]", "not a record"},
        {"nested past the bound", R"({"GoalStates":)" + deep + "}", ""},
        {"a member given twice", R"({"money":1,"money":2})", ""},
        {"a number where a flag goes", R"({"isDead":1})", "isDead"},
        {"text where money goes", R"({"money":"lots"})", "money"},
        {"money past 64 bits", R"({"money":1e30})", "money"},
        {"health above 100", R"({"health":100.5})", "health"},
        {"a fractional index", R"({"currentCarIndex":1.5})", "currentCarIndex"},
        {"an index past any catalogue", R"({"currentCarIndex":100000})", "currentCarIndex"},
        {"a goal state that does not exist", R"({"GoalStates":[0,4]})", "GoalStates"},
        {"a month 13", R"({"date0":{"Y":2000,"M":13,"D":1,"h":0,"m":0,"s":0}})", "date0.M"},
        {"a 30th of February", R"({"dateCurrent":{"Y":2001,"M":2,"D":30}})", "dateCurrent.D"},
        {"a date that is not a record", R"({"healthDateLastUse":[5]})", "healthDateLastUse[0]"},
        {"a list past the bound", R"({"workExps":[)" + Repeat("1", 1001) + "]}", "workExps"},
        {"more contacts than any store held",
         R"({"MobileUserSaves":[)" + Repeat("{}", 65) + "]}", "MobileUserSaves"},
        {"a name too long", R"({"playerName":")" + std::string(2000, 'x') + R"("})", "playerName"},
        {"a text past the size bound",
         R"({"playerName":"x","pad":")" + std::string(SaveData::MaxTextBytes, ' ') + R"("})", ""},
    };
    for (const BadText& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared anew for each case, so that a message left by the previous one cannot satisfy
        // the checks.
        std::string problem;
        EXPECT_FALSE(SaveData::Parse(c.text, problem));
        EXPECT_FALSE(problem.empty());
        EXPECT_NE(problem.find(c.problemHas), std::string::npos) << problem;
    }
}

TEST(SaveDataTest, AContactThePhoneCannotReadKeepsItsPlaceAndTheLifeReads) {
    std::string problem;
    const auto data = SaveData::Parse(
        R"({"MobileUserSaves":[{"Story":5},{"Story":[],"lastEventDates":[],"isEventActive":[],)"
        R"("wasEventHappeneds":[],"fromPart":0}]})",
        problem);
    ASSERT_TRUE(data) << problem;
    // Contacts are told apart by position alone: 0 is Darling, 1 is Mike. If the damaged first
    // entry were dropped, the second chat would move to 0 and be given to the wrong contact.
    ASSERT_EQ(data->MobileUserSaves.size(), 2u);
    // The damaged entry has no save but carries its own problem, which names the member at fault.
    // Parsing the life as a whole still succeeds.
    EXPECT_FALSE(data->MobileUserSaves[0].save);
    EXPECT_NE(data->MobileUserSaves[0].problem.find("Story"), std::string::npos);
    EXPECT_TRUE(data->MobileUserSaves[1].save);
}

TEST(SaveDataTest, TheDailyRecordReadsItsDayAndDate) {
    std::string problem;
    const auto daily = DailySaveData::Parse(
        R"({"day":4,"nextDate":{"Y":2026,"M":12,"D":25,"h":6,"m":0,"s":0}})", problem);
    ASSERT_TRUE(daily) << problem;
    EXPECT_EQ(daily->day, 4);
    EXPECT_EQ(daily->nextDateTime(), DateTime(2026, 12, 25, 6, 0, 0));
    // A day number below 0 is refused, and so is valid JSON that is a list instead of a record.
    EXPECT_FALSE(DailySaveData::Parse(R"({"day":-1})", problem));
    EXPECT_FALSE(DailySaveData::Parse("[]", problem));
}

// The mapping is a plain function pointer, so one table can test all the position functions.
struct KeyCase {
    std::string (*make)(int);
    int position;
    const char* key;
};

// The ends of every run of the position tables, and one step past the last.
TEST(LegacyKeysTest, PositionsMapToThePresentKeys) {
    // The goals do not begin in numeric order: position 0 is GoalWork7Max and 1 is GoalWorkFirst,
    // so GoalWork1Max to GoalWork6Max fill 2 to 7. The main works come in runs of 6, 5, 5, 8, 8, 4
    // and 9, which make 45 positions, 0 to 44. Within a run the number is the distance from its
    // start plus one: position 23 lies 7 past Work401 at 16 and gives Work408.
    const KeyCase cases[] = {
        {LegacyKeys::GoalName, 0, "GoalWork7Max"},   {LegacyKeys::GoalName, 1, "GoalWorkFirst"},
        {LegacyKeys::GoalName, 2, "GoalWork1Max"},   {LegacyKeys::GoalName, 7, "GoalWork6Max"},
        {LegacyKeys::GoalName, 8, "GoalHome01"},     {LegacyKeys::GoalName, 23, "GoalHome16"},
        {LegacyKeys::GoalName, 24, "GoalCloth01"},   {LegacyKeys::GoalName, 30, "GoalCloth07"},
        {LegacyKeys::GoalName, 34, "GoalCloth11"},   {LegacyKeys::GoalName, 35, "GoalFood01"},
        {LegacyKeys::GoalName, 46, "GoalFood12"},    {LegacyKeys::GoalName, 47, "GoalFamily01"},
        {LegacyKeys::GoalName, 51, "GoalFamily05"},  {LegacyKeys::GoalName, 52, "GoalStudy01"},
        {LegacyKeys::GoalName, 65, "GoalStudy14"},   {LegacyKeys::GoalName, 66, "GoalCar01"},
        {LegacyKeys::GoalName, 81, "GoalCar16"},     {LegacyKeys::GoalName, 82, "GoalSlot1"},
        {LegacyKeys::GoalName, 87, "GoalSlot6"},     {LegacyKeys::GoalName, 88, "GoalRoulette1"},
        {LegacyKeys::GoalName, 93, "GoalRoulette6"}, {LegacyKeys::GoalName, 94, ""},
        {LegacyKeys::ClothKey, 0, "Cloth01"},        {LegacyKeys::ClothKey, 10, "Cloth11"},
        {LegacyKeys::ClothKey, 11, "ClothPremium1"}, {LegacyKeys::ClothKey, 12, "ClothPremium2"},
        {LegacyKeys::ClothKey, 13, ""},              {LegacyKeys::CarKey, 15, "Car16"},
        {LegacyKeys::CarKey, 16, "CarPremium1"},     {LegacyKeys::CarKey, 17, "CarPremium2"},
        {LegacyKeys::CarKey, 18, ""},
        {LegacyKeys::WorkKey, 0, "Work101"},         {LegacyKeys::WorkKey, 5, "Work106"},
        {LegacyKeys::WorkKey, 6, "Work201"},         {LegacyKeys::WorkKey, 10, "Work205"},
        {LegacyKeys::WorkKey, 11, "Work301"},        {LegacyKeys::WorkKey, 15, "Work305"},
        {LegacyKeys::WorkKey, 16, "Work401"},        {LegacyKeys::WorkKey, 23, "Work408"},
        {LegacyKeys::WorkKey, 24, "Work501"},        {LegacyKeys::WorkKey, 31, "Work508"},
        {LegacyKeys::WorkKey, 32, "Work601"},        {LegacyKeys::WorkKey, 35, "Work604"},
        {LegacyKeys::WorkKey, 36, "Work701"},        {LegacyKeys::WorkKey, 44, "Work709"},
        {LegacyKeys::WorkKey, 45, "Work"},
        {LegacyKeys::WorkAdditionalKey, 0, "Work111"}, {LegacyKeys::WorkAdditionalKey, 3, "Work114"},
        {LegacyKeys::WorkAdditionalKey, 4, "Work511"}, {LegacyKeys::WorkAdditionalKey, 8, "Work515"},
        {LegacyKeys::WorkAdditionalKey, 9, "Work611"}, {LegacyKeys::WorkAdditionalKey, 16, "Work618"},
        {LegacyKeys::WorkAdditionalKey, 17, "Work"},
        {LegacyKeys::ContactKey, 0, "Darling"},      {LegacyKeys::ContactKey, 14, "Boss02"},
        {LegacyKeys::ContactKey, 15, ""},
    };
    for (const KeyCase& c : cases) EXPECT_EQ(c.make(c.position), c.key) << c.position;
    // Positions count from 0 and key numbers from 1, so 15 gives 16.
    EXPECT_EQ(LegacyKeys::NumberedKey("Home", 15), "Home16");
}

}  // namespace
