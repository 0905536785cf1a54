// The hidden code: the presses that build the combination, the code entered
// from its end, and what opens with it.
#include <gtest/gtest.h>

#include "platform/log/DebugLog.h"
#include "platform/widgets/Button.h"
#include "services/debug/DebugAccess.h"
#include "DebugFixture.h"

namespace {

using debugtest::DebugFixture;

class DebugCheatContainerTest : public DebugFixture {};

// The combination keeps ten digits: a press puts its digit in front and the last one drops off.
// "123" gives 1000000000, then 2100000000, then 3210000000.
TEST_F(DebugCheatContainerTest, EachPressGoesInFrontOfTheLastTen) {
    struct Case {
        const char* name;
        std::string presses;
        std::string combination;
    };
    // In the last case twelve presses push the first two 3s out, and the third is left at the very
    // end.
    const Case cases[] = {
        {"none", "", "0000000000"},
        {"left, centre, right", "123", "3210000000"},
        {"ten", "1111122222", "2222211111"},
        {"more than ten keeps the newest", "333121212121", "1212121213"},
    };
    for (const Case& c : cases) {
        // A new scene and panel for each case, so that no presses carry over from the one before.
        Build();
        Press(c.presses);
        EXPECT_EQ(panel_->Combination(), c.combination) << c.name;
        EXPECT_FALSE(DebugAccess::IsOpen()) << c.name;
        EXPECT_FALSE(initializer_->IsConsoleShown()) << c.name;
    }
}

TEST_F(DebugCheatContainerTest, TheCodeEnteredFromItsLastDigitOpensTheConsoleAndTheAids) {
    Build();
    Press("2");  // stray presses before the code do not matter
    // The newest digit stands in front, so the code has to be pressed backwards. These ten presses
    // also push the stray 2 out of the combination.
    Press(Reversed(Code));
    EXPECT_EQ(panel_->Combination(), Code);
    EXPECT_TRUE(initializer_->IsConsoleShown());
    EXPECT_TRUE(DebugAccess::IsOpen());
    EXPECT_FALSE(panel_->IsListening());

    Press("123");
    EXPECT_EQ(panel_->Combination(), Code) << "the panel stopped listening";
}

TEST_F(DebugCheatContainerTest, TheCodeInItsWrittenOrderOpensNothing) {
    Build();
    // Pressed forwards, the code ends up reversed in the combination, and it doesn't read the same
    // both ways.
    Press(Code);
    EXPECT_FALSE(initializer_->IsConsoleShown());
    EXPECT_FALSE(DebugAccess::IsOpen());
    EXPECT_TRUE(panel_->IsListening());
}

TEST_F(DebugCheatContainerTest, ShowingThePanelAgainStartsTheCombinationOver) {
    Build();
    Press(Reversed(Code).substr(0, 6));
    // Hiding and showing the panel puts the default combination back. The remaining four presses
    // would complete the code if the first six still counted.
    panel_->gameObject().SetActive(false);
    panel_->gameObject().SetActive(true);
    EXPECT_EQ(panel_->Combination(), DebugCheatContainer::DefaultCombination);
    Press(Reversed(Code).substr(6));
    EXPECT_FALSE(DebugAccess::IsOpen()) << "the first six presses were forgotten";
}

TEST_F(DebugCheatContainerTest, NoPressIsSpelledOutInTheLog) {
    Build();
    Press(Reversed(Code));
    // 311 begins the code and 133 begins it reversed, so a log that spelled out the presses in
    // either order would be caught. The count below shows that the ten presses are still logged,
    // without their digits.
    for (const platform::LogLine& line : platform::DebugLog::Lines()) {
        EXPECT_EQ(line.text.find("311"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("133"), std::string::npos) << line.text;
    }
    EXPECT_EQ(CountLogged("Debug panel: a button was pressed"), 10);
}

TEST_F(DebugCheatContainerTest, WithNoConsoleTheCodeOpensOnlyTheAids) {
    platform::Scene& scene = LoadEmptyScene("Menu");
    platform::GameObject* title = UiBuilder::Canvas(scene, "Canvas")->CreateChild("Title");
    // Only the panel's builder runs here, not DebugConsoleBuilder::Build, and initializer_ stays
    // null. That is why the test asks Instance() further down.
    panel_ = DebugConsoleBuilder::BuildCheatContainer(title);
    testsupport::FrameStepper::Step();
    Press(Reversed(Code));
    EXPECT_TRUE(DebugAccess::IsOpen());
    EXPECT_FALSE(DebugConsoleInitalizer::Instance()->IsConsoleShown());
    // The missing console is passed over quietly: this line belongs to a console that exists but
    // can't be drawn.
    EXPECT_EQ(CountLogged("Log console has no drawing surface and cannot be activated"), 0);
}

}  // namespace
