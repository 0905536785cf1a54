/*
 * Checks that reading the casino's data file stops with a useful error when an entry is wrong.
 * ReadError takes the game's own casino.json, applies one change, writes the result to a temporary
 * folder and hands it to CasinoTuning::Read. The table of cases then looks for the file, the entry
 * and the problem in the error text.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "minigames/CasinoTuning.h"
#include "platform/data/DataError.h"
#include "platform/data/DataFile.h"

namespace {

namespace fs = std::filesystem;
using Json = platform::DataFile::Json;

// The game's casino.json changed one entry at a time, read from the
// temporary folder as the start would read it.
class BrokenCasinoData : public testing::Test {
protected:
    // Returns the text of the DataError, or an empty string if the file was read without one.
    // Another kind of exception is not caught and fails the test.
    std::string ReadError(const std::function<void(Json&)>& change) {
        Json data = platform::DataFile::Read(platform::DataFile::PathOf("catalogue/casino.json"));
        change(data);
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        const fs::path folder = fs::temp_directory_path() / ("coinspire_casino_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        const fs::path file = folder / "casino.json";
        // The stream is a temporary that closes at the end of this statement, so the whole file is
        // on disk before it is read.
        std::ofstream(file) << data.dump(2);
        std::string error;
        try {
            CasinoTuning::Read(file);
        } catch (const platform::DataError& e) {
            error = e.what();
        }
        fs::remove_all(folder);
        return error;
    }
};

TEST_F(BrokenCasinoData, TheGamesOwnFileReads) {
    // Unchanged data must pass through the same copy and read; otherwise the errors below could
    // come from the copying and not from the changes.
    EXPECT_EQ(ReadError([](Json&) {}), "");
}

TEST_F(BrokenCasinoData, StopsTheStartNamingTheFileAndTheEntry) {
    // Both entry and problem are pieces looked for in the error text, so its wording may change
    // around them.
    struct Case {
        const char* name;
        std::function<void(Json&)> change;
        const char* entry;
        const char* problem;
    };
    // Some changes lean on the game's data: erase(7) leaves seven tiers only while there are
    // eight, and writing 1 into numbers[1] repeats a pocket only while that cell holds a 1
    // elsewhere.
    const Case cases[] = {
        {"negative weight", [](Json& d) { d["slot"]["results"][2]["chance"] = -1; }, "slot.results[2]", "chance"},
        {"a match of five", [](Json& d) { d["slot"]["results"][0]["slotResultType"] = 5; }, "slot.results[0]",
         "slotResultType"},
        {"sevens without a match", [](Json& d) { d["slot"]["results"][0]["is7"] = true; }, "slot.results[0]", "is7"},
        {"no weight at all",
         [](Json& d) {
             // A single weight of 0 is not the case here: all of them are 0, so the error names
             // the whole list and not one result.
             for (auto& r : d["slot"]["results"]) r["chance"] = 0;
         },
         "slot.results", "0"},
        {"three reels' times", [](Json& d) { d["slot"]["reels"]["extraSeconds"].erase(0); }, "slot.reels",
         "extraSeconds"},
        {"a turn that is not six symbols", [](Json& d) { d["slot"]["reels"]["offset"] = 800; }, "slot.reels",
         "offset"},
        {"coins without a spread", [](Json& d) { d["slot"]["coins"]["force"] = {1, 2}; }, "slot.coins", "force"},
        {"a pocket past 36", [](Json& d) { d["roulette"]["cells"][1]["numbers"][0] = 37; }, "roulette.cells[1]",
         "numbers"},
        {"a pocket twice", [](Json& d) { d["roulette"]["cells"][1]["numbers"][1] = 1; }, "roulette.cells[1]",
         "numbers"},
        {"a cell named twice", [](Json& d) { d["roulette"]["cells"][2]["name"] = "Zero"; }, "roulette.cells[2]",
         "twice"},
        {"a cell with no text", [](Json& d) { d["roulette"]["cells"][0].erase("label"); }, "roulette.cells[0]",
         "label"},
        {"seven tiers", [](Json& d) { d["roulette"]["chipBets"].erase(7); }, "roulette.chipBets", "eight"},
        {"a free chip", [](Json& d) { d["roulette"]["chipBets"][3][0] = 0; }, "roulette.chipBets", "stake"},
        {"a hint for a missing cell", [](Json& d) { d["roulette"]["cellQueue"][0] = 40; }, "roulette.cellQueue",
         "cell"},
        {"a pulse of no length", [](Json& d) { d["roulette"]["hints"]["maxTChips"] = 0; }, "roulette.hints",
         "maxTChips"},
    };
    for (const Case& c : cases) {
        // Adds the case's name to a failure, since all cases share the same three checks.
        SCOPED_TRACE(c.name);
        const std::string error = ReadError(c.change);
        EXPECT_NE(error.find("casino.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.entry), std::string::npos) << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
    }
}

}  // namespace
