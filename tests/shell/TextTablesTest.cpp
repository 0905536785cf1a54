/*
 * Checks the text tables in the real data folder against lists of keys built here in code. Each
 * parameter pairs a table name with its expected keys, and two tests run on it: one looks up the
 * expected keys, the other walks the records the file really holds. Both read the file directly
 * and leave the controller alone. The last test loads through the controller instead, which needs
 * the data root switched for the call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/data/DataFile.h"
#include "platform/data/DataFolder.h"
#include "shell/LocalizationController.h"
#include "shell/LocalizationDictionary.h"

namespace {

using C = LocalizationController;

std::filesystem::path TextFolder() { return platform::DataFolder::Find() / "text"; }

LocalizationDictionary ReadTable(const std::string& table) {
    return LocalizationDictionary::FromFile(TextFolder() / (table + ".json"));
}

// Both ends are included, and a first above last gives an empty list. Numbers are not padded: the
// zero in "DeathWork01" belongs to the prefix "DeathWork0".
std::vector<std::string> Numbered(const std::string& prefix, int first, int last,
                                  const std::string& suffix = "") {
    std::vector<std::string> keys;
    for (int i = first; i <= last; ++i) keys.push_back(prefix + std::to_string(i) + suffix);
    return keys;
}

// Pieces of the epitaph and the texts of the death and revival screens.
std::vector<std::string> DeathKeys() {
    std::vector<std::string> keys = Numbered("DeathWork0", 1, 4);
    for (const char* type : {"Win", "Health", "Mood", "Age"}) {
        const auto endings = Numbered(std::string("Death") + type, 1, 3);
        keys.insert(keys.end(), endings.begin(), endings.end());
    }
    for (const char* event : {"Girl", "Careerist", "Azart", "Idiot", "Doctor", "NoDoctor",
                              "Legal", "Illegal", "Nothing"}) {
        keys.push_back(std::string("DeathEvent") + event);
    }
    for (const char* screen : {"Health0", "Mood0", "RevivalTitle", "RevivalAdText",
                               "RevivalPremiumText", "GoMenu", "OpenEpitaph", "DieAgeTitle",
                               "DieAgeText"}) {
        keys.push_back(screen);
    }
    return keys;
}

std::vector<std::string> CommonKeys() {
    std::vector<std::string> keys = {"Slot 21", "Health25",      "Mood25",   "BankruptTitle",
                                     "BankruptText", "Warning", "OK",       "Play",
                                     "Menu",     "Coinspire",     "MenuMotto", "Age",
                                     "YearsLeft", "Pause",        "Settings"};
    // Two stats, two levels and three variants make 12 keys, from "HealthDown25_1" to
    // "MoodDown50_3".
    for (const char* stat : {"HealthDown", "MoodDown"}) {
        for (const char* level : {"25_", "50_"}) {
            const auto numbered = Numbered(std::string(stat) + level, 1, 3);
            keys.insert(keys.end(), numbered.begin(), numbered.end());
        }
    }
    const auto death = DeathKeys();
    keys.insert(keys.end(), death.begin(), death.end());
    return keys;
}

std::vector<std::string> PhrazeKeys() {
    std::vector<std::string> keys = Numbered("ParrotPhraze", 1, 67);
    for (const char* stat : {"Health", "Mood"}) {
        for (const char* level : {"100", "75", "50", "25"}) {
            const std::string base = std::string(stat) + level;
            // The digit after the underscore is part of the prefix, so Health at 100 gives
            // "Health100_01" and "Health100_02", then "Health100_11" to "Health100_15". That is 7
            // keys for each of 8 pairs, 56 beside the 67 parrot ones.
            const auto shortOnes = Numbered(base + "_0", 1, 2);
            const auto longOnes = Numbered(base + "_1", 1, 5);
            keys.insert(keys.end(), shortOnes.begin(), shortOnes.end());
            keys.insert(keys.end(), longOnes.begin(), longOnes.end());
        }
    }
    return keys;
}

struct TableKeys {
    const char* table;
    std::vector<std::string> keys;
};

// GoogleTest finds this by argument type and prints the table name for a parameter in place of its
// raw bytes.
void PrintTo(const TableKeys& c, std::ostream* os) { *os << c.table; }

class TextTablesTest : public testing::TestWithParam<TableKeys> {};

TEST_P(TextTablesTest, EveryKeyTheGameAsksForHasBothTexts) {
    const LocalizationDictionary table = ReadTable(GetParam().table);
    for (const std::string& key : GetParam().keys) {
        const LocalizationTextRecord* record = table.Find(key);
        // Stops the test at a missing key, because the next lines read through the pointer.
        ASSERT_NE(record, nullptr) << GetParam().table << ": " << key;
        EXPECT_FALSE(record->ruText.empty()) << key;
        EXPECT_FALSE(record->enText.empty()) << key;
    }
}

TEST_P(TextTablesTest, KeysAreUniqueAndNoTextIsEmpty) {
    std::set<std::string> seen;
    // The loop keeps the temporary dictionary alive, since it binds to a member of it. Storing a
    // reference to the records through a function call would not do that.
    for (const LocalizationTextRecord& record : ReadTable(GetParam().table).records) {
        EXPECT_TRUE(seen.insert(record.key).second) << "twice: " << record.key;
        EXPECT_FALSE(record.ruText.empty()) << record.key;
        EXPECT_FALSE(record.enText.empty()) << record.key;
    }
}

// An empty key list still has a use: the lookup test then only loads the table, while the
// uniqueness test checks whatever records it holds. The table name becomes the test's suffix, so
// it must be made of letters, digits or underscores and occur once.
INSTANTIATE_TEST_SUITE_P(
    Tables, TextTablesTest,
    testing::Values(TableKeys{"Common", CommonKeys()}, TableKeys{"GetPhraze", PhrazeKeys()},
                    TableKeys{"Names", Numbered("Name", 1, 40)},
                    TableKeys{"Goals", {}}, TableKeys{"Mobile", {"MobileNo", "MobileMessage"}},
                    TableKeys{"Tutor", {}}),
    [](const auto& info) { return std::string(info.param.table); });

TEST(TextTablesLoadTest, TheRealTablesLoad) {
    const std::filesystem::path previousRoot = platform::DataFile::Root();
    platform::DataFile::SetRoot(platform::DataFolder::Find());
    // A throw is recorded as a failure without leaving the test, so the next line still puts the
    // data root back.
    EXPECT_NO_THROW(C::LoadTables());
    platform::DataFile::SetRoot(previousRoot);
    EXPECT_FALSE(C::dictionaryNames.records.empty());
    EXPECT_FALSE(C::GetText("Slot 21").empty());
    EXPECT_FALSE(C::GetText("Name1", LocalizeType::Names).empty());
}

}  // namespace
