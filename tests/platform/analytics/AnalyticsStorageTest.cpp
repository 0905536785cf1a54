/*
 * Tests how analytics events are kept on disk and where they may be sent. Events are grouped into
 * batches, whose text form is parsed strictly; the journal appends events as lines to a file of
 * bounded size, and the outbox keeps whole batches as numbered files until they are loaded again.
 * The storage tests work on real files in a scratch folder of their own and reopen the same folder
 * to check what a later run would find. The last test covers the rule for allowed addresses and
 * sends nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/analytics/AnalyticsBatch.h"
#include "platform/analytics/AnalyticsJournal.h"
#include "platform/analytics/AnalyticsOutbox.h"
#include "platform/analytics/HttpPoster.h"
#include "platform/data/JsonText.h"

using platform::AnalyticsBatch;
using platform::AnalyticsEvent;
using platform::JsonText;

namespace {

// The process id keeps parallel runs apart and the name keeps the tests of one run apart. The
// folder is emptied first, because a test stopped by a failed ASSERT never reaches its own
// clean-up.
std::filesystem::path Scratch(const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() /
                  ("coinspire-analytics-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// A file that can't be opened gives an empty list, so it shows up as a wrong line count.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The number tells events apart. Single-digit numbers also give JSON of equal length, which the
// journal test needs for its size limit.
AnalyticsEvent Event(int n) {
    return AnalyticsEvent{"appmetrica", "level_start", {{"level_number", n}, {"level_name", "101"}},
                          "2026-12-24T10:00:00.000Z"};
}

// Both arguments are pasted in as they are, without escaping, so a case can spoil one part and
// leave the rest of the batch valid.
std::string BatchText(const std::string& eventsJson, const std::string& id = "a1b2") {
    return R"({"format":"coinspire-analytics/1","batch":")" + id +
           R"(","installation":"0f1e2d3c-aaaa","events":)" + eventsJson + "}";
}

const std::string GoodEvent = R"({"service":"facebook","event":"Slot Win","parameters":{"At age":30,"_valueToSum":50.0},"time":"t"})";

TEST(AnalyticsBatchTest, AWrittenBatchReadsBackTheSame) {
    AnalyticsBatch batch{"c0ffee", "0f1e2d3c-aaaa", {Event(1), Event(2)}};
    const AnalyticsBatch read = AnalyticsBatch::Parse(batch.ToText());
    EXPECT_EQ(read.batch, "c0ffee");
    EXPECT_EQ(read.installation, "0f1e2d3c-aaaa");
    ASSERT_EQ(read.events.size(), 2u);
    EXPECT_EQ(read.events[1].ToJson(), Event(2).ToJson());
}

TEST(AnalyticsBatchTest, StoredBatchesOfAnotherShapeAreRefusedWithThePlace) {
    // The loop runs up to and including MaxEvents, which makes one event too many: a limit of 100
    // would give 101. Each event is valid, so only their number can be the reason for refusal.
    const std::string many = [] {
        std::string list = "[";
        for (std::size_t i = 0; i <= AnalyticsBatch::MaxEvents; ++i) list += (i ? "," : "") + GoodEvent;
        return list + "]";
    }();
    // The last field is the path the error has to name, with list positions in brackets; a null
    // pointer marks text that isn't JSON at all, where no path is compared.
    struct Case {
        const char* name;
        std::string text;
        const char* where;
    };
    const std::vector<Case> cases{
        {"not json", "{\"format\":", nullptr},
        {"a list", "[1,2]", ""},
        {"another format", R"({"format":"v0","batch":"a","installation":"b","events":[]})", "format"},
        {"id with a slash", BatchText("[" + GoodEvent + "]", "../x"), "batch"},
        {"no events", BatchText("[]"), "events"},
        {"too many events", BatchText(many), "events"},
        {"an event without a name",
         BatchText(R"([{"service":"facebook","parameters":{},"time":"t"}])"), "events[0].event"},
        {"a nested parameter",
         BatchText(R"([{"service":"s","event":"e","parameters":{"p":{"q":1}},"time":"t"}])"),
         "events[0].parameters.p"},
        {"a parameter list",
         BatchText(R"([{"service":"s","event":"e","parameters":[1],"time":"t"}])"), "events[0].parameters"},
        {"a long service",
         BatchText(R"([{"service":")" + std::string(40, 's') + R"(","event":"e","parameters":{},"time":"t"}])"),
         "events[0].service"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            AnalyticsBatch::Parse(c.text);
            // Reached only if Parse() didn't throw. It doesn't stop the test, so the remaining
            // cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const JsonText::Error& e) {
            if (c.where == nullptr) {
                EXPECT_TRUE(e.NotJson());
            } else {
                EXPECT_EQ(e.Where(), c.where);
            }
        }
    }
}

TEST(AnalyticsJournalTest, LinesAreAppendedAndTheFileStaysWithinItsBound) {
    const auto folder = Scratch("journal");
    // The size of one stored line, with 1 added for its line break.
    const std::size_t line = Event(0).ToJson().dump().size() + 1;
    platform::AnalyticsJournal journal(folder / "journal.jsonl", 3 * line);
    // The limit holds three lines. Events 0 to 2 fill the file, 3 starts a new one and the full
    // one becomes the previous file; 6 does so again, and 3 to 5 replace 0 to 2. That leaves 6 in
    // the current file and 3 to 5 in the previous one, with the oldest three gone.
    for (int i = 0; i < 7; ++i) ASSERT_TRUE(journal.Append(Event(i)));

    const auto current = Lines(journal.File());
    const auto previous = Lines(journal.PreviousFile());
    ASSERT_EQ(current.size(), 1u);
    ASSERT_EQ(previous.size(), 3u);
    EXPECT_EQ(JsonText::Parse(current[0])["parameters"]["level_number"], 6);
    EXPECT_EQ(JsonText::Parse(previous[0])["parameters"]["level_number"], 3);
    EXPECT_LE(std::filesystem::file_size(journal.File()), 3 * line);
    std::filesystem::remove_all(folder);
}

TEST(AnalyticsJournalTest, AReopenedJournalAppendsAfterWhatIsThere) {
    // Each journal below is a temporary that ends with its statement, so the second one has to
    // find the first one's line in the file.
    const auto folder = Scratch("reopen");
    { platform::AnalyticsJournal(folder / "j.jsonl").Append(Event(1)); }
    { platform::AnalyticsJournal(folder / "j.jsonl").Append(Event(2)); }
    EXPECT_EQ(Lines(folder / "j.jsonl").size(), 2u);
    std::filesystem::remove_all(folder);
}

TEST(AnalyticsOutboxTest, ADamagedStoredBatchIsSetAsideAndTheRestLoadInOrder) {
    const auto folder = Scratch("outbox");
    std::vector<std::string> notes;
    {
        // This outbox ends with the block, so the one made later knows only what is in the folder.
        platform::AnalyticsOutbox outbox(folder);
        outbox.Save({"b1", "inst", {Event(1)}}, notes);
        outbox.Save({"b2", "inst", {Event(2), Event(3)}}, notes);
    }
    // The text breaks off after "batch":, as a half-written file would. The unnamed stream closes
    // at the end of the statement, so the file is complete on disk before Load() reads the folder.
    std::ofstream(folder / "batch-7.json") << R"({"format":"coinspire-analytics/1","batch":)";
    std::ofstream(folder / "notes.txt") << "not a batch";

    platform::AnalyticsOutbox outbox(folder);
    outbox.Load(notes);
    // Has to hold before Oldest() is dereferenced on the next line.
    ASSERT_EQ(outbox.Batches(), 2u);
    EXPECT_EQ(outbox.Oldest()->batch.batch, "b1");
    EXPECT_EQ(outbox.Events(), 3u);
    // The refused file still counts: 7 is the highest number in the folder, so the next is 8,
    // although only two batches were loaded.
    EXPECT_EQ(outbox.NextNumber(), 8u) << "a new batch never reuses a name";
    // Just the damaged batch is reported; the two saves add no note, and notes.txt is left in
    // place without one.
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("batch-7.json"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(folder / "batch-7.json.rejected"));
    EXPECT_TRUE(std::filesystem::exists(folder / "notes.txt"));
    std::filesystem::remove_all(folder);
}

TEST(AnalyticsOutboxTest, AFullOutboxDropsTheOldestAndSaysSo) {
    const auto folder = Scratch("full");
    std::vector<std::string> notes;
    platform::AnalyticsOutbox outbox(folder, 2);
    // With room for two batches, saving b3 pushes out b1, and that one loss gives the single note.
    for (const char* id : {"b1", "b2", "b3"}) outbox.Save({id, "inst", {Event(1)}}, notes);
    EXPECT_EQ(outbox.Batches(), 2u);
    EXPECT_EQ(outbox.Oldest()->batch.batch, "b2");
    EXPECT_EQ(notes.size(), 1u);
    std::filesystem::remove_all(folder);
}

TEST(HttpPosterTest, OnlyHttpsLeavesTheMachine) {
    struct Case {
        const char* url;
        bool allowed;
    };
    for (const Case& c : {Case{"https://collector.example.com/v1/batches", true},
                          Case{"http://127.0.0.1:8080/batches", true},
                          Case{"http://localhost/x", true},
                          Case{"http://collector.example.com/batches", false},
                          Case{"http://127.0.0.1.evil.com/", false},
                          Case{"http://localhost:80@evil.com/", false},
                          Case{"ftp://example.com/", false},
                          Case{"https://", false},
                          Case{"https://example.com/a b", false},
                          Case{"https://example.com/\"x", false}}) {
        EXPECT_EQ(platform::HttpPoster::IsAllowedUrl(c.url), c.allowed) << c.url;
    }
}

}  // namespace
