/*
 * Runs an AnalyticsUploader against an HTTP server on the loopback address and checks what
 * arrives, what stays on disk and what is reported. Events go in through Add, Flush hands them on,
 * and the sending goes on apart from the test's own thread, so the tests poll with Eventually
 * instead of checking at once. The folder of the fixture ties the two sides together: a file
 * ending in .json is a batch still waiting, one ending in .rejected is a batch the server refused
 * for good. Since batches live there, a second uploader on the same folder can go on where the
 * first stopped.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <thread>

#include "platform/analytics/AnalyticsBatch.h"
#include "platform/analytics/AnalyticsUploader.h"
#include "support/LoopbackHttpServer.h"

using platform::AnalyticsBatch;
using platform::AnalyticsEvent;
using platform::AnalyticsUploader;
using testsupport::LoopbackHttpServer;

namespace {

// Polls until the condition holds or the limit passes; a limit, not a measure.
bool Eventually(const std::function<bool()>& condition, double seconds = 15) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // One last look after the limit, so a condition that came true during the final sleep still
    // counts.
    return condition();
}

AnalyticsEvent Event(const std::string& name) {
    return AnalyticsEvent{"facebook", name, {{"At age", 25}}, "2026-12-24T10:00:00.000Z"};
}

class AnalyticsUploaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep test processes that run at the same time
        // out of each other's folders.
        folder_ = std::filesystem::temp_directory_path() /
                  ("coinspire-uploader-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Files left by an earlier run under the same name would be counted by Files and sent by
        // the uploader.
        std::filesystem::remove_all(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    AnalyticsUploader::Options Options(const std::string& url) const {
        AnalyticsUploader::Options options;
        options.url = url;
        options.bearer = "collector-secret";
        options.folder = folder_;
        options.installation = "0f1e2d3c-aaaa-4bbb-8ccc-0123456789ab";
        // Waits between retries start at 0.05 s and stop growing at 0.2 s, so several failed
        // attempts fit easily into the 15 seconds Eventually allows.
        options.firstRetrySeconds = 0.05;
        options.maxRetrySeconds = 0.2;
        options.lingerSeconds = 0.01;
        options.connectTimeoutSeconds = 2;
        // Must stay below the 3000 ms delay of the "slow" case, which counts as a failed send only
        // because the uploader gives up after one second.
        options.timeoutSeconds = 1;
        return options;
    }

    std::vector<std::filesystem::path> Files(const std::string& ending) const {
        std::vector<std::filesystem::path> found;
        // With an error code a folder that does not exist gives an empty list instead of an
        // exception.
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
            if (entry.path().string().ends_with(ending)) found.push_back(entry.path());
        }
        return found;
    }

    // An uploader that has handed one event on, to a server answering `status`.
    std::unique_ptr<AnalyticsUploader> SendOne(LoopbackHttpServer& server, int status, const std::string& name) const {
        // Set before the uploader exists, so the very first request already gets this status.
        server.AnswerWith(status);
        auto uploader = std::make_unique<AnalyticsUploader>(Options(server.Url()));
        uploader->Add(Event(name));
        uploader->Flush();
        // The caller has to keep the pointer for as long as it expects retries, since destroying
        // the uploader ends its sending.
        return uploader;
    }

    // Every event name the server was sent, over all requests.
    static std::vector<std::string> Received(const LoopbackHttpServer& server) {
        std::vector<std::string> names;
        for (const auto& request : server.Requests()) {
            for (const auto& event : AnalyticsBatch::Parse(request.body).events) names.push_back(event.event);
        }
        return names;
    }

    std::filesystem::path folder_;
};

TEST_F(AnalyticsUploaderTest, EventsArriveAsOneDocumentedBatchWithTheKeyInTheHeader) {
    LoopbackHttpServer server;
    ASSERT_TRUE(server.Listening());
    AnalyticsUploader uploader(Options(server.Url()));
    uploader.Add(Event("Slot Enter"));
    uploader.Add(Event("Slot Start"));
    uploader.Flush();
    // Asking for a sent batch as well rules out passing merely because nothing is waiting.
    ASSERT_TRUE(Eventually([&] { return uploader.Unsent() == 0 && uploader.SentBatches() > 0; }));

    std::vector<std::string> names = Received(server);
    EXPECT_EQ(names, (std::vector<std::string>{"Slot Enter", "Slot Start"}));
    const auto request = server.Requests().front();
    EXPECT_NE(request.head.find("POST /batches"), std::string::npos);
    EXPECT_NE(request.head.find("Authorization: Bearer collector-secret"), std::string::npos);
    EXPECT_NE(request.head.find("Content-Type: application/json"), std::string::npos);
    const AnalyticsBatch batch = AnalyticsBatch::Parse(request.body);
    EXPECT_EQ(batch.installation, "0f1e2d3c-aaaa-4bbb-8ccc-0123456789ab");
    EXPECT_EQ(batch.events[0].parameters["At age"], 25);
    EXPECT_TRUE(Files(".json").empty()) << "an accepted batch leaves the outbox";
}

// Down, failing and too slow: each keeps the batch and tries again later,
// with the same batch id, until the server takes it.
TEST_F(AnalyticsUploaderTest, AFailedSendIsRetriedUntilTheServerTakesIt) {
    struct Case {
        const char* name;
        int status;
        int delayMs;
        bool down;
    };
    // A status of 200 in the "down" row is never used, as no server is made for it. The "slow" row
    // would be accepted too, but its answer comes after 3 s and the uploader waits 1 s.
    for (const Case& c : {Case{"down", 200, 0, true}, Case{"error 503", 503, 0, false},
                          Case{"error 500", 500, 0, false}, Case{"too many", 429, 0, false},
                          Case{"slow", 200, 3000, false}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder_);
        // The port is picked first because the uploader keeps one address throughout, while the
        // server behind it is replaced by a healthy one.
        const int port = LoopbackHttpServer::FreePort();
        auto server = c.down ? nullptr : std::make_unique<LoopbackHttpServer>(port);
        if (server) {
            server->AnswerWith(c.status);
            server->DelayAnswersBy(c.delayMs);
        }
        AnalyticsUploader uploader(Options("http://127.0.0.1:" + std::to_string(port) + "/batches"));
        uploader.Add(Event("Roulette Win"));
        uploader.Flush();
        // Two failures prove that the uploader came back by itself after the first one.
        ASSERT_TRUE(Eventually([&] { return uploader.FailedAttempts() >= 2; }));
        EXPECT_EQ(uploader.Unsent(), 1u);
        EXPECT_EQ(Files(".json").size(), 1u) << "the batch waits on disk";
        EXPECT_FALSE(uploader.TakeNotes().empty()) << "a failure is said";

        // The failing server has to let go of the port before the healthy one can listen on it.
        server.reset();
        LoopbackHttpServer healthy(port);
        ASSERT_TRUE(healthy.Listening());
        ASSERT_TRUE(Eventually([&] { return uploader.Unsent() == 0; }));
        // Exactly one name, so the earlier failures did not multiply the event inside the batch or
        // across requests.
        EXPECT_EQ(Received(healthy), std::vector<std::string>{"Roulette Win"});
        EXPECT_TRUE(Files(".json").empty());
    }
}

TEST_F(AnalyticsUploaderTest, RetriesOfOneBatchKeepItsId) {
    LoopbackHttpServer server;
    const auto uploader = SendOne(server, 500, "Revival");
    ASSERT_TRUE(Eventually([&] { return server.Requests().size() >= 3; }));
    std::set<std::string> ids;
    for (const auto& request : server.Requests()) ids.insert(AnalyticsBatch::Parse(request.body).batch);
    // Equal ids fall together in the set, so three or more requests with one id leave a single
    // entry.
    EXPECT_EQ(ids.size(), 1u);
}

TEST_F(AnalyticsUploaderTest, ABatchRefusedForGoodIsSetAsideAndSaid) {
    LoopbackHttpServer server;
    const auto uploader = SendOne(server, 400, "Game over");
    // A refused batch stops counting as unsent although the server never took it.
    ASSERT_TRUE(Eventually([&] { return uploader->Unsent() == 0; }));
    EXPECT_EQ(server.Requests().size(), 1u) << "not retried";
    ASSERT_EQ(Files(".rejected").size(), 1u);
    const auto notes = uploader->TakeNotes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("refused"), std::string::npos);
    // The note may be shown or logged, so the bearer key must not be part of it.
    EXPECT_EQ(notes[0].find("collector-secret"), std::string::npos);
}

TEST_F(AnalyticsUploaderTest, UnsentEventsSurviveARestart) {
    const int port = LoopbackHttpServer::FreePort();
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/batches";
    {
        auto options = Options(url);
        options.lingerSeconds = 3600;  // still pending when the run ends
        AnalyticsUploader uploader(options);
        uploader.Add(Event("Buy Car3"));
        // Without a Flush and with an hour to linger, both events are still together when the
        // block ends. Destroying the uploader must leave them on disk as one batch.
        uploader.Add(Event("Buy not premium item"));
    }
    EXPECT_EQ(Files(".json").size(), 1u);

    LoopbackHttpServer server(port);
    ASSERT_TRUE(server.Listening());
    // Nothing is added to this uploader; what it sends can only come from the folder.
    AnalyticsUploader next(Options(url));
    ASSERT_TRUE(Eventually([&] { return next.SentBatches() == 1 && next.Unsent() == 0; }));
    EXPECT_EQ(Received(server), (std::vector<std::string>{"Buy Car3", "Buy not premium item"}));
}

TEST_F(AnalyticsUploaderTest, PausedSendsNothingUntilResumed) {
    LoopbackHttpServer server;
    AnalyticsUploader uploader(Options(server.Url()));
    uploader.SetPaused(true);
    uploader.Add(Event("Slot Win"));
    uploader.Flush();
    // Pausing holds back the sending, not the writing: the batch still reaches the disk.
    ASSERT_TRUE(Eventually([&] { return Files(".json").size() == 1; }));
    // Twenty times the linger time and four times the first retry wait, long enough for a request
    // that ignores the pause to show up.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(server.Requests().empty());
    uploader.SetPaused(false);
    ASSERT_TRUE(Eventually([&] { return uploader.Unsent() == 0; }));
    EXPECT_EQ(server.Requests().size(), 1u);
}

// Stopping must not wait out a server that never answers.
TEST_F(AnalyticsUploaderTest, StoppingDuringASlowSendKeepsTheBatch) {
    LoopbackHttpServer server;
    // The answer would take 60 s and the timeout is 120 s, so neither can end the send while the
    // test runs. Only the destructor is left to break it off.
    server.DelayAnswersBy(60'000);
    auto options = Options(server.Url());
    options.timeoutSeconds = 120;
    {
        AnalyticsUploader uploader(options);
        uploader.Add(Event("Slot Start"));
        uploader.Flush();
        // The request must have reached the server first, or the block could end before the send
        // had begun.
        ASSERT_TRUE(Eventually([&] { return !server.Requests().empty(); }));
    }
    EXPECT_EQ(Files(".json").size(), 1u);
}

}  // namespace
