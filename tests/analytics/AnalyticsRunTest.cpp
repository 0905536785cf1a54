/*
 * Plays the game as a child process several times on one data folder and checks the two trails its
 * analytics leave: the journal file on disk and the batches posted to a loopback HTTP server.
 * SetUp writes a settings file that points analytics at that server and names it in
 * COINSPIRE_SERVICES, so this has to happen before the first child starts. Journal and Collected
 * reduce the two trails to event names for one service, in order, so both can be compared with the
 * same list. The runs build on one another: what one leaves in the data folder decides what the
 * next one reports.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/analytics/AnalyticsBatch.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/data/JsonText.h"
#include "support/GameProcess.h"
#include "support/LoopbackHttpServer.h"

using testsupport::GameProcess;
using testsupport::LoopbackHttpServer;

namespace {

// Searched for in the game's output and in the journal, so it must be a string that would not turn
// up there by chance. The one place it is expected is a request's head, after "Bearer ".
constexpr const char* CollectorKey = "collector-key-0123456789";

// Whole runs of the game on one data folder, reporting to a collector on
// this machine named by the services settings.
class AnalyticsRunTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folders.
        // An earlier process may have had the same id, so leftovers are removed first.
        folder_ = std::filesystem::temp_directory_path() / ("coinspire-runs-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        std::ifstream sample(COINSPIRE_TEST_SUPPORT_DIR "/services-instant.json");
        auto settings = platform::JsonText::Parse(std::string(std::istreambuf_iterator<char>(sample), {}));
        settings["analytics"] = {{"collectorUrl", server_.Url()}, {"collectorKey", CollectorKey}};
        // The temporary stream closes at the end of this statement, so the settings are complete
        // on disk before a child reads them.
        std::ofstream(folder_ / "services.json") << settings.dump();
        const char* previous = std::getenv("COINSPIRE_SERVICES");
        // Copied, because the setenv below may invalidate the pointer getenv returned. An unset
        // variable and an empty one are both kept as "", and TearDown unsets the variable in
        // either case.
        previous_ = previous ? previous : "";
        setenv("COINSPIRE_SERVICES", (folder_ / "services.json").c_str(), 1);
    }
    void TearDown() override {
        if (previous_.empty()) {
            unsetenv("COINSPIRE_SERVICES");
        } else {
            setenv("COINSPIRE_SERVICES", previous_.c_str(), 1);
        }
        std::filesystem::remove_all(folder_);
    }

    GameProcess::Result Run(const std::string& script) const {
        const auto result = GameProcess::Run(folder_ / "data", script);
        EXPECT_EQ(result.exitCode, 0) << result.output;
        EXPECT_EQ(result.output.find(CollectorKey), std::string::npos);
        return result;
    }

    std::vector<std::string> Journal(const std::string& service) const {
        std::vector<std::string> events;
        std::ifstream in(platform::AnalyticsService::JournalFile(folder_ / "data"));
        for (std::string line; std::getline(in, line);) {
            EXPECT_EQ(line.find(CollectorKey), std::string::npos);
            const auto record = platform::JsonText::Parse(line);
            if (record["service"] == service) events.push_back(record["event"]);
        }
        return events;
    }

    // Follows the requests in the order the server lists them and the events in their order within
    // a batch, so the result also checks the order of sending.
    std::vector<std::string> Collected(const std::string& service) const {
        std::vector<std::string> events;
        for (const auto& request : server_.Requests()) {
            for (const auto& event : platform::AnalyticsBatch::Parse(request.body).events) {
                if (event.service == service) events.push_back(event.event);
            }
        }
        return events;
    }

    LoopbackHttpServer server_;
    std::filesystem::path folder_;
    std::string previous_;
};

TEST_F(AnalyticsRunTest, TheFirstRunRegistersLaterRunsLogInAndTheSwitchStopsBoth) {
    ASSERT_TRUE(server_.Listening());
    Run("wait 3\n");
    Run("wait 3\nexpect /analytics/events/1/event == af_login\nexpect /analytics/sending == true\n");
    const std::vector<std::string> twoRuns{"af_complete_registration", "af_login"};
    EXPECT_EQ(Journal("appsflyer"), twoRuns);
    EXPECT_EQ(Collected("appsflyer"), twoRuns) << "each run's batch went out as the run ended";
    EXPECT_NE(server_.Requests().at(0).head.find(std::string("Bearer ") + CollectorKey), std::string::npos);

    Run("pref int IsAnalyticsOn 0\n");
    // Counted after the run that turns the switch off, so anything that run still sends is not
    // held against the next one.
    const std::size_t requests = server_.Requests().size();
    // The list the script sees is empty although the journal still holds the two earlier events,
    // as the next check shows.
    Run("wait 3\nexpect /analytics/enabled == false\nexpect /analytics/events == []\n");
    EXPECT_EQ(Journal("appsflyer"), twoRuns);
    EXPECT_EQ(server_.Requests().size(), requests);
}

}  // namespace
