/*
 * Checks the pop-up message, the parrot's bubble and the choice of comment keys, by calling
 * MessageController and then stepping frames by hand. The bubbles come from the real panel
 * builder, while the texts, the random seed and the parrot's ownership are set by the fixture. A
 * call starts an animation or a delay, and the steps after it carry that on, so the number and
 * length of the steps are part of what is checked. The threshold suite reuses this fixture; the
 * comment keys have their own, with a player and a store instead of a panel.
 */
#include "phone/MessageController.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Player.h"
#include "core/TimeController.h"
#include "persistence/SaveManager.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scenes/MessagePanelBuilder.h"
#include "scenes/UiBuilder.h"
#include "support/EngineTest.h"
#include "support/FrameStepper.h"
#include "support/ScopedTexts.h"

using platform::Vec2;
using testsupport::FrameStepper;
using testsupport::ScopedTexts;

namespace {

// The keys that get a text for the tests: the greeting, three variants for each of the four stat
// warnings, and one per parrot phrase. A key left out here would have no text, and a parrot phrase
// without text shows no bubble.
std::vector<std::string> MessageKeys() {
    std::vector<std::string> keys{"Hello"};
    for (const char* stem : {"HealthDown25_", "HealthDown50_", "MoodDown25_", "MoodDown50_"}) {
        for (int i = 1; i <= 3; ++i) keys.push_back(stem + std::to_string(i));
    }
    for (int i = 1; i <= MessageController::ParrotPhrazeCount; ++i) {
        keys.push_back("ParrotPhraze" + std::to_string(i));
    }
    return keys;
}

}  // namespace

// The game screen's bubbles as the scene builds them, with a fixed draw of
// chance and a parrot the test can give and take.
class MessageControllerTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Seeded before the panel is built, so the draws the controller makes are the same on each
        // run.
        platform::Random::Seed(7);
        platform::Scene& scene = LoadEmptyScene("Game");
        texts_.emplace(MessageKeys());
        messages_ = MessagePanelBuilder::Build(UiBuilder::Canvas(scene, "Canvas"));
        // The flag is read at each call, so a test can hand over the parrot halfway through by
        // setting ownsParrot_.
        messages_->hasParrot = [this] { return ownsParrot_; };
        FrameStepper::Step(1, 0.5);  // the fade that clears the scene's start
    }

    platform::Text& Label() const { return *messages_->MessageText.Get(); }
    platform::Image& Say() const { return *messages_->SayImage.Get(); }
    Vec2 Scale() const { return Say().rectTransform().scale; }
    std::string ParrotSaid() const { return messages_->ParrotText->text; }

    // Optional because the texts may be installed only after EngineTest::SetUp has run, not when
    // the fixture is constructed.
    std::optional<ScopedTexts> texts_;
    MessageController* messages_ = nullptr;
    bool ownsParrot_ = false;
};

TEST_F(MessageControllerTest, RegistersItselfWhenEnabledAndStartsWithoutAPopUp) {
    EXPECT_EQ(MessageController::Instance(), messages_);
    EXPECT_FALSE(messages_->isActive());
    EXPECT_FALSE(messages_->isActiveParrot());
}

TEST_F(MessageControllerTest, ShowsTheTextAndPopsInThroughTheThreeScaleSegmentsInGameTime) {
    messages_->scale0 = {0, 0};
    messages_->scale1 = {1.2f, 1.2f};
    messages_->scale2 = {0.9f, 0.9f};
    messages_->scale3 = {1, 1};
    // Each segment lasts two of the 0.05 second steps below, so the checks fall on the middle and
    // the end of a segment.
    messages_->t1 = messages_->t2 = messages_->t3 = 0.1f;

    messages_->ShowMessage("Hello there", false);
    EXPECT_TRUE(messages_->isActive());
    EXPECT_EQ(Label().text, "Hello there");
    EXPECT_EQ(Scale(), (Vec2{0, 0}));

    // Half of the first segment from 0 to 1.2 gives 0.6, and the next step ends it at 1.2. The
    // third step is halfway from 1.2 down to 0.9, which is 1.05.
    FrameStepper::Step(1, 0.05);
    EXPECT_NEAR(Scale().x, 0.6f, 1e-4);
    FrameStepper::Step(1, 0.05);
    EXPECT_NEAR(Scale().x, 1.2f, 1e-4);
    FrameStepper::Step(1, 0.05);
    EXPECT_NEAR(Scale().x, 1.05f, 1e-4);
    // Half a second is far more than the 0.15 still to run. The scale must stop at exactly scale3
    // without overshooting.
    FrameStepper::Step(10, 0.05);
    EXPECT_EQ(Scale(), (Vec2{1, 1}));
}

TEST_F(MessageControllerTest, AnEmptyMessageHidesTheShownOneAndShowsNothing) {
    messages_->ShowMessage("Hello there", false);
    FrameStepper::Step(10);
    messages_->ShowMessage("", false);
    EXPECT_FALSE(messages_->isActive());
    // More frames are run so that a pop-in still under way from the first message would show
    // itself by bringing the bubble back.
    FrameStepper::Step(10);
    EXPECT_FALSE(messages_->isActive());
}

// The label gets its preferred width plus 20, but the bubble does not shrink below minSayWidth,
// which is why it is 400 wide here. For a single line AddSayHeight is added once.
TEST_F(MessageControllerTest, AShortTextKeepsOneLineAndTheBubbleItsNarrowestWidth) {
    messages_->minSayWidth = 400;
    messages_->ShowMessage("Hi", false);
    const float preferred = Label().PreferredWidth();
    // The line's own height: a large font's line is taller than the least 40.
    const float line = Label().PreferredHeight();
    // Makes sure the case is a useful one: with a line of 40 or less, the minimum height would
    // hide whether the line's own height is used.
    EXPECT_GT(line, 40);
    EXPECT_EQ(Label().rectTransform().sizeDelta, (Vec2{preferred + 20, line}));
    EXPECT_EQ(Say().rectTransform().sizeDelta, (Vec2{400, line + messages_->AddSayHeight}));
}

TEST_F(MessageControllerTest, AWideTextWrapsAtTheMaximumWidthAndTheBubbleGrowsAroundIt) {
    const std::string text =
        "Your boss called: the quarterly report is due yesterday, "
        "and the coffee machine is broken.";
    messages_->ShowMessage(text, false);
    const Vec2 box = Label().rectTransform().sizeDelta;
    EXPECT_EQ(box.x, messages_->maxTextWidth);
    EXPECT_FLOAT_EQ(box.y, Label().PreferredHeight());
    EXPECT_GT(box.y, 80) << "the text should wrap onto several lines";
    // A wrapped text gets one and a half times AddSayHeight around it, where a single line gets it
    // once. The width is the capped text width plus AddSayWidth.
    const float margin = messages_->AddSayHeight;
    EXPECT_EQ(Say().rectTransform().sizeDelta,
              (Vec2{box.x + messages_->AddSayWidth, box.y + margin + margin / 2}));
}

// One change of a stat from last to now. The marks are 50 and 25, and a message is due when the
// value falls from on or above a mark to below it.
struct ThresholdCase {
    Stat stat;
    float last;
    float now;
    std::string stem;  // empty: no message
};

// GoogleTest finds this through the parameter's type, so it has to stay in the same namespace as
// ThresholdCase. Failures then read "health 60 to 20".
void PrintTo(const ThresholdCase& c, std::ostream* out) {
    *out << (c.stat == Stat::Health ? "health " : c.stat == Stat::Mood ? "mood " : "money ") << c.last
         << " to " << c.now;
}

class MessageThresholdTest : public MessageControllerTest,
                             public testing::WithParamInterface<ThresholdCase> {};

TEST_P(MessageThresholdTest, ShowsTheMessageOfTheLowestThresholdCrossed) {
    const ThresholdCase& c = GetParam();
    messages_->ShowMessage(c.stat, c.last, c.now);
    // With no message due the label holds no text to compare, so the case ends here.
    if (c.stem.empty()) {
        EXPECT_FALSE(messages_->isActive());
        return;
    }
    ASSERT_TRUE(messages_->isActive());
    // Matches the beginning of the text only, because the number after the stem is drawn at random
    // and any variant will do.
    EXPECT_EQ(Label().text.rfind(c.stem, 0), 0u) << Label().text;
}

// A fall from 60 to 20 passes both marks and reports the lower one. Starting exactly on a mark
// counts, as in 25 to 24.9. From 40 to 30 no mark is passed, from 24 to 10 the value was already
// below both, a rise says nothing, and money has no warnings.
INSTANTIATE_TEST_SUITE_P(
    Falls, MessageThresholdTest,
    testing::Values(ThresholdCase{Stat::Health, 60, 20, "HealthDown25_"},
                    ThresholdCase{Stat::Health, 25, 24.9f, "HealthDown25_"},
                    ThresholdCase{Stat::Health, 60, 40, "HealthDown50_"},
                    ThresholdCase{Stat::Health, 50, 49, "HealthDown50_"},
                    ThresholdCase{Stat::Health, 40, 30, ""},
                    ThresholdCase{Stat::Health, 24, 10, ""},
                    ThresholdCase{Stat::Health, 20, 60, ""},
                    ThresholdCase{Stat::Mood, 90, 10, "MoodDown25_"},
                    ThresholdCase{Stat::Mood, 55, 45, "MoodDown50_"},
                    ThresholdCase{Stat::Money, 60, 20, ""}));

TEST_F(MessageControllerTest, TheFadeRunsInRealTimeWhileTheGameIsPausedAndThenHidesThePopUp) {
    // The pause belongs to TimeController, which the fixture's scene does not have. The assertion
    // below confirms that game time really stands still before the fade is judged.
    platform::SceneManager::ActiveScene()->CreateRoot("Clock")->AddComponent<TimeController>();
    TimeController::SetPause(true);
    ASSERT_TRUE(TimeController::Instance()->IsStoped());
    messages_->maxT = 0.4f;
    messages_->ShowMessage("Hello there", false);
    FrameStepper::Step(10);
    // The bubble may be partly transparent by design, so its fade is measured against its own
    // alpha and not against 1.
    const platform::Color say = Say().color;

    messages_->CloseMessage();
    // A tenth of a second out of maxT 0.4 leaves three quarters of the alpha. Three more steps
    // reach 0.4, when the pop-up must be hidden.
    FrameStepper::Step(1, 0.1);
    EXPECT_NEAR(Say().color.a, 0.75f * say.a, 1e-4);
    EXPECT_NEAR(Label().color.a, 0.75f, 1e-4);
    EXPECT_EQ(Say().color.r, say.r);
    EXPECT_TRUE(messages_->isActive());
    FrameStepper::Step(3, 0.1);
    EXPECT_FALSE(messages_->isActive());
}

TEST_F(MessageControllerTest, ANewMessageDuringTheFadeComesBackAtFullColour) {
    messages_->ShowMessage("Hello there", false);
    FrameStepper::Step(10);
    const platform::Color say = Say().color;
    messages_->CloseMessage();
    FrameStepper::Step(1, 0.1);

    messages_->ShowMessage("Again", false);
    // Three seconds is enough for a whole fade, as the CheckMessage test shows with the same
    // steps. A fade left running from the first message would therefore have hidden the new one by
    // now.
    FrameStepper::Step(30, 0.1);
    EXPECT_TRUE(messages_->isActive());
    EXPECT_EQ(Say().color, say);
    EXPECT_EQ(Label().color.a, 1);
}

TEST_F(MessageControllerTest, CheckMessageClosesOnlyTheSameText) {
    messages_->ShowMessage("New message from Mom", false);
    // A different text must leave the pop-up alone. The long run of frames rules out a fade that
    // has started but not yet finished.
    messages_->CheckMessage("New message from Dad");
    FrameStepper::Step(30, 0.1);
    EXPECT_TRUE(messages_->isActive());
    messages_->CheckMessage("New message from Mom");
    FrameStepper::Step(30, 0.1);
    EXPECT_FALSE(messages_->isActive());
}

TEST_F(MessageControllerTest, ClosingThePopUpClosesTheParrotToo) {
    messages_->OpenMessageParrot();
    FrameStepper::Step(2);
    ASSERT_TRUE(messages_->isActiveParrot());
    messages_->ShowMessage("Hello there", false);
    messages_->CloseMessage();
    // Checked with no frame in between: the parrot's bubble goes at once and does not wait for the
    // pop-up's fade.
    EXPECT_FALSE(messages_->isActiveParrot());
}

// The phrase numbers are drawn from availableParrotNumbers without being put back, so as many
// openings as there are phrases give that many different texts and empty the list.
TEST_F(MessageControllerTest, TheParrotSaysAllPhrasesOnceBeforeAnyRepeats) {
    std::set<std::string> said;
    for (int i = 0; i < MessageController::ParrotPhrazeCount; ++i) {
        messages_->OpenMessageParrot();
        // The bubble needs two frames: it stays hidden for the first while its label is laid out,
        // and appears on the second at the right size.
        FrameStepper::Step(1);
        ASSERT_FALSE(messages_->isActiveParrot()) << "shown before its label was laid out";
        FrameStepper::Step(1);
        ASSERT_TRUE(messages_->isActiveParrot());
        said.insert(ParrotSaid());
    }
    EXPECT_EQ(said.size(), static_cast<std::size_t>(MessageController::ParrotPhrazeCount));
    EXPECT_TRUE(messages_->availableParrotNumbers.empty());

    // With the list empty, the next opening refills it and takes one number out, which leaves one
    // less than the full count. The phrase must be one already heard.
    messages_->OpenMessageParrot();
    FrameStepper::Step(2);
    EXPECT_EQ(messages_->availableParrotNumbers.size(),
              static_cast<std::size_t>(MessageController::ParrotPhrazeCount - 1));
    EXPECT_TRUE(said.count(ParrotSaid()));
}

TEST_F(MessageControllerTest, AParrotPhraseWithNoTextShowsNoBubble) {
    // Replaces the fixture's texts with none until the end of this test. Being a local, it is
    // undone before the fixture's own set.
    ScopedTexts none{std::vector<std::string>{}};
    messages_->OpenMessageParrot();
    FrameStepper::Step(5);
    EXPECT_FALSE(messages_->isActiveParrot());
}

TEST_F(MessageControllerTest, TheParrotSpeaksOnlyWhileOwnedAndWaitsForThePopUp) {
    messages_->ParrotCooldown = 5;
    // Thirty seconds is six cooldowns, ample time for a phrase if ownership were ignored.
    FrameStepper::Step(300, 0.1);
    EXPECT_FALSE(messages_->isActiveParrot()) << "no parrot, no phrases";

    ownsParrot_ = true;
    // Noticed within a second, then one cooldown.
    FrameStepper::Step(45, 0.1);
    EXPECT_FALSE(messages_->isActiveParrot());
    ASSERT_TRUE(FrameStepper::StepUntil([this] { return messages_->isActiveParrot(); }, 20, 0.1));

    messages_->CloseMessageParrot();
    messages_->ShowMessage("Hello there", false);
    // Ten seconds is two full cooldowns, so the silence comes from the open message and not from
    // the waiting time. Once the message is closed, the parrot speaks again.
    FrameStepper::Step(100, 0.1);
    EXPECT_FALSE(messages_->isActiveParrot()) << "the parrot keeps quiet over a message";

    messages_->CloseMessage();
    EXPECT_TRUE(FrameStepper::StepUntil([this] { return messages_->isActiveParrot(); }, 20, 0.1));
}

struct CommentCase {
    Stat stat;
    float value;
    std::string stem;
};

// Kept beside CommentCase so that GoogleTest finds it by the type and prints a case as "Health75
// at 50.5".
void PrintTo(const CommentCase& c, std::ostream* out) { *out << c.stem << " at " << c.value; }

// A life with only its player: the comment keys read the stats from it.
class MessageKeyTest : public testsupport::EngineTest,
                       public testing::WithParamInterface<CommentCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::Prefs::Use(&store_);
        // The store and the life's index are in place before the Player is added, so whatever it
        // reads or saves goes to this store under life 0.
        SaveManager::CurrentSaveIndex(0);
        platform::Random::Seed(11);
        LoadEmptyScene("Game").CreateRoot("Player")->AddComponent<Player>();
        // No key has a text here, since these tests look at the keys themselves and not at what
        // they say.
        texts_.emplace(std::vector<std::string>{});
    }
    void TearDown() override {
        // The engine goes first, while the store and the life's index are still set; the fixture
        // takes them away after that.
        EngineTest::TearDown();
        SaveManager::CurrentSaveIndex(-1);
        platform::Prefs::Use(nullptr);
    }

    // The keys drawn in many tries.
    static std::set<std::string> Draw(Stat stat, bool all) {
        std::set<std::string> keys;
        // With seven keys drawn evenly, 300 tries miss a given one with a chance of about 1 in 10
        // to the 20th. The fixed seed also makes the outcome the same on each run.
        for (int i = 0; i < 300; ++i) keys.insert(MessageController::GetKeyMessage(stat, all));
        return keys;
    }

    platform::MemoryPrefStore store_;
    std::optional<ScopedTexts> texts_;
};

// Without all, the draw is limited to the two comments _01 and _02; with it, _11 to _15 join them.
// Comparing whole sets catches a key from another level as well as one that never comes up.
TEST_P(MessageKeyTest, DrawsTheShortCommentsOrAllCommentsOfTheStatsLevel) {
    const CommentCase& c = GetParam();
    if (c.stat == Stat::Health) Player::Health(c.value);
    if (c.stat == Stat::Mood) Player::Mood(c.value);
    const std::string& s = c.stem;
    EXPECT_EQ(Draw(c.stat, false), (std::set<std::string>{s + "_01", s + "_02"}));
    EXPECT_EQ(Draw(c.stat, true), (std::set<std::string>{s + "_01", s + "_02", s + "_11", s + "_12",
                                                         s + "_13", s + "_14", s + "_15"}));
}

// A level reaches up to and including its number: 75 belongs to Health75, while 75.5 already
// belongs to Health100. At the bottom, 3 still falls under Health25.
INSTANTIATE_TEST_SUITE_P(Levels, MessageKeyTest,
                         testing::Values(CommentCase{Stat::Health, 100, "Health100"},
                                         CommentCase{Stat::Health, 75.5f, "Health100"},
                                         CommentCase{Stat::Health, 75, "Health75"},
                                         CommentCase{Stat::Health, 50.5f, "Health75"},
                                         CommentCase{Stat::Health, 50, "Health50"},
                                         CommentCase{Stat::Health, 25, "Health25"},
                                         CommentCase{Stat::Health, 3, "Health25"},
                                         CommentCase{Stat::Mood, 80, "Mood100"},
                                         CommentCase{Stat::Mood, 30, "Mood50"}));
