/*
 * Swaps the game's text tables for the lifetime of one object. The constructor copies the current
 * static dictionaries and language, writes a full set of JSON tables to a folder of its own,
 * points the data root there just long enough to load them, and switches to English. The
 * destructor puts the copies back and deletes the folder.
 */
#include "support/ScopedTexts.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/data/DataFile.h"

namespace testsupport {
namespace {

// Common.json has to stay first: WriteTables puts the records into entry 0 and gives the others
// empty lists.
constexpr std::array<const char*, 7> TableFiles{"Common.json", "GetPhraze.json", "Goals.json",
                                                "Items.json",  "Mobile.json",    "Tutor.json",
                                                "Names.json"};

// Save and Restore both walk this list, so its order is what pairs each saved copy with its
// dictionary.
std::array<LocalizationDictionary*, 7> Typed() {
    using C = LocalizationController;
    return {&C::dictionaryCommon, &C::dictionaryGetPhraze, &C::dictionaryGoals,
            &C::dictionaryItems,  &C::dictionaryMobile,    &C::dictionaryTutor,
            &C::dictionaryNames};
}

// Tests run side by side in several processes: each writes its own tables.
std::filesystem::path OwnFolder() {
    // Only the process id varies, so one process should have a single ScopedTexts alive at a time.
    return std::filesystem::path(testing::TempDir()) /
           ("scoped_texts_" + std::to_string(getpid()));
}

void WriteTable(const std::filesystem::path& file, const nlohmann::json& records) {
    // A braced pair that starts with a string becomes an object member, giving {"records": [...]}.
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(file) << nlohmann::json{{"records", records}}.dump();
}

}  // namespace

ScopedTexts::ScopedTexts(const std::vector<std::string>& keys) : ScopedTexts(Marked(keys)) {}

// The copies are taken in the initializer list, before the body replaces what they hold.
ScopedTexts::ScopedTexts(const std::vector<LocalizationTextRecord>& records)
    : folder_(OwnFolder()), saved_(Save()) {
    WriteTables(records);
    const std::filesystem::path root = platform::DataFile::Root();
    platform::DataFile::SetRoot(folder_);
    // A controller that already exists has to read its tables again; otherwise one is made now,
    // while the root still points at the test's folder.
    if (LocalizationController::HasInstance()) {
        LocalizationController::LoadTables();
    } else {
        LocalizationController::Instance();
    }
    // Put back at once, so other data files the test reads come from their usual place.
    platform::DataFile::SetRoot(root);
    LocalizationController::CurrentLanguage(Language::en);
}

ScopedTexts::~ScopedTexts() {
    Restore(std::move(saved_));
    std::filesystem::remove_all(folder_);
}

ScopedTexts::Saved ScopedTexts::Save() {
    Saved saved{LocalizationController::dictionary, {}, LocalizationController::CurrentLanguage()};
    for (LocalizationDictionary* table : Typed()) saved.typed.push_back(*table);
    return saved;
}

void ScopedTexts::Restore(Saved saved) {
    LocalizationController::dictionary = std::move(saved.merged);
    LocalizationController::CurrentLanguage(saved.language);
    for (std::size_t i = 0; i < saved.typed.size(); ++i) *Typed()[i] = std::move(saved.typed[i]);
}

std::vector<LocalizationTextRecord> ScopedTexts::Marked(const std::vector<std::string>& keys) {
    std::vector<LocalizationTextRecord> records;
    // The key "Ok" gives "Ok текст" in Russian and "Ok text" in English, so a label also tells
    // which language was used.
    for (const std::string& key : keys) records.push_back({key, key + " текст", TextOf(key)});
    return records;
}

void ScopedTexts::WriteTables(const std::vector<LocalizationTextRecord>& records) const {
    std::filesystem::create_directories(folder_ / "text");
    nlohmann::json common = nlohmann::json::array();
    for (const LocalizationTextRecord& record : records) {
        common.push_back(
            {{"key", record.key}, {"ruText", record.ruText}, {"enText", record.enText}});
    }
    WriteTable(folder_ / "text" / TableFiles[0], common);
    for (std::size_t i = 1; i < TableFiles.size(); ++i) {
        WriteTable(folder_ / "text" / TableFiles[i], nlohmann::json::array());
    }
}

}  // namespace testsupport
