/*
 * Checks the loading of the text tables, the lookups by key and table, the stored language and the
 * choice of Russian from the system locale. The table files are written first and LoadTables then
 * reads them into static state, which the lookups use, so a test must write its contents before it
 * loads. The language is also reached through static calls and is kept in the preferences as 0 for
 * Russian and 1 for English. The last tests need no table files: they work on single records, on
 * dictionaries parsed from text and on environment variables.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/DataError.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "shell/LocalizationController.h"
#include "shell/LocalizationShortRecord.h"
#include "shell/TextTableFixture.h"

namespace {

using platform::DataError;
using shelltest::TextTableFixture;
using testing::HasSubstr;

using C = LocalizationController;

class LocalizationControllerTest : public TextTableFixture {
protected:
    // The seven tables with the overlaps the lookups must resolve.
    void WriteOverlappingTables() {
        // A load fails if a table file is missing, so the full set is written first and three of
        // the files are then replaced.
        WriteAllTables();
        // "Shared" is in Common and in Goals with different texts, so a lookup shows which table
        // won.
        WriteTable("Common", Records({{"Shared", "Общий", "Common shared"},
                                      {"Twice", "Первый", "First"},
                                      {"NoEnglish", "Только русский", ""}}));
        WriteTable("Goals", Records({{"Shared", "Цели", "Goals shared"},
                                     {"GoalsOnly", "Цель", "Goal"}}));
        WriteTable("Names", Records({{"Name1", "Алексей", "Alexey"},
                                     {"Name2", "Борис", "Boris"},
                                     {"Name3", "Вадим", "Vadim"}}));
    }
};

TEST_F(LocalizationControllerTest, TypedLookupPrefersItsTableAndFallsBackInMergeOrder) {
    WriteOverlappingTables();
    C::LoadTables();
    EXPECT_EQ(C::GetText("Shared", LocalizeType::Goals), "Goals shared");
    EXPECT_EQ(C::GetText("Shared"), "Common shared");
    // Names has no such key, so the search goes on through the merged tables, where Common comes
    // before Goals.
    EXPECT_EQ(C::GetText("Shared", LocalizeType::Names), "Common shared");
    EXPECT_EQ(C::GetText("Name2"), "Boris");
    EXPECT_EQ(C::GetText("GoalsOnly", LocalizeType::Mobile), "Goal");
    EXPECT_EQ(C::GetText("Twice"), "First");
    // Keys are compared with their case, and a key that is not found gives an empty text and no
    // error.
    EXPECT_EQ(C::GetText("twice"), "");
    EXPECT_EQ(C::GetText("Nowhere", LocalizeType::Common), "");
    // GetRecord reports the same miss as null, so its callers must check the pointer before using
    // it.
    EXPECT_EQ(C::GetRecord("Nowhere", LocalizeType::None), nullptr);
}

TEST_F(LocalizationControllerTest, MergedTableHoldsTheSevenInOrder) {
    WriteAllTables();
    C::LoadTables();
    std::vector<std::string> keys;
    for (const auto& record : C::dictionary->records) keys.push_back(record.key);
    // Names comes last, so the order is not alphabetical. It matters because the earlier table
    // wins when two share a key.
    EXPECT_EQ(keys, (std::vector<std::string>{"CommonOnly", "GetPhrazeOnly", "GoalsOnly",
                                              "ItemsOnly", "MobileOnly", "TutorOnly",
                                              "NamesOnly"}));
    EXPECT_EQ(C::Table(LocalizeType::Tutor).records.at(0).key, "TutorOnly");
}

TEST_F(LocalizationControllerTest, TextFollowsTheLanguageAndAnEmptyTextStaysEmpty) {
    WriteOverlappingTables();
    C::LoadTables();
    C::CurrentLanguage(Language::ru);
    EXPECT_EQ(C::GetText("Name1", LocalizeType::Names), "Алексей");
    EXPECT_EQ(C::GetText("NoEnglish"), "Только русский");
    C::CurrentLanguage(Language::en);
    EXPECT_EQ(C::GetText("Name1", LocalizeType::Names), "Alexey");
    // The record exists but its English text is empty. The lookup returns that empty text and does
    // not fall back to the Russian one.
    EXPECT_EQ(C::GetText("NoEnglish"), "");
}

TEST_F(LocalizationControllerTest, LookupBeforeTheTablesThrows) {
    // Having no dictionary at all is an error, unlike a missing key: the lookup throws where it
    // would otherwise return an empty text.
    C::dictionary.reset();
    try {
        C::GetText("Play");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Problems with localization!");
    }
    EXPECT_THROW(C::GetRecord("Play", LocalizeType::Common), std::runtime_error);
}

TEST_F(LocalizationControllerTest, SettingTheLanguageStoresItAndAnnounces) {
    int raised = 0;
    auto connection = C::LanguageChanged.Connect(nullptr, [&raised] { ++raised; });
    C::CurrentLanguage(Language::ru);
    // The default of -1 tells an absent entry from a stored 0, which is the value for Russian.
    EXPECT_EQ(platform::Prefs::GetInt("Localization", -1), 0);
    C::CurrentLanguage(Language::en);
    EXPECT_EQ(platform::Prefs::GetInt("Localization", -1), 1);
    EXPECT_EQ(raised, 2);
}

// One start of the controller: the value in the preferences beforehand, if there is one, the
// language it must lead to and the value stored afterwards.
struct StartCase {
    std::optional<int> stored;
    Language expected;
    int storedAfter;
};

// GoogleTest finds this function by the argument's type and uses it to describe the case in its
// messages.
void PrintTo(const StartCase& c, std::ostream* os) {
    *os << "stored " << (c.stored ? std::to_string(*c.stored) : std::string("nothing"));
}

class LocalizationStartTest : public TextTableFixture,
                              public testing::WithParamInterface<StartCase> {};

TEST_P(LocalizationStartTest, CreationLoadsTablesAndTakesTheStoredLanguage) {
    WriteAllTables();
    // Dropped so that finding the tables built afterwards proves that creating the controller
    // loaded them.
    C::dictionary.reset();
    if (GetParam().stored) platform::Prefs::SetInt("Localization", *GetParam().stored);
    int raised = 0;
    // Connected before the controller is created, because the announcement counted below is raised
    // during creation.
    auto connection = C::LanguageChanged.Connect(nullptr, [&raised] { ++raised; });
    LoadEmptyScene();
    C::Instance();
    EXPECT_TRUE(C::TablesBuilt());
    EXPECT_EQ(C::CurrentLanguage(), GetParam().expected);
    EXPECT_EQ(platform::Prefs::GetInt("Localization", -1), GetParam().storedAfter);
    EXPECT_EQ(raised, 1);
}

// With nothing stored the controller starts in English and writes 1, so a later start finds an
// entry. A stored 0 or 1 is taken as it is and left unchanged.
INSTANTIATE_TEST_SUITE_P(Stored, LocalizationStartTest,
                         testing::Values(StartCase{std::nullopt, Language::en, 1},
                                         StartCase{1, Language::en, 1},
                                         StartCase{0, Language::ru, 0}));

class LocalizationLoadErrorTest : public TextTableFixture {
protected:
    // Loading must fail naming `fragment`, and keep the tables it had.
    void ExpectLoadFails(const std::string& fragment) {
        // A single known record stands in for earlier tables. If the failing load had replaced or
        // emptied the dictionary, the lookup at the end would not find "Kept".
        C::dictionary = LocalizationDictionary({{"Kept", "Оставлен", "Kept"}});
        try {
            C::LoadTables();
            FAIL() << "no error";
        } catch (const DataError& e) {
            EXPECT_THAT(e.what(), HasSubstr(fragment));
        }
        EXPECT_EQ(C::GetText("Kept"), "Kept");
    }
};

TEST_F(LocalizationLoadErrorTest, MissingTableNamesTheFile) {
    WriteAllTables();
    std::filesystem::remove(root / "text" / "Items.json");
    ExpectLoadFails("Items.json");
}

TEST_F(LocalizationLoadErrorTest, MalformedJsonNamesTheFile) {
    WriteAllTables();
    // The text breaks off inside the array. The parse failure has to arrive as a DataError naming
    // the file, since that is the type the helper catches.
    WriteTable("Tutor", "{\"records\": [");
    ExpectLoadFails("Tutor.json");
}

TEST_F(LocalizationLoadErrorTest, RecordWithoutATextNamesTheFileAndTheEntry) {
    WriteAllTables();
    WriteTable("Mobile", R"({"records": [{"key": "MobileNo", "ruText": "Нет"}]})");
    // The message leads from the file to the index of the entry, then to its key, which is
    // readable here, and last to the member that is missing.
    ExpectLoadFails("Mobile.json, entry \"records[0] \"MobileNo\"\": missing \"enText\"");
}

TEST_F(LocalizationLoadErrorTest, TableWithoutRecordsNamesTheFile) {
    WriteAllTables();
    // A table file must be an object with a "records" member. A bare list is refused here,
    // although FromJson accepts one from text.
    WriteTable("Names", R"([{"key": "Name1", "ruText": "Иван", "enText": "Ivan"}])");
    ExpectLoadFails("Names.json");
}

TEST_F(LocalizationControllerTest, OtherMembersOfATableAreIgnored) {
    WriteAllTables();
    // Unknown members appear at both levels, "version" beside the records and "note" inside one,
    // and neither stops the load.
    WriteTable("Common", R"({"version": 3, "records": [
        {"key": "Play", "ruText": "Играть", "enText": "Play", "note": "menu button"}]})");
    C::LoadTables();
    EXPECT_EQ(C::GetText("Play"), "Play");
}

TEST_F(LocalizationControllerTest, PlayerNameKeyIsAnyNamesRecordWithEvenChance) {
    WriteOverlappingTables();
    C::LoadTables();
    // A fixed seed makes the draws repeatable, so the counts below do not vary from run to run.
    platform::Random::Seed(7);
    std::map<std::string, int> seen;
    for (int i = 0; i < 300; ++i) ++seen[C::GetPlayerNameKey()];
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& [key, count] : seen) {
        EXPECT_TRUE(key == "Name1" || key == "Name2" || key == "Name3") << key;
        // With 300 draws over three names each is expected about 100 times, so a bound of 60
        // allows for chance but catches a clear bias.
        EXPECT_GT(count, 60) << key;
    }
}

TEST_F(LocalizationControllerTest, PlayerNameKeyOfAnEmptyNamesTableIsEmpty) {
    WriteAllTables();
    WriteTable("Names", R"({"records": []})");
    C::LoadTables();
    // There is nothing to draw from, so the result is an empty key, not an index into an empty
    // list.
    EXPECT_EQ(C::GetPlayerNameKey(), "");
}

TEST_F(LocalizationControllerTest, ShortRecordSpeaksTheCurrentLanguage) {
    const LocalizationShortRecord record{"Привет", "Hello"};
    C::CurrentLanguage(Language::ru);
    EXPECT_EQ(record.GetText(), "Привет");
    C::CurrentLanguage(Language::en);
    EXPECT_EQ(record.GetText(), "Hello");
    // The current language is still English here, so an explicit argument takes precedence over
    // it.
    EXPECT_EQ(record.GetText(Language::ru), "Привет");
}

TEST(LocalizationTextRecordTest, FullIsTheRecordAsJson) {
    // The quotation marks inside the Russian text check the escaping: unescaped, they would end
    // the string early and the parse would fail.
    const LocalizationTextRecord record{"Age", "Возраст \"лет\"", "Age"};
    const auto json = nlohmann::json::parse(record.Full());
    EXPECT_EQ(json.at("key"), "Age");
    EXPECT_EQ(json.at("ruText"), "Возраст \"лет\"");
    EXPECT_EQ(json.at("enText"), "Age");
}

TEST(LocalizationDictionaryTest, ReadsABareListFromJsonText) {
    // The second argument names the source for error messages, as there is no file whose name
    // could be used.
    const auto dictionary = LocalizationDictionary::FromJson(
        R"([{"key": "A", "ruText": "А", "enText": "A1"},
            {"key": "C", "ruText": "Б", "enText": "C1"}])",
        "inline");
    ASSERT_EQ(dictionary.records.size(), 2u);
    EXPECT_EQ(dictionary.Find("A")->enText, "A1");
    EXPECT_EQ(dictionary.Find("B"), nullptr);
    EXPECT_TRUE(LocalizationDictionary().records.empty());
}

TEST(LocalizationDictionaryTest, BrokenJsonTextNamesItsSource) {
    EXPECT_THROW(LocalizationDictionary::FromJson("[{", "asset Common"), DataError);
    try {
        // This is valid JSON with a number where the key should be text. The message can name the
        // entry by index only, without a key after it as in the case of the missing text.
        LocalizationDictionary::FromJson(R"([{"key": 5, "ruText": "", "enText": ""}])",
                                         "asset Common");
        FAIL() << "no error";
    } catch (const DataError& e) {
        EXPECT_THAT(e.what(), HasSubstr("asset Common, entry \"records[0]\""));
    }
}

// Saves the two locale variables and puts them back.
class LocaleEnvTest : public testing::Test {
protected:
    // The value is copied into a string because the pointer from getenv may no longer be valid
    // once the variable is set again. A variable that was not set keeps an empty optional.
    void SetUp() override {
        for (auto& [name, value] : saved_) {
            if (const char* current = std::getenv(name.c_str())) value = current;
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                // A variable that was absent is removed again, since setting it to an empty string
                // would not restore the same state.
                unsetenv(name.c_str());
            }
        }
    }

private:
    std::map<std::string, std::optional<std::string>> saved_{{"LANG", {}}, {"LC_ALL", {}}};
};

class NeedRussianTest : public LocaleEnvTest,
                        public testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(NeedRussianTest, FollowsTheSystemLanguage) {
    // LC_ALL takes precedence over LANG, so a value from the machine running the test would hide
    // the one under test.
    unsetenv("LC_ALL");
    setenv("LANG", GetParam().first, 1);
    EXPECT_EQ(LocalizationController::NeedRussian(), GetParam().second) << GetParam().first;
}

// Russian, Belarusian and Ukrainian locales count, with or without a country and an encoding.
// "rus" does not, which shows that the whole language part is compared and not its first two
// letters.
INSTANTIATE_TEST_SUITE_P(Locales, NeedRussianTest,
                         testing::Values(std::pair{"ru_RU.UTF-8", true}, std::pair{"be_BY", true},
                                         std::pair{"uk_UA.UTF-8", true}, std::pair{"ru", true},
                                         std::pair{"en_US.UTF-8", false},
                                         std::pair{"rus", false}, std::pair{"C", false},
                                         std::pair{"", false}));

// Checked both ways, so neither result could come from LANG: first LC_ALL turns Russian on against
// an English LANG, then off against a Russian one.
TEST_F(LocaleEnvTest, AllOverridesLangForNeedRussian) {
    setenv("LANG", "en_US.UTF-8", 1);
    setenv("LC_ALL", "uk_UA.UTF-8", 1);
    EXPECT_TRUE(LocalizationController::NeedRussian());
    setenv("LANG", "ru_RU.UTF-8", 1);
    setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_FALSE(LocalizationController::NeedRussian());
}

}  // namespace
