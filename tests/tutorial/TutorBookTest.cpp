/*
 * Loads small tutorial books from disk and checks that a good one comes back with its steps linked
 * and a bad one fails with a message that points at the fault. A case takes the valid JSON from
 * Book(), may damage it, writes it with Write() and loads it through LoadError(), which turns a
 * DataError into text. SetUp must first move the data root to a temporary folder and load the text
 * tables from there, so that Write() and the loader meet in the same place.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "platform/data/DataError.h"
#include "platform/data/DataFile.h"
#include "shell/LocalizationController.h"
#include "support/EngineTest.h"
#include "tutorial/TutorBook.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// The game's texts in a folder of its own, with a small tutorial file of
// three steps in two chains written by each case.
class TutorBookTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The old root is read before SetRoot replaces it, since the texts are copied from there.
        const fs::path game = platform::DataFile::Root();
        // The process id keeps test processes running side by side out of each other's folders;
        // remove_all then clears what an interrupted run with the same id may have left.
        root_ = fs::temp_directory_path() / ("coinspire-tutorial-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "tutorial");
        fs::copy(game / "text", root_ / "text");
        platform::DataFile::SetRoot(root_);
        LocalizationController::LoadTables();
    }
    void TearDown() override {
        // The loaded book is reached through static calls and would otherwise outlive the case.
        TutorBook::Unload();
        fs::remove_all(root_);
        EngineTest::TearDown();
    }

    // Step A leads to A2 and A2 to B, so A heads a chain of two and B is a chain of its own;
    // finishing A2 completes A. Each named role points at B except TutorBeforeFood, which holds a
    // list.
    static Json Book() {
        Json named = Json::object();
        for (const char* role : {"TutorFood", "TutorWork1", "TutorGoal", "TutorGirl", "TutorSlot1",
                                 "TutorSlotWithoutMan", "TutorStudy", "TutorStudyExp", "TutorCar", "TutorLast"}) {
            named[role] = "B";
        }
        named["TutorBeforeFood"] = Json::array({"A"});
        // In these braces a list whose items are all pairs starting with a string becomes an
        // object, and other lists become arrays. That is why "hole" needs its double braces: with
        // single ones it would be the array of "copy" and the path.
        return Json{{"startTutor", 0},
                    {"maxA", 0.7},
                    {"maxT", 0.25},
                    {"tutors", {"A", "B"}},
                    {"named", named},
                    {"steps",
                     {{{"key", "A"}, {"lines", {"TutorHello1"}}, {"needFull", true}, {"next", "A2"}, {"skipTo", "B"}},
                      {{"key", "A2"},
                       {"needPart", true},
                       {"hole", {{"copy", "Canvas/GameScreen"}}},
                       {"next", "B"},
                       {"complete", "A"}},
                      {{"key", "B"}, {"lines", {"TutorLast1"}}, {"needFull", true}, {"isFinal", true}}}}};
    }
    // The stream is a temporary, so the file is flushed and closed by the end of the statement,
    // before a load can read it.
    void Write(const Json& book) const { std::ofstream(root_ / "tutorial" / "tutorial.json") << book.dump(); }
    // An empty result means the book loaded. Exceptions of other types pass through and fail the
    // test.
    static std::string LoadError() {
        try {
            TutorBook::Load();
        } catch (const platform::DataError& error) {
            return error.what();
        }
        return {};
    }

    fs::path root_;
};

TEST_F(TutorBookTest, TheBookLoadsWithItsLinksAndACopyLinksWithinItself) {
    Write(Book());
    ASSERT_EQ(LoadError(), "");
    const TutorBook& book = TutorBook::Get();
    ASSERT_EQ(book.steps.size(), 3u);
    EXPECT_EQ(book.Tutors.front(), book.Find("A"));
    EXPECT_EQ(book.Find("A")->NextTutor, book.Find("A2"));
    EXPECT_EQ(book.Find("A2")->tutorToComplete, book.Find("A"));
    EXPECT_TRUE(book.Find("A2")->needPart);
    // Find gives pointers, so the comparisons below are of addresses: a copy whose links still led
    // into the original would fail them.
    const TutorBook copy = book.Clone();
    EXPECT_EQ(copy.Find("A")->NextTutor, copy.Find("A2")) << "a copy's steps lead to its own steps";
    EXPECT_EQ(copy.TutorLast, copy.Find("B"));
    EXPECT_EQ(copy.TutorBeforeFood.front(), copy.Find("A"));
    copy.Find("A")->IsCompleted = true;
    EXPECT_FALSE(book.Find("A")->IsCompleted);
}

TEST_F(TutorBookTest, ABrokenBookStopsTheStartNamingTheFileAndTheEntry) {
    struct Case {
        const char* name;
        void (*change)(Json&);
        const char* named;
    };
    // Each row breaks one thing. With two chains in "tutors" the valid starts are 0 and 1, so 2 is
    // the first value past the end; A already skips to B, so letting B skip to A closes a circle.
    const Case cases[] = {
        {"a key twice", [](Json& b) { b["steps"][1]["key"] = "A"; }, "steps[1]"},
        {"a key unfit for a save key", [](Json& b) { b["steps"][0]["key"] = "A B"; }, "steps[0]"},
        {"a link to no step", [](Json& b) { b["steps"][0]["next"] = "Nowhere"; }, "steps[0].next"},
        {"a line with no text", [](Json& b) { b["steps"][0]["lines"] = {"NoSuchLine"}; }, "steps[0]"},
        {"a hole over nothing", [](Json& b) { b["steps"][1].erase("hole"); }, "steps[1]"},
        {"an unknown action", [](Json& b) { b["steps"][0]["actions"] = {"GiveAMillion"}; }, "steps[0]"},
        {"a wait of an hour", [](Json& b) { b["steps"][0]["timeWait"] = 3600; }, "steps[0]"},
        {"skips that go round", [](Json& b) { b["steps"][2]["skipTo"] = "A"; }, "never ends"},
        {"a first step past the list", [](Json& b) { b["startTutor"] = 2; }, "startTutor"},
        {"a role left out", [](Json& b) { b["named"].erase("TutorLast"); }, "named"},
        {"no steps", [](Json& b) { b["steps"] = Json::array(); }, "steps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new book for each row keeps the damage of one from hiding the next.
        Json book = Book();
        c.change(book);
        Write(book);
        const std::string error = LoadError();
        EXPECT_NE(error.find("tutorial.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

}  // namespace
