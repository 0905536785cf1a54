/*
 * Feeds malformed goals, calendar and service settings to their loaders and checks what each
 * reports. The fixture copies the game's catalogue and art to a temporary folder and makes that
 * the data root, so a test replaces one JSON file and runs one loader over otherwise real data.
 * LoadError turns the thrown error into text that must name the file and the faulty entry. The
 * store page tests need no fixture and call the settings code directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "economy/ItemsController.h"
#include "platform/data/DataError.h"
#include "platform/data/DataFile.h"
#include "platform/services/ServicesConfig.h"
#include "progression/DailyData.h"
#include "progression/GoalCatalogue.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;

namespace {

// The game's catalogue (and the pictures it names) in a folder of its own,
// with the goals or the calendar file replaced.
class ProgressionDataTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to be read before SetRoot below points the data at the copy.
        const fs::path game = platform::DataFile::Root();
        // The process id keeps test processes that run side by side out of each other's folders.
        root_ = fs::temp_directory_path() / ("coinspire-progression-" + std::to_string(::getpid()));
        // A folder left by an earlier run would make the copy fail, as fs::copy does not overwrite
        // files by default.
        fs::remove_all(root_);
        fs::create_directories(root_);
        // Without the recursive option this takes the files directly in the folder and no
        // subfolders.
        fs::copy(game / "catalogue", root_ / "catalogue");
        fs::copy(game / "art", root_ / "art", fs::copy_options::recursive);
        platform::DataFile::SetRoot(root_);
        // Goals refer to works and homes by key, so the items must be loaded before a goal can be
        // checked against them.
        ItemsController::LoadCatalogue();
    }
    void TearDown() override {
        fs::remove_all(root_);
        EngineTest::TearDown();
    }

    void Write(const char* name, const std::string& text) const {
        // The stream is a temporary: it replaces the old content and closes at the end of the
        // statement, so a loader run next reads the whole text.
        std::ofstream(root_ / "catalogue" / name) << text;
    }

    // An empty result means the load succeeded. An exception of another type is not caught and
    // fails the test.
    static std::string LoadError(void (*load)()) {
        try {
            load();
        } catch (const platform::DataError& error) {
            return error.what();
        }
        return {};
    }

    fs::path root_;
};

TEST_F(ProgressionDataTest, ABrokenGoalStopsTheStartNamingTheFileAndTheGoal) {
    struct Case {
        const char* goals;
        const char* named;
    };
    // In order: a repeated key, an unknown successor, no requirement, a zero win value, a negative
    // reward, an excessive salary share, an unknown home and an empty list. The repeated key is
    // expected by position, goals[1], because the key alone fits both entries.
    const Case cases[] = {
        {R"({"goals": [{"nameKey": "A", "requirement": {"neededWork": "Work101"}},
                       {"nameKey": "A", "requirement": {"neededWork": "Work102"}}]})", "goals[1]"},
        {R"({"goals": [{"nameKey": "A", "requirement": {"neededWork": "Work101"}, "next": ["B"]}]})", "A"},
        {R"({"goals": [{"nameKey": "A", "constantReward": 10}]})", "A"},
        {R"({"goals": [{"nameKey": "A", "needWinValue": true, "winValueSlot": 0}]})", "A"},
        {R"({"goals": [{"nameKey": "A", "constantReward": -1, "requirement": {"neededHome": "Home01"}}]})", "A"},
        {R"({"goals": [{"nameKey": "A", "partOfSalary": 1e9, "requirement": {"neededHome": "Home01"}}]})", "A"},
        {R"({"goals": [{"nameKey": "A", "requirement": {"neededHome": "Home99"}}]})", "A"},
        {R"({"goals": []})", "goals"},
    };
    for (const Case& c : cases) {
        Write("goals.json", c.goals);
        const std::string error = LoadError(&GoalCatalogue::Load);
        EXPECT_NE(error.find("goals.json"), std::string::npos) << c.goals;
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

TEST_F(ProgressionDataTest, ABrokenCalendarStopsTheStartNamingTheEntry) {
    // Leaves out parrotItem and days, so that each case can join its own faulty version to fields
    // that are in order.
    const std::string good = R"("addSecond": 86400, "addSecondAtStart": 86400, "secondIfCheat": 2,
        "animationTime": 0.3, "animScale": 1.5, "statusKey": "DailyStatus")";
    const std::string days = R"("days": [{"moneyK": 1, "stat": 5}, {"moneyK": 1, "stat": 5}, {"moneyK": 1, "stat": 5},
        {"moneyK": 1, "stat": 5, "parrotDay": true}, {"moneyK": 1, "stat": 5}, {"moneyK": 1, "stat": 5},
        {"moneyK": 1, "stat": 5}])";
    struct Case {
        std::string text;
        const char* named;
    };
    const Case cases[] = {
        {"{" + good + R"(, "parrotItem": "Cat1", )" + days + "}", "parrotItem"},
        {"{" + good + R"(, "parrotItem": "Parrot1", "days": [{"moneyK": 1, "stat": 5}]})", "days"},
        {R"({"addSecond": -1, "addSecondAtStart": 1, "secondIfCheat": 2, "animationTime": 0.3, "animScale": 1.5,
             "statusKey": "S", "parrotItem": "Parrot1", )" + days + "}", "addSecond"},
    };
    for (const Case& c : cases) {
        Write("daily.json", c.text);
        const std::string error = LoadError(&DailyData::Load);
        EXPECT_NE(error.find("daily.json"), std::string::npos) << c.text;
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
    // The same pieces with a proper parrot load without error, which shows that the cases above
    // failed for the part they changed.
    Write("daily.json", "{" + good + R"(, "parrotItem": "Parrot1", )" + days + "}");
    EXPECT_EQ(LoadError(&DailyData::Load), "");
    EXPECT_TRUE(DailyData::Get().days[3].parrotDay);
}

TEST(StorePageTest, OnlyAPlainStoreAddressIsTaken) {
    struct Case {
        const char* url;
        bool taken;
    };
    for (const Case& c : {Case{"https://play.google.com/store/apps/details?id=com.example.game", true},
                          Case{"market://details?id=com.example.game", true}, Case{"http://example.com", false},
                          Case{"https://", false}, Case{"https://a b", false}, Case{"javascript:alert(1)", false},
                          Case{"https://x\"onclick", false}, Case{"file:///etc/passwd", false}}) {
        EXPECT_EQ(platform::ServicesConfig::IsStoreUrl(c.url), c.taken) << c.url;
    }
    // The scheme is accepted elsewhere, but this address runs to 3,008 characters.
    EXPECT_FALSE(platform::ServicesConfig::IsStoreUrl("https://" + std::string(3000, 'a')));
}

TEST(StorePageTest, AMalformedStorePageLeavesTheAdvertisingSettingsUsable) {
    const fs::path file = fs::temp_directory_path() / ("coinspire-services-" + std::to_string(::getpid()) + ".json");
    std::ofstream(file) << R"({"store": {"pageUrl": "ftp://nope"}, "mediation": {
        "sdkKey": ")" << std::string(86, 'k') << R"(", "rewardedAdUnitId": "0123456789abcdef",
        "loadDelaySeconds": 0, "failureRate": 0}})";
    const platform::ServicesConfig config = platform::ServicesConfig::Read(file);
    fs::remove(file);
    // The ftp address is dropped and noted as one problem, while the mediation part still counts
    // as valid.
    EXPECT_TRUE(config.IsValid());
    EXPECT_TRUE(config.storePageUrl.empty());
    EXPECT_EQ(config.storeProblems.size(), 1u);
}

}  // namespace
