/*
 * Locates the data folder by testing candidates with Holds, the most explicit choice first. A
 * folder from the command line or the environment goes through Chosen, which accepts it or throws;
 * only when neither is given does Find climb from the executable's folder towards the root,
 * collecting the places it tried for the error message.
 */
#include "platform/data/DataFolder.h"

#include <SDL2/SDL_filesystem.h>
#include <SDL2/SDL_stdinc.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/DataError.h"

namespace platform {
namespace {

// The executable's folder; empty when the system cannot tell.
std::filesystem::path ExecutableFolder() {
    // SDL allocates the string, so it must be released with SDL_free and not delete.
    std::unique_ptr<char, decltype(&SDL_free)> base(SDL_GetBasePath(), &SDL_free);
    if (!base) return {};
    // SDL ends the path with a separator, and parent_path strips it: "/opt/game/" becomes
    // "/opt/game".
    return std::filesystem::path(base.get()).lexically_normal().parent_path();
}

// A folder given by the player must hold the data: looking further would
// hide the mistake.
std::filesystem::path Chosen(const std::filesystem::path& folder, const std::string& by) {
    if (DataFolder::Holds(folder)) return folder;
    throw DataError(folder, "",
                    "does not hold the game's data (given by " + by + "; it needs the catalogue/ and text/ folders)");
}

}  // namespace

bool DataFolder::Holds(const std::filesystem::path& folder) {
    // With an error code, a missing or unreachable folder counts as false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_directory(folder / "catalogue", ec) &&
           std::filesystem::is_directory(folder / "text", ec);
}

std::filesystem::path DataFolder::Find(const std::filesystem::path& chosen) {
    if (!chosen.empty()) return Chosen(chosen, "--game-data");
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv(EnvVar); env != nullptr && *env != '\0') {
        return Chosen(env, std::string("$") + EnvVar);
    }
    std::vector<std::filesystem::path> looked;
    for (std::filesystem::path dir = ExecutableFolder(); !dir.empty(); dir = dir.parent_path()) {
        looked.push_back(dir / "data");
        if (Holds(looked.back())) return looked.back();
        // The root is its own parent, so without this stop the climb would never end.
        if (dir == dir.root_path()) break;
    }
    std::string places;
    for (const auto& place : looked) places += (places.empty() ? "" : ", ") + place.string();
    if (places.empty()) places = "nowhere (the executable's folder is unknown)";
    throw DataError("the game's data folder", "",
                    "not found; looked in " + places + ". Pass --game-data DIR or set " + EnvVar + ".");
}

}  // namespace platform
