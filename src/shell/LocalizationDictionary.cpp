/*
 * Builds a checked list of text records from JSON and finds records by key. FromJson takes the
 * bare list as text, while FromFile expects an object with the list under "records"; both pass it
 * to FromList. The first bad entry rejects the whole table with a DataError that names the source
 * and the place.
 */
#include "shell/LocalizationDictionary.h"

#include <unordered_set>

#include "platform/data/DataFile.h"
#include "platform/data/JsonText.h"

using platform::DataError;
using platform::DataFile;

LocalizationDictionary LocalizationDictionary::FromJson(const std::string& text,
                                                        const std::filesystem::path& source) {
    try {
        return FromList(platform::JsonText::Parse(text), source);
    } catch (const platform::JsonText::Error& e) {
        // Turns the parser's error into a DataError, keeping its position and message and adding
        // the source.
        throw DataError(source, e.Where(), e.what());
    }
}

LocalizationDictionary LocalizationDictionary::FromFile(const std::filesystem::path& file) {
    const DataFile::Json table = DataFile::Read(file);
    if (!table.is_object()) throw DataError(file, "", "is not an object with \"records\"");
    return FromList(DataFile::Get<DataFile::Json>(table, "records", file, ""), file);
}

// Walks the list from the front, so in a merged table, where keys may repeat, the earliest one
// wins. The pointer is good only while records is unchanged.
const LocalizationTextRecord* LocalizationDictionary::Find(const std::string& key) const {
    for (const LocalizationTextRecord& record : records) {
        if (record.key == key) return &record;
    }
    return nullptr;
}

LocalizationDictionary LocalizationDictionary::FromList(const DataFile::Json& list,
                                                        const std::filesystem::path& source) {
    if (!list.is_array()) throw DataError(source, "records", "is not a list");
    std::vector<LocalizationTextRecord> records;
    records.reserve(list.size());
    std::unordered_set<std::string> keys;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const DataFile::Json& entry = list[i];
        // The index counts from zero, so the third entry is reported as records[2].
        const std::string name = "records[" + std::to_string(i) + "]";
        if (!entry.is_object()) throw DataError(source, name, "is not an object");
        LocalizationTextRecord record;
        record.key = DataFile::Get<std::string>(entry, "key", source, name);
        // Once the key is known, errors show it beside the index, as in records[2] "Title".
        const std::string keyed = name + " \"" + record.key + "\"";
        // Lookups take the first of a key: a second would never show.
        if (!keys.insert(record.key).second) throw DataError(source, keyed, "the key is used twice");
        record.ruText = DataFile::Get<std::string>(entry, "ruText", source, keyed);
        record.enText = DataFile::Get<std::string>(entry, "enText", source, keyed);
        // The set holds its own copy of the key, so moving the record away does not disturb the
        // duplicate check.
        records.push_back(std::move(record));
    }
    return LocalizationDictionary(std::move(records));
}
