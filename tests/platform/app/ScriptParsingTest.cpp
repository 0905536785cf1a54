/*
 * Covers the text a headless run is steered by: script lines split into words, expect checks
 * against a JSON dump, and the command line. All three are plain static calls that hand problems
 * back in their result, an empty optional from the tokenizer and an error text from the other two,
 * so most tests are tables of input and outcome. The one exception to plain input is the default
 * data folder, which depends on environment variables.
 */
#include <gtest/gtest.h>

#include "platform/app/CommandLine.h"
#include "platform/app/ExpectCheck.h"
#include "platform/app/ScriptTokenizer.h"

namespace {

using platform::CommandLine;
using platform::ExpectCheck;
using platform::ScriptTokenizer;
using Words = std::vector<std::string>;

struct SplitCase {
    std::string line;
    Words words;
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of SplitCase.
// The brackets make an empty line or leading spaces visible in a test's name.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << '[' << c.line << ']'; }

class ScriptTokenizerTest : public testing::TestWithParam<SplitCase> {};

TEST_P(ScriptTokenizerTest, SplitsWordsQuotesAndComments) {
    auto words = ScriptTokenizer::Split(GetParam().line);
    // A blank line is a valid result with no words. Having no value at all means the line could
    // not be split.
    ASSERT_TRUE(words.has_value());
    EXPECT_EQ(*words, GetParam().words);
}

// A # followed by a space starts a comment, while #Canvas/Menu stays a word because paths begin
// that way. Inside quotes a # is plain text, \" is a quote mark, and an empty pair of quotes still
// gives a word, the empty one. Letters outside ASCII pass through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptTokenizerTest,
    testing::Values(SplitCase{"frames 10", {"frames", "10"}},
                    SplitCase{"  # only a comment", {}},
                    SplitCase{"", {}},
                    SplitCase{"tap \"New life\"  # start", {"tap", "New life"}},
                    SplitCase{"type \"say \\\"hi\\\"\"", {"type", "say \"hi\""}},
                    SplitCase{"tap \"#not a comment\"", {"tap", "#not a comment"}},
                    SplitCase{"tap #Canvas/Menu # by path", {"tap", "#Canvas/Menu"}},
                    SplitCase{"expect /scene == \"Menu\"", {"expect", "/scene", "==", "Menu"}},
                    SplitCase{"tap \"\"", {"tap", ""}},
                    SplitCase{"pref string \"Save index 0 PlayerName\" Аня",
                              {"pref", "string", "Save index 0 PlayerName", "Аня"}}));

TEST(ScriptTokenizer, RejectsAnUnclosedQuote) {
    EXPECT_FALSE(ScriptTokenizer::Split("tap \"Play").has_value());
}

// The three texts of one check and whether it should hold for the fixture's dump.
struct ExpectCase {
    std::string pointer, op, value;
    bool passed;
};

void PrintTo(const ExpectCase& c, std::ostream* os) {
    *os << c.pointer << ' ' << c.op << ' ' << c.value << (c.passed ? " passes" : " fails");
}

class ExpectCheckTest : public testing::TestWithParam<ExpectCase> {
protected:
    // Holds one of each shape the checks meet: a text, a whole number, a fraction, a list of
    // objects and nested objects.
    nlohmann::ordered_json dump = nlohmann::ordered_json::parse(R"({
        "scene": "Game", "frame": 12, "game_time": 0.2,
        "texts": [{"path": "Canvas/Title", "text": "Coinspire"}, {"path": "Money", "text": "1000"}],
        "store": {"Saves": {"kind": "int", "value": 2}}
    })");
};

TEST_P(ExpectCheckTest, ComparesTheDump) {
    const auto& c = GetParam();
    auto outcome = ExpectCheck::Evaluate(dump, c.pointer, c.op, c.value);
    // A check that does not hold is still a well-formed one: a missing path or a text compared
    // with < must give passed = false and no error.
    EXPECT_TRUE(outcome.error.empty()) << outcome.error;
    EXPECT_EQ(outcome.passed, c.passed) << c.pointer << " " << c.op << " " << c.value
                                        << " found " << outcome.actual;
}

// Quotes decide the type: 2 equals the stored number, "2" is text and does not, while Game matches
// with or without them. For contains, a list is searched through the texts inside its objects,
// where a part is enough, so Coin is found in Coinspire; an object is searched by its keys too, as
// with Saves.
INSTANTIATE_TEST_SUITE_P(
    Checks, ExpectCheckTest,
    testing::Values(ExpectCase{"/scene", "==", "Game", true},
                    ExpectCase{"/scene", "==", "\"Game\"", true},
                    ExpectCase{"/scene", "!=", "Menu", true},
                    ExpectCase{"/frame", ">=", "12", true},
                    ExpectCase{"/frame", ">", "12", false},
                    ExpectCase{"/game_time", "<", "0.25", true},
                    ExpectCase{"/store/Saves/value", "==", "2", true},
                    ExpectCase{"/store/Saves/value", "==", "\"2\"", false},
                    ExpectCase{"/texts", "contains", "Coinspire", true},
                    ExpectCase{"/texts", "contains", "Coin", true},
                    ExpectCase{"/texts", "contains", "Menu", false},
                    ExpectCase{"/texts", "contains", "1000", true},
                    ExpectCase{"/texts", "contains", "999", false},
                    ExpectCase{"/store", "contains", "Saves", true},
                    ExpectCase{"/missing", "==", "1", false},
                    ExpectCase{"/scene", "<", "3", false}));

TEST(ExpectCheck, NamesAMalformedCheck) {
    nlohmann::ordered_json dump = {{"a", 1}};
    // A path without its leading slash and an unknown operator are mistakes in the script, so
    // unlike a failed comparison they must set the error.
    EXPECT_FALSE(ExpectCheck::Evaluate(dump, "no-slash", "==", "1").error.empty());
    EXPECT_FALSE(ExpectCheck::Evaluate(dump, "/a", "~=", "1").error.empty());
}

TEST(CommandLine, ReadsTheHeadlessOptions) {
    // The first word is the program's name, as in argv, and is not read as an option.
    auto r = CommandLine::Parse({"coinspire", "--headless", "--data-dir", "/tmp/x", "--seed", "42",
                                 "--script", "walk.txt", "--game-data", "/opt/coinspire/data"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.seed, 42u);
    EXPECT_EQ(r.options.script, "walk.txt");
    EXPECT_EQ(r.options.gameData, "/opt/coinspire/data");
}

TEST(CommandLine, ReadsTheHeadlessWindowShape) {
    const auto plain = CommandLine::Parse({"coinspire", "--headless"});
    EXPECT_EQ(plain.options.windowWidth, 540);
    EXPECT_EQ(plain.options.windowHeight, 960);
    auto r = CommandLine::Parse({"coinspire", "--headless", "--window", "1280x720"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.options.windowWidth, 1280);
    EXPECT_EQ(r.options.windowHeight, 720);
    // Covers a missing side, a zero, a negative, a number beyond int and a third part. 20000x20000
    // is well formed and fits an int, so it is refused for its size alone.
    for (const char* bad : {"1280", "0x720", "1280x", "x720", "-5x10", "99999999999x10", "20000x20000", "12x34x5"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(CommandLine::Parse({"coinspire", "--headless", "--window", bad}).error.empty());
    }
    EXPECT_FALSE(CommandLine::Parse({"coinspire", "--window", "800x600"}).error.empty())
        << "the window takes the shape the desktop gives it";
}

TEST(CommandLine, ReadsTheWindowsFrameLimit) {
    auto r = CommandLine::Parse({"coinspire", "--frames", "120"});
    ASSERT_TRUE(r.error.empty()) << r.error;
    // Zero stands for no limit in the options, which is why asking for --frames 0 is refused as an
    // error further down.
    EXPECT_EQ(r.options.frames, 120u);
    EXPECT_EQ(CommandLine::Parse({"coinspire"}).options.frames, 0u) << "no limit";
}

TEST(CommandLine, ReadsTheVersionAndVerboseSwitches) {
    const auto plain = CommandLine::Parse({"coinspire"});
    EXPECT_FALSE(plain.options.version);
    EXPECT_FALSE(plain.options.verbose) << "the terminal is quiet unless asked";
    EXPECT_TRUE(CommandLine::Parse({"coinspire", "--version"}).options.version);
    const auto verbose = CommandLine::Parse({"coinspire", "--headless", "--verbose"});
    ASSERT_TRUE(verbose.error.empty()) << verbose.error;
    EXPECT_TRUE(verbose.options.verbose);
    EXPECT_TRUE(verbose.options.headless);
    EXPECT_TRUE(CommandLine::Parse({"coinspire", "--verbose"}).error.empty()) << "the window takes it too";
}

TEST(CommandLine, TheDebugAidsAreOffUnlessAskedForInEitherMode) {
    EXPECT_FALSE(CommandLine::Parse({"coinspire"}).options.debug);
    EXPECT_FALSE(CommandLine::Parse({"coinspire", "--headless"}).options.debug);
    // The switch must parse with and without --headless, unlike --window and --script, which need
    // it.
    for (const auto& args : {std::vector<std::string>{"coinspire", "--debug"},
                             std::vector<std::string>{"coinspire", "--headless", "--debug"}}) {
        const auto parsed = CommandLine::Parse(args);
        ASSERT_TRUE(parsed.error.empty()) << parsed.error;
        EXPECT_TRUE(parsed.options.debug);
    }
}

TEST(CommandLine, TheVersionLineNamesTheGameAndADottedVersion) {
    const std::string line = CommandLine::VersionLine();
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    ASSERT_EQ(line.rfind("coinspire ", 0), 0u) << line;
    // "coinspire " is 10 characters long with its space, so the rest is the version alone.
    const std::string version = line.substr(10);
    EXPECT_FALSE(version.empty());
    EXPECT_EQ(version.find_first_not_of("0123456789."), std::string::npos) << version;
    EXPECT_NE(version.find('.'), std::string::npos) << version;
}

TEST(CommandLine, RejectsBadOptions) {
    // Options that lack their value, values out of range or not numeric, an unknown option, and
    // options used in the wrong mode: --script needs --headless, and --frames is refused with it.
    for (const Words& args : {Words{"coinspire", "--seed", "-3", "--headless"},
                              Words{"coinspire", "--headless", "--seed"},
                              Words{"coinspire", "--game-data"},
                              Words{"coinspire", "--fast"},
                              Words{"coinspire", "--script", "a.txt"},
                              Words{"coinspire", "--frames", "0"},
                              Words{"coinspire", "--frames", "ten"},
                              Words{"coinspire", "--frames"},
                              Words{"coinspire", "--headless", "--frames", "5"}}) {
        EXPECT_FALSE(CommandLine::Parse(args).error.empty()) << args[1];
    }
}

TEST(CommandLine, DefaultsToTheUserDataFolder) {
    const char* home = std::getenv("HOME");
    // Copied at once, because the text getenv points to may change or go away when setenv replaces
    // the variable.
    const std::string savedHome = home ? home : "";
    setenv("XDG_DATA_HOME", "/home/someone/.data", 1);
    EXPECT_EQ(CommandLine::Parse({"coinspire"}).options.dataDir, "/home/someone/.data/coinspire");
    // With XDG_DATA_HOME gone the folder falls back to .local/share under HOME.
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(CommandLine::Parse({"coinspire"}).options.dataDir,
              "/home/someone/.local/share/coinspire");
    // The environment belongs to the whole process, so tests that run later would otherwise see
    // the made-up home.
    setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
