// A data file is outside input: whatever is wrong with one, the start stops
// with a message naming the file and the entry, and never crashes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/data/DataFile.h"
#include "platform/data/DataFolder.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;
using testsupport::GameProcess;
using Json = platform::DataFile::Json;
using Edit = std::function<void(std::string& text)>;

// One way to spoil a data file, with the strings the start's message must then contain.
struct BadFile {
    const char* name;
    const char* file;  // below the data folder
    Edit edit;
    std::vector<std::string> named;  // what the message names
};

// GoogleTest finds this by its name and shows the case's name instead of the bytes of the struct.
void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

// Deep(2) is "[[]]": the brackets balance, so the text is well-formed JSON and only its depth is
// at fault.
std::string Deep(std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// The first `from` becomes `to`.
Edit Replace(std::string from, std::string to) {
    // The strings are captured by copy because the edit runs long after this function has
    // returned.
    return [from, to](std::string& text) {
        const auto at = text.find(from);
        // Fails the case when the data no longer holds the text, rather than letting an unspoilt
        // file through unnoticed. The ASSERT leaves only this lambda, so the test itself goes on
        // with the text unchanged.
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    };
}

// The file read as JSON, changed, and written out again.
Edit EditJson(std::function<void(Json&)> change) {
    // Suits faults that a Json value can hold. A member given twice or a number beyond a double
    // cannot survive parsing and writing, so those cases edit the raw text with Replace.
    return [change](std::string& text) {
        Json root = Json::parse(text);
        change(root);
        text = root.dump(2);
    };
}

// Entry 2 is the one the messages call "Car03". The cost is a Json so that a case can choose the
// kind of number: 1e300 is beyond a float, 3000000000 beyond a 32-bit int.
Edit SetCarCost(Json cost) {
    return EditJson([cost](Json& root) { root["entries"][2]["cost"] = cost; });
}

// Replaces the whole content; an empty text leaves a file of zero bytes.
Edit Set(std::string text) {
    return [text](std::string& content) { content = text; };
}

// Deep enough that a reader calling itself once per level could run out of stack, which would be a
// crash instead of a message.
const std::string Nested = Deep(100000);

// All cases share one copy of the game, made once for the suite. Each case spoils a single file in
// it and puts the old bytes back afterwards, so the cases can run in any order.
class BadDataFileTest : public testing::TestWithParam<BadFile> {
protected:
    static void SetUpTestSuite() {
        // Has to be a writable array, since mkdtemp puts the chosen name in place of the X's.
        char pattern[] = "/tmp/coinspire-baddata-XXXXXX";
        root_ = mkdtemp(pattern);
        game_ = GameProcess::CopyGameTo(root_ / "game", /*withData=*/true);
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    void SetUp() override {
        // With the variable set the game would read another folder than the copy, and the spoilt
        // file would have no effect.
        if (std::getenv(platform::DataFolder::EnvVar) != nullptr) {
            GTEST_SKIP() << "the data folder is chosen by the environment";
        }
        file_ = root_ / "game" / "data" / GetParam().file;
        std::ifstream in(file_, std::ios::binary);
        original_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void TearDown() override {
        // Runs after a skipped SetUp too; original_ is then still empty and file_ names nothing,
        // so no file is written.
        if (!original_.empty()) std::ofstream(file_, std::ios::binary | std::ios::trunc) << original_;
    }

    static inline fs::path root_;
    static inline fs::path game_;
    fs::path file_;
    std::string original_;
};

TEST_P(BadDataFileTest, StopsTheStartNamingTheFileAndTheEntry) {
    std::string text = original_;
    GetParam().edit(text);
    // The temporary stream closes at the end of this statement, so the spoilt text is on disk
    // before the game starts.
    std::ofstream(file_, std::ios::binary | std::ios::trunc) << text;

    const auto run = GameProcess::Run(root_ / "store", "frames 1\n", false, game_);
    // Exit code 1 tells an orderly stop from a crash, which would end the process by a signal. The
    // output is cut to 2000 characters to keep a failure readable.
    EXPECT_EQ(run.exitCode, 1) << run.output.substr(0, 2000);
    EXPECT_NE(run.output.find("cannot start"), std::string::npos) << run.output.substr(0, 2000);
    // Each part is looked for on its own, so the wording and order of the message may change as
    // long as the file, the entry and the fault are named.
    for (const std::string& part : GetParam().named) {
        EXPECT_NE(run.output.find(part), std::string::npos) << part << " in\n" << run.output.substr(0, 2000);
    }
}

// The deep cases put the nested value under the real name and rename the old one to "old", so the
// rest of the file still parses. The picture cases spoil an SVG, yet expect the message to name
// registry.json and the entry that points to it. The function at the end turns the case name into
// the test name, so names must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadDataFileTest,
    testing::Values(
        BadFile{"DeepEntries", "catalogue/cars.json",
                Replace("\"entries\": [", "\"entries\": " + Nested + ", \"old\": ["),
                {"cars.json", "entries", "deeper"}},
        BadFile{"DeepRecords", "text/Common.json",
                Replace("\"records\": [", "\"records\": " + Nested + ", \"old\": ["),
                {"Common.json", "records", "deeper"}},
        BadFile{"DeepTabs", "ui/game_screen.json",
                Replace("\"tabs\": {", "\"tabs\": " + Nested + ", \"old\": {"),
                {"game_screen.json", "tabs", "deeper"}},
        BadFile{"NumberBeyondADouble", "catalogue/cars.json", Replace("\"cost\": 200", "\"cost\": 1e400"),
                {"cars.json", "entries[0].cost"}},
        BadFile{"CostBeyondAFloat", "catalogue/cars.json", SetCarCost(1e300),
                {"cars.json", "\"Car03\"", "\"cost\""}},
        BadFile{"CostBeyondAnInt", "catalogue/cars.json", SetCarCost(3000000000LL),
                {"cars.json", "\"Car03\"", "\"cost\""}},
        BadFile{"NegativeCost", "catalogue/cars.json", SetCarCost(-5),
                {"cars.json", "\"Car03\"", "\"cost\""}},
        BadFile{"NegativeMonthlyCost", "catalogue/studies.json",
                EditJson([](Json& root) { root["entries"][0]["costMonth"] = -1; }),
                {"studies.json", "\"Study01\"", "\"costMonth\""}},
        BadFile{"DuplicateMember", "catalogue/cars.json", Replace("\"cost\": 200", "\"cost\": 1, \"cost\": 200"),
                {"cars.json", "entries[0].cost", "twice"}},
        BadFile{"DuplicateTextKey", "text/Common.json",
                EditJson([](Json& root) { root["records"].push_back(root["records"][0]); }),
                {"Common.json", "\"Coinspire\"", "twice"}},
        BadFile{"NegativeWidth", "ui/game_screen.json",
                EditJson([](Json& root) { root["tabs"]["widthActive"] = -244; }),
                {"game_screen.json", "\"tabs\"", "widthActive"}},
        BadFile{"ColourBeyondOne", "ui/item_forms.json",
                EditJson([](Json& root) { root["colors"]["price"][0] = 3; }),
                {"item_forms.json", "\"colors\"", "price"}},
        BadFile{"WorkRowWithoutAMarkSize", "ui/work_rows.json",
                EditJson([](Json& root) { root["row"].erase("markSize"); }),
                {"work_rows.json", "\"row\"", "markSize"}},
        BadFile{"PhoneColourNotAColour", "ui/phone.json",
                EditJson([](Json& root) { root["colors"]["accent"] = "#1D6FB"; }),
                {"phone.json", "colors.accent", "#RRGGBB"}},
        BadFile{"EmptyPicture", "art/heads/young_0.svg", Set(""),
                {"registry.json", "HeadsYoung[0]", "is empty"}},
        BadFile{"NotAPicture", "art/heads/young_0.svg", Set("just some words"),
                {"registry.json", "HeadsYoung[0]", "not a picture"}},
        BadFile{"MissingTabIcon", "ui/game_screen.json", Replace("ui/tab_life.svg", "ui/no_such_icon.svg"),
                {"game_screen.json", "tabs.icons[2]", "does not exist"}},
        BadFile{"MissingQuickPicture", "catalogue/healths.json",
                Replace("quicks/health01.svg", "quicks/no_health.svg"),
                {"healths.json", "\"Health01\"", "does not exist"}},
        BadFile{"MissingFormSprite", "ui/item_forms.json", Replace("ui/lock.svg", "ui/no_lock.svg"),
                {"item_forms.json", "sprites.lock", "does not exist"}},
        BadFile{"KnobNotAColour", "ui/settings.json", Replace("#F4F7FA", "#F4F7FZ"),
                {"settings.json", "colors.knob", "#RRGGBB"}},
        BadFile{"MissingSlotLamp", "ui/slot.json", Replace("casino/lamp.svg", "casino/no_lamp.svg"),
                {"slot.json", "pictures.lamp", "does not exist"}},
        BadFile{"ReminderTitleWithALineBreak", "services/push_notifications.json",
                Replace("\"gameTitle\": \"Coinspire\"", "\"gameTitle\": \"Coin\\nspire\""),
                {"push_notifications.json", "\"reminders\"", "gameTitle"}},
        BadFile{"UnknownChannelImportance", "services/push_notifications.json", Replace("\"Default\"", "\"Loud\""),
                {"push_notifications.json", "channelImportance"}},
        BadFile{"PromoStoreIdNotAPackage", "services/promo.json",
                Replace("com.kestrune.pocketharbor", "com.kestrune/../x"),
                {"promo.json", "\"game\"", "androidId"}},
        BadFile{"PromoRewardNegative", "services/promo.json", Replace("25000", "-1"),
                {"promo.json", "\"game\"", "reward"}},
        BadFile{"PromoMissingANotification", "services/promo.json",
                EditJson([](Json& root) { root["texts"]["ru"]["notifications"].erase(2); }),
                {"promo.json", "texts.ru", "notifications"}},
        BadFile{"PromoLogoMissing", "services/promo.json", Replace("promo/logo.svg", "promo/none.svg"),
                {"promo.json", "game.logo", "does not exist"}}),
    [](const testing::TestParamInfo<BadFile>& info) { return std::string(info.param.name); });

}  // namespace
