#pragma once

#include <filesystem>

namespace platform {

// Finds the game's data folder (catalogue, texts, art) at run time, so a
// build or a copy of the game runs from wherever it sits.
class DataFolder {
public:
    static constexpr const char* EnvVar = "COINSPIRE_GAME_DATA";

    // The folder chosen on the command line if any, else the one named by
    // $COINSPIRE_GAME_DATA, else a "data" folder beside the executable, else
    // one in each parent of the executable's folder in turn. Throws a
    // DataError naming every place looked in when none holds the data.
    static std::filesystem::path Find(const std::filesystem::path& chosen = {});
    // Whether a folder looks like the game's data.
    static bool Holds(const std::filesystem::path& folder);
};

}  // namespace platform
