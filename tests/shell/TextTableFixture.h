#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "support/EngineTest.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "shell/Language.h"
#include "shell/LocalizationDictionary.h"

namespace shelltest {

// A data root of its own with small text tables, a fresh preference store,
// and the controller's class-wide tables and language put back afterwards.
class TextTableFixture : public testsupport::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes text/<table>.json holding the given JSON text.
    void WriteTable(const std::string& table, const std::string& json) const;
    // Writes all seven tables, each with one record "<table>Only".
    void WriteAllTables() const;
    // A table file with the given records, each {key, ru, en}.
    static std::string Records(std::initializer_list<std::array<const char*, 3>> records);

    std::filesystem::path root;
    platform::MemoryPrefStore store;

private:
    std::filesystem::path previousRoot_;
    std::array<LocalizationDictionary, 7> typed_;
    std::optional<LocalizationDictionary> merged_;
    Language language_ = Language::en;
};

inline constexpr std::array<const char*, 7> kTableNames = {
    "Common", "GetPhraze", "Goals", "Items", "Mobile", "Tutor", "Names"};

}  // namespace shelltest
