#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct AppOptions {
    bool headless = false;
    std::filesystem::path dataDir;  // empty: the user's data folder
    std::filesystem::path gameData; // empty: found beside the program
    std::optional<std::uint64_t> seed;
    std::filesystem::path script;   // empty: commands from standard input
    std::uint64_t frames = 0;       // the window closes after so many frames; 0: never
    // Headless: the window the game's screen is laid out for, in pixels.
    int windowWidth = 540;
    int windowHeight = 960;
    bool help = false;
    bool version = false;
    bool verbose = false;           // info lines on the terminal too
    bool debug = false;             // the debug aids without the hidden code
};

// Reads the command line; an unknown or malformed option is an error text.
class CommandLine {
public:
    struct Result {
        AppOptions options;
        std::string error;
    };

    static Result Parse(const std::vector<std::string>& args);
    static std::string Usage();
    // "coinspire <version>", the version the build was made from.
    static std::string VersionLine();
    // $XDG_DATA_HOME/coinspire, else ~/.local/share/coinspire.
    static std::filesystem::path DefaultDataDir();
};

}  // namespace platform
