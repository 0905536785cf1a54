/*
 * Points the data root and preferences at places owned by one test, then undoes it. Setup saves
 * the old root, the static tables and the language, and teardown writes them back from those
 * members. Files can be written only after setup has made the text folder.
 */
#include "shell/TextTableFixture.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/data/DataFile.h"
#include "platform/prefs/Prefs.h"
#include "shell/LocalizationController.h"

namespace shelltest {
namespace {

using C = LocalizationController;

// Saving and restoring both index this list, so its order decides which saved copy goes back to
// which table.
std::array<LocalizationDictionary*, 7> Typed() {
    return {&C::dictionaryCommon, &C::dictionaryGetPhraze, &C::dictionaryGoals,
            &C::dictionaryItems,  &C::dictionaryMobile,    &C::dictionaryTutor,
            &C::dictionaryNames};
}

}  // namespace

void TextTableFixture::SetUp() {
    EngineTest::SetUp();
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    root = std::filesystem::path(testing::TempDir()) /
           (std::string("coinspire-text-") + info->test_suite_name() + "-" + info->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "text");
    previousRoot_ = platform::DataFile::Root();
    platform::DataFile::SetRoot(root);
    platform::Prefs::Use(&store);
    for (std::size_t i = 0; i < typed_.size(); ++i) typed_[i] = *Typed()[i];
    merged_ = C::dictionary;
    language_ = C::CurrentLanguage();
}

void TextTableFixture::TearDown() {
    EngineTest::TearDown();
    for (std::size_t i = 0; i < typed_.size(); ++i) *Typed()[i] = std::move(typed_[i]);
    C::dictionary = std::move(merged_);
    C::CurrentLanguage(language_);
    // The store is a member and dies with the fixture, so the preferences must let go of it here.
    platform::Prefs::Use(nullptr);
    platform::DataFile::SetRoot(previousRoot_);
    std::filesystem::remove_all(root);
}

void TextTableFixture::WriteTable(const std::string& table, const std::string& json) const {
    std::ofstream(root / "text" / (table + ".json")) << json;
}

void TextTableFixture::WriteAllTables() const {
    for (const char* table : kTableNames) {
        // Records takes bare pointers, so these strings must live until it returns. Table Goals
        // gives "GoalsOnly", "GoalsOnly ру" and "GoalsOnly en".
        const std::string key = std::string(table) + "Only";
        const std::string ru = key + " ру";
        const std::string en = key + " en";
        WriteTable(table, Records({{key.c_str(), ru.c_str(), en.c_str()}}));
    }
}

std::string TextTableFixture::Records(
    std::initializer_list<std::array<const char*, 3>> records) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& [key, ru, en] : records) {
        // A braced list of pairs that each begin with a string becomes a JSON object, not an array
        // of arrays.
        list.push_back({{"key", key}, {"ruText", ru}, {"enText", en}});
    }
    return nlohmann::ordered_json{{"records", list}}.dump(2);
}

}  // namespace shelltest
