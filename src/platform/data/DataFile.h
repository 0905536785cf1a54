#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "platform/data/DataError.h"

namespace platform {

// Reads the game's data files (the folder DataFolder finds, or another root
// for tests) and the typed fields of their entries, turning every problem into
// a DataError that names the file and the entry.
class DataFile {
public:
    using Json = nlohmann::ordered_json;

    // Throws a DataError when no root was set and none can be found.
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);
    // A path below the root, such as "catalogue/works.json".
    static std::filesystem::path PathOf(const std::string& relative);

    // The parsed file; a missing or malformed file throws.
    static Json Read(const std::filesystem::path& file);

    // A member of an entry, of the kind T; a missing member or one of another
    // kind throws, naming the entry.
    template <typename T>
    static T Get(const Json& entry, const char* member, const std::filesystem::path& file,
                 const std::string& entryName) {
        auto it = entry.find(member);
        if (it == entry.end()) throw DataError(file, entryName, std::string("missing \"") + member + "\"");
        try {
            return it->template get<T>();
        } catch (const nlohmann::json::exception&) {
            throw DataError(file, entryName,
                            std::string("\"") + member + "\" has the wrong type (" + it->type_name() + ")");
        }
    }

    // The same, with a default for an absent member.
    template <typename T>
    static T GetOr(const Json& entry, const char* member, T def, const std::filesystem::path& file,
                   const std::string& entryName) {
        if (!entry.contains(member)) return def;
        return Get<T>(entry, member, file, entryName);
    }
};

}  // namespace platform
