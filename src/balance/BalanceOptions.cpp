/*
 * Reads the balance tool's arguments into a BalanceOptions value. Parse finds each option in a
 * table of readers, and the reader checks the text and writes into the options being built. The
 * first fault ends the reading with error set and the earlier values kept, so a caller has to look
 * at error before using the rest.
 */
#include "balance/BalanceOptions.h"

#include <charconv>
#include <functional>
#include <map>

#include "balance/BalancePolicy.h"

namespace {

template <typename T>
bool ReadNumber(const std::string& text, T min, T max, T& out) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "12x" stops at the x and fails, as does an empty text. On
    // failure out keeps its default.
    if (ec != std::errc() || end != text.data() + text.size() || value < min || value > max) return false;
    out = value;
    return true;
}

bool ReadPolicy(const std::string& text, std::vector<std::string>& out) {
    if (!BalancePolicy::Named(text)) return false;
    // Each --policy adds to the list in the order given, and a name given twice stays in it twice.
    out.push_back(text);
    return true;
}

}  // namespace

BalanceOptions BalanceOptions::Parse(const std::vector<std::string>& args) {
    BalanceOptions options;
    using Reader = std::function<bool(const std::string&)>;
    const std::map<std::string, Reader> readers = {
        {"--seed", [&](const std::string& v) { return ReadNumber<std::uint64_t>(v, 0, UINT64_MAX, options.seed); }},
        {"--lives", [&](const std::string& v) { return ReadNumber(v, 1, MaxLives, options.lives); }},
        {"--attention", [&](const std::string& v) { return ReadNumber(v, 0.0, 1.0, options.attention); }},
        {"--policy", [&](const std::string& v) { return ReadPolicy(v, options.policies); }},
        {"--charts", [&](const std::string& v) { options.charts = v; return !v.empty(); }},
        {"--game-data", [&](const std::string& v) { options.gameData = v; return !v.empty(); }},
    };
    // Index 0 is skipped as the program's own name.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            // Help takes no value and does not end the reading, so "--help --lives 0" returns with
            // both help and error set.
            options.help = true;
            continue;
        }
        const auto reader = readers.find(args[i]);
        if (reader == readers.end()) {
            options.error = "unknown option " + args[i];
            return options;
        }
        // The bounds check has to come first, or a final option without a value would read past
        // the end. In "--lives --seed 5" the text "--seed" is tried as the number, so the error
        // names --lives.
        if (i + 1 >= args.size() || !reader->second(args[i + 1])) {
            options.error = args[i] + " needs a valid value";
            return options;
        }
        // Steps over the value: after --lives at index 1 the loop goes on at 3.
        ++i;
    }
    return options;
}

std::string BalanceOptions::Usage() {
    std::string names;
    for (const std::string& name : BalancePolicy::Names()) names += (names.empty() ? "" : ", ") + name;
    // The limits and the defaults in brackets are plain text; a change to MaxLives or to a
    // member's initial value has to be repeated here.
    return "usage: coinspire_balance [--lives N] [--seed S] [--attention P] [--policy NAME]...\n"
           "                         [--charts DIR] [--game-data DIR]\n"
           "  --lives N       lives per policy, 1 to 10000 (20)\n"
           "  --seed S        the first life's seed; life i uses S + i (1)\n"
           "  --attention P   the chance, 0 to 1, that the player acts on a day (1)\n"
           "  --policy NAME   one of " + names + "; repeat for several (all)\n"
           "  --charts DIR    writes one chart per policy, DIR/<policy>.svg (its first life)\n"
           "  --game-data DIR the game's data folder\n";
}
