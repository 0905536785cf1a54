#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "shell/LocalizationTextRecord.h"

// An ordered list of records; the first record with a key wins.
class LocalizationDictionary {
public:
    LocalizationDictionary() = default;
    explicit LocalizationDictionary(std::vector<LocalizationTextRecord> records)
        : records(std::move(records)) {}

    // From JSON text holding a bare list of records; `source` names it in errors.
    static LocalizationDictionary FromJson(const std::string& text,
                                           const std::filesystem::path& source);
    // From a table file: an object whose "records" member is the list.
    static LocalizationDictionary FromFile(const std::filesystem::path& file);

    // The first record with exactly this key, or null.
    const LocalizationTextRecord* Find(const std::string& key) const;

    std::vector<LocalizationTextRecord> records;

private:
    static LocalizationDictionary FromList(const nlohmann::ordered_json& list,
                                           const std::filesystem::path& source);
};
