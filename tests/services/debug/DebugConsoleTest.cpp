// The log console: made hidden, shown and closed, one for the run, its rows
// following the log with the levels in colour, and its key.
#include <gtest/gtest.h>

#include <string>

#include "platform/input/Input.h"
#include "platform/log/DebugLog.h"
#include "platform/services/LogConsole.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "scenes/DebugConsoleStyle.h"
#include "services/debug/DebugAccess.h"
#include "support/Hand.h"
#include "DebugFixture.h"

namespace {

using debugtest::DebugFixture;
using debugtest::PressKey;
using platform::DebugLog;
using platform::LogConsole;
using testsupport::FrameStepper;

class DebugConsoleTest : public DebugFixture {
protected:
    // Valid only once Build has set initializer_; a test that puts its scene together by hand has
    // to use its own pointers instead.
    LogConsole& Console() { return *initializer_->logConsole.Get(); }

};

TEST_F(DebugConsoleTest, TheConsoleIsMadeHiddenAndShowsAndClosesOnRequest) {
    Build(false);
    ASSERT_NE(initializer_->logConsole.Get(), nullptr);
    EXPECT_FALSE(initializer_->IsConsoleShown());
    initializer_->ActivateLogConsole(true);
    EXPECT_TRUE(initializer_->IsConsoleShown());
    // The path is taken from the console's own object, so the tap finds the close button wherever
    // the builder placed the console. Closing goes through the button rather than
    // ActivateLogConsole(false), so this covers the button's wiring as well.
    testsupport::Hand::Tap("#" + Console().gameObject().Path() + "/Panel/Close");
    EXPECT_FALSE(initializer_->IsConsoleShown());
}

TEST_F(DebugConsoleTest, ALaterSceneKeepsTheFirstConsoleForTheRun) {
    Build(false);
    DebugConsoleInitalizer* first = initializer_;
    first->ActivateLogConsole(true);
    platform::Scene& next = LoadEmptyScene("Game");
    DebugConsoleBuilder::Build(next);
    // The second initializer is given one frame to notice the first one and go; the checks below
    // describe the state after that frame.
    FrameStepper::Step();
    EXPECT_EQ(DebugConsoleInitalizer::Instance(), first);
    EXPECT_TRUE(first->IsConsoleShown()) << "the scene change left it as it was";
    EXPECT_EQ(next.Find("DebugConsole"), nullptr) << "the second one removed itself";
}

TEST_F(DebugConsoleTest, AConsoleWithoutASurfaceIsNotShownAndSaysSo) {
    // Build is not used here, so initializer_ stays null and a local pointer is needed. The
    // LogConsole is added bare, without the panel that the builder would give it, and that is what
    // leaves it with nothing to draw on.
    platform::Scene& scene = LoadEmptyScene("Menu");
    auto* console = scene.CreateRoot("Console")->AddComponent<LogConsole>();
    auto* initializer = scene.CreateRoot("Debug")->AddComponent<DebugConsoleInitalizer>();
    initializer->ActivateLogConsole(true);
    EXPECT_EQ(initializer->logConsole.Get(), console) << "found in the scene";
    EXPECT_FALSE(initializer->IsConsoleShown());
    EXPECT_EQ(CountLogged("Log console has no drawing surface and cannot be activated"), 1);
}

TEST_F(DebugConsoleTest, RowsShowTheNewestLineFirstInItsLevelsColour) {
    Build(false);
    // Anything logged while the scene was built would add rows of its own and upset the exact
    // count of four below.
    DebugLog::Clear();
    DebugLog::Info("an info line");
    DebugLog::Warning("a warning line");
    DebugLog::Error("an error line");
    DebugLog::Exception("an exception line");
    initializer_->ActivateLogConsole(true);

    // The colours are indexed by level in the order info 0, warning 1, error 2, exception 3, the
    // same order in which the lines were logged. The expected rows run the other way, since the
    // newest line comes first.
    const auto& levels = DebugConsoleStyle::Get().levels;
    struct Case {
        const char* text;
        platform::Color color;
    };
    const Case expected[] = {{"an exception line", levels[3]},
                             {"an error line", levels[2]},
                             {"a warning line", levels[1]},
                             {"an info line", levels[0]}};
    ASSERT_EQ(Console().RowCount(), 4u);
    // Positions grow downwards here. Starting from -1 lets the first row sit at 0 and still pass;
    // from then on each row has to be strictly lower than the one before, so two rows in the same
    // place fail.
    float above = -1;
    for (std::size_t i = 0; i < 4; ++i) {
        const platform::Text* row = Console().RowText(i);
        EXPECT_EQ(row->text, expected[i].text);
        EXPECT_EQ(row->color, expected[i].color) << expected[i].text;
        const float top = row->gameObject().Transform().anchoredPosition.y;
        EXPECT_GT(top, above) << "each row below the newer one";
        above = top;
    }
    // Without these checks the colour comparisons above would also pass if neighbouring levels
    // shared one colour.
    EXPECT_NE(levels[0], levels[1]);
    EXPECT_NE(levels[1], levels[2]);
    EXPECT_NE(levels[2], levels[3]);
}

TEST_F(DebugConsoleTest, AHiddenConsoleCatchesUpWhenShownAndKeepsOnlyTheNewestRows) {
    Build(false);
    DebugLog::Clear();
    // Fifty lines more than the console can hold. They are numbered from 0, so the last one reads
    // MaxRows + 49, which is the text expected in row 0.
    for (std::size_t i = 0; i < LogConsole::MaxRows + 50; ++i) DebugLog::Info("line " + std::to_string(i));
    FrameStepper::Step();
    EXPECT_EQ(Console().RowCount(), 0u) << "nothing is made while hidden";

    initializer_->ActivateLogConsole(true);
    // No frame is run between showing and counting: the rows have to be there as soon as
    // ActivateLogConsole returns. A line logged while the console is already open is given a frame
    // first, as below.
    ASSERT_EQ(Console().RowCount(), LogConsole::MaxRows);
    EXPECT_EQ(Console().RowText(0)->text, "line " + std::to_string(LogConsole::MaxRows + 49));
    DebugLog::Warning("one more");
    FrameStepper::Step();
    // The count stays at the limit while the new line takes row 0, so the oldest row has to give
    // way.
    EXPECT_EQ(Console().RowCount(), LogConsole::MaxRows);
    EXPECT_EQ(Console().RowText(0)->text, "one more");

    DebugLog::Clear();
    FrameStepper::Step();
    EXPECT_EQ(Console().RowCount(), 0u) << "a cleared log clears the console";
}

TEST_F(DebugConsoleTest, ALineTooLongForARowIsCutBetweenCharacters) {
    const std::string cyrillic = "ж";  // two bytes
    struct Case {
        const char* name;
        std::string line;
        std::string row;
    };
    // The limit counts bytes of the line, and the three-byte ending is added on top of it. In the
    // last case, with a limit of 8 for example, the line is one byte plus four two-byte
    // characters, 9 in all. Byte 8 falls inside the fourth character, so the row keeps "a" and
    // three characters, 7 bytes, before the ending.
    const Case cases[] = {
        {"short", "a short line", "a short line"},
        {"at the limit", std::string(LogConsole::MaxLineBytes, 'a'), std::string(LogConsole::MaxLineBytes, 'a')},
        {"one over", std::string(LogConsole::MaxLineBytes + 1, 'a'),
         std::string(LogConsole::MaxLineBytes, 'a') + "\xE2\x80\xA6"},
        {"a character across the limit", "a" + [&] {
             std::string s;
             for (std::size_t i = 0; i < LogConsole::MaxLineBytes; i += 2) s += cyrillic;
             return s;
         }(),
         "a" + [&] {
             std::string s;
             for (std::size_t i = 0; i + 2 < LogConsole::MaxLineBytes; i += 2) s += cyrillic;
             return s;
         }() + "\xE2\x80\xA6"},
    };
    for (const Case& c : cases) EXPECT_EQ(LogConsole::RowLine(c.line), c.row) << c.name;
}

TEST_F(DebugConsoleTest, TheConsoleKeyAnswersOnlyOnceTheAidsAreOpen) {
    Build(false);
    PressKey(DebugConsoleInitalizer::ToggleKey);
    EXPECT_FALSE(initializer_->IsConsoleShown()) << "normal play";
    // Opening the aids is the one difference between the press that is ignored and the next one.
    // Each PressKey also releases the key, so the third press counts as a new one and closes the
    // console.
    DebugAccess::Open();
    PressKey(DebugConsoleInitalizer::ToggleKey);
    EXPECT_TRUE(initializer_->IsConsoleShown());
    PressKey(DebugConsoleInitalizer::ToggleKey);
    EXPECT_FALSE(initializer_->IsConsoleShown());
}

}  // namespace
