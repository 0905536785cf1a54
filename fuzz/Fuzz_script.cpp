// Headless script lines as the driver reads them, and `expect` against a dump
// shaped as the game's. The driver runs without scenes; the lines that write
// files (dump FILE, screenshot) are left out, so an input cannot write
// anywhere.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "platform/app/ExpectCheck.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/app/ScriptTokenizer.h"
#include "platform/app/StateReset.h"

namespace {

using Json = nlohmann::ordered_json;

const Json& SampleDump() {
    static const Json dump = Json::parse(R"({
        "scene": "Game", "frame": 12, "game_time": 0.2,
        "texts": [{"path": "Canvas/Title", "text": "Coinspire"}, {"path": "Money", "text": "1000"}],
        "store": {"Saves": {"kind": "int", "value": 2}, "Save index 0 PlayerName": {"kind": "string", "value": "Аня"}},
        "life": {"money": 1000, "health": 99.5, "items": [[1, 2], {"a": [true, null]}]}
    })");
    return dump;
}

bool WritesAFile(const std::vector<std::string>& words) {
    return !words.empty() && ((words[0] == "dump" && words.size() > 1) || words[0] == "screenshot");
}

// The input without the lines that write files; each expect line also
// checked against the sample dump. The first line loses its byte-order mark
// here, as the driver would drop it, so "dump FILE" cannot hide behind one.
std::string Filtered(const std::string& input) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    std::istringstream lines(input);
    std::string kept, line;
    for (bool first = true; std::getline(lines, line); first = false) {
        if (first && line.starts_with(ByteOrderMark)) line.erase(0, ByteOrderMark.size());
        const auto words = platform::ScriptTokenizer::Split(line);
        if (words && WritesAFile(*words)) continue;
        if (words && words->size() == 4 && (*words)[0] == "expect") {
            platform::ExpectCheck::Evaluate(SampleDump(), (*words)[1], (*words)[2], (*words)[3]);
        }
        kept += line + "\n";
    }
    return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::StateReset::Run();
    std::istringstream script(Filtered(fuzz::Text(data, size)));
    std::ostringstream out;
    platform::HeadlessDriver::Hooks hooks;
    hooks.screenshot = [](const std::string&) { return false; };
    hooks.open = [](const std::string&, int) { return false; };
    platform::HeadlessDriver driver(hooks, out);
    driver.Run(script, "fuzz");
    return 0;
}
