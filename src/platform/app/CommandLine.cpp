/*
 * Turns the argument list into options or an error text, and supplies the usage, the version line
 * and the default data folder. Parse walks the arguments once from left to right and returns at
 * the first bad one. Rules about combinations are checked after the walk, so the order of the
 * options does not matter.
 */
#include "platform/app/CommandLine.h"

#include <cstdlib>

namespace platform {
namespace {

bool ParseWhole(const std::string& text, std::uint64_t& out) {
    // The digit check comes first because strtoull would accept leading blanks and signs, and "-1"
    // would wrap round to a huge number.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return false;
    // strtoull sets errno on overflow but does not clear it on success, so an older error would
    // look like a failure here. A number beyond 64 bits is refused and out stays untouched.
    errno = 0;
    char* end = nullptr;
    unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return false;
    out = value;
    return true;
}

// "WxH" with each side a whole number of pixels a screen can have.
bool ParseSize(const std::string& text, int& width, int& height) {
    constexpr std::uint64_t Largest = 16384;
    // Splits at the first "x": "540x960" gives 540 and 960, "1x2x3" fails because "2x3" is not all
    // digits, and "x960" fails on its empty width.
    const std::size_t x = text.find('x');
    std::uint64_t w = 0, h = 0;
    if (x == std::string::npos || !ParseWhole(text.substr(0, x), w) || !ParseWhole(text.substr(x + 1), h)) {
        return false;
    }
    // Checked while the numbers are still 64 bits wide, so the casts to int below cannot cut
    // anything off.
    if (w == 0 || h == 0 || w > Largest || h > Largest) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

// An empty error in the result means success. After an early return the options are only partly
// filled, and dataDir may still be empty.
CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args) {
    Result result;
    AppOptions& o = result.options;
    bool windowGiven = false;
    // Starts at 1 because the first argument is the program's own name.
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&](const char* name) -> const std::string* {
            if (i + 1 >= args.size()) {
                result.error = std::string(name) + " needs a value";
                return nullptr;
            }
            // Steps the loop's index past the value, so it is not read as an option next. The
            // value is taken as it stands, even if it begins with dashes.
            return &args[++i];
        };
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--debug") {
            o.debug = true;
        } else if (arg == "--data-dir") {
            const std::string* v = value("--data-dir");
            if (!v) return result;
            o.dataDir = *v;
        } else if (arg == "--game-data") {
            const std::string* v = value("--game-data");
            if (!v) return result;
            o.gameData = *v;
        } else if (arg == "--script") {
            const std::string* v = value("--script");
            if (!v) return result;
            o.script = *v;
        } else if (arg == "--seed") {
            const std::string* v = value("--seed");
            if (!v) return result;
            // Parsed into a local first: the option's seed is set only for a valid number, and 0
            // is a valid seed, distinct from none given.
            std::uint64_t seed = 0;
            if (!ParseWhole(*v, seed)) {
                result.error = "--seed needs a whole number, not \"" + *v + "\"";
                return result;
            }
            o.seed = seed;
        } else if (arg == "--frames") {
            const std::string* v = value("--frames");
            if (!v) return result;
            // 0 is refused because it marks the option as not given, which the check after the
            // loop relies on.
            if (!ParseWhole(*v, o.frames) || o.frames == 0) {
                result.error = "--frames needs a whole number above 0, not \"" + *v + "\"";
                return result;
            }
        } else if (arg == "--window") {
            const std::string* v = value("--window");
            if (!v) return result;
            // The size has defaults, so the numbers alone cannot tell "--window 540x960" from no
            // option at all.
            windowGiven = true;
            if (!ParseSize(*v, o.windowWidth, o.windowHeight)) {
                result.error = "--window needs WIDTHxHEIGHT in pixels from 1 to 16384, not \"" + *v + "\"";
                return result;
            }
        } else {
            result.error = "unknown option \"" + arg + "\"";
            return result;
        }
    }
    // These checks do not return, so with several conflicts the last message is the one kept:
    // --script and --window without --headless reports --window.
    if (!o.script.empty() && !o.headless) result.error = "--script needs --headless";
    if (o.frames != 0 && o.headless) result.error = "--frames is for the window; a script counts its own frames";
    if (windowGiven && !o.headless) {
        result.error = "--window is for --headless; the window takes the shape it is given";
    }
    // Also covers an empty value given to --data-dir.
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    return result;
}

// Written by hand, so a change to the options in Parse has to be repeated here.
std::string CommandLine::Usage() {
    return "Usage: coinspire [--data-dir DIR] [--game-data DIR] [--frames N] [--verbose] [--debug]\n"
           "       coinspire --headless [--data-dir DIR] [--game-data DIR] [--seed N] [--script FILE]\n"
           "                            [--window WxH] [--verbose] [--debug]\n"
           "       coinspire --version | --help\n"
           "--data-dir holds the saves; --game-data is the game's own data folder (else\n"
           "$COINSPIRE_GAME_DATA, else a data folder beside the program or above it).\n"
           "Without --script, headless commands are read from standard input.\n"
           "--frames N closes the window after N frames (for timing the start).\n"
           "--window WxH lays the headless screen out as a window of W by H pixels\n"
           "would show it (540x960 unless given).\n"
           "--headless runs without a display. The terminal shows warnings and errors;\n"
           "--verbose shows every log line.\n"
           "--debug turns on the debug aids (the clock keys I, O, P; the log console on `)\n"
           "without the hidden code.\n";
}

std::string CommandLine::VersionLine() { return std::string("coinspire ") + COINSPIRE_VERSION; }

std::filesystem::path CommandLine::DefaultDataDir() {
    // An empty variable counts as unset. With only HOME set to "/home/player" the result is
    // "/home/player/.local/share/coinspire".
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "coinspire";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "coinspire";
    }
    // With neither variable the folder is relative, so it depends on the directory the program is
    // started from.
    return std::filesystem::path(".coinspire");
}

}  // namespace platform
