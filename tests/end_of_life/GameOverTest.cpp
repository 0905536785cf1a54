/*
 * Drives the warning, bankruptcy and death calls of GameOver against a panel and a clock built in
 * an otherwise empty scene, with the saves held in memory. The calls are static, so each test
 * makes one and then reads its effect back through gameOver_, clock_ and SaveManager. Warnings and
 * bankruptcy put up a card that its Ok control hides, and they leave the clock running. A death
 * stops the clock and is written to the save, and later deaths change nothing.
 */
#include "end_of_life/GameOver.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/TimeController.h"
#include "persistence/SaveManager.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Text.h"
#include "scenes/GameOverPanelBuilder.h"
#include "scenes/UiBuilder.h"
#include "shell/LocalizatedText.h"
#include "support/EngineTest.h"
#include "support/Hand.h"
#include "support/ScopedTexts.h"

using testsupport::ScopedTexts;

// The game scene's notices as the scene builds them, a clock, and save 0 in
// a store of its own.
class GameOverTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The store goes in before a save is chosen and the components are built, so what they
        // load or save through Prefs stays in memory.
        platform::Prefs::Use(&store_);
        SaveManager::CurrentSaveIndex(0);
        platform::Scene& scene = LoadEmptyScene("Game");
        // The texts stand ready before the panel is built with its labels. The list holds just the
        // keys these tests read; a test that checks another label needs its key here.
        texts_.emplace(std::vector<std::string>{"Health25", "Mood25", "Warning", "OK",
                                                "BankruptTitle", "BankruptText"});
        clock_ = scene.CreateRoot("Clock")->AddComponent<TimeController>();
        gameOver_ = GameOverPanelBuilder::Build(UiBuilder::Canvas(scene, "Canvas"));
    }
    // The scene is torn down while the store and save 0 are still in place. Prefs must let go of
    // the store here, because store_ dies with the fixture right afterwards.
    void TearDown() override {
        EngineTest::TearDown();
        SaveManager::CurrentSaveIndex(-1);
        platform::Prefs::Use(nullptr);
    }

    // False for a panel that is gone, and also for one that is active itself but sits under an
    // inactive parent.
    bool Shown(const platform::Weak<platform::GameObject>& panel) const {
        return panel && panel->ActiveInHierarchy();
    }
    // The path is relative to the panel and must lead to an object with a Text, as neither lookup
    // is checked.
    static std::string TextIn(platform::GameObject& panel, const std::string& path) {
        return panel.Find(path)->GetComponent<platform::Text>()->text;
    }
    // The warning and the bankruptcy card both have a Card/Ok, so the target is spelled out from
    // the panel's own path.
    static void TapOk(const platform::GameObject& panel) {
        testsupport::Hand::Tap("#" + panel.Path() + "/Card/Ok");
    }
    LocalizatedText& WarningLabel() const { return *gameOver_->WarningLocalText.Get(); }

    platform::MemoryPrefStore store_;
    std::optional<ScopedTexts> texts_;
    TimeController* clock_ = nullptr;
    GameOver* gameOver_ = nullptr;
};

TEST_F(GameOverTest, TheNoticesStartHidden) {
    EXPECT_FALSE(Shown(gameOver_->WarningGO));
    EXPECT_FALSE(Shown(gameOver_->BankruptGO));
}

struct WarningCase {
    Stat stat;
    std::string key;
};

// GoogleTest finds this by its name and prints the key in failure messages, instead of the raw
// bytes of the struct.
void PrintTo(const WarningCase& c, std::ostream* out) { *out << c.key; }

class GameOverWarningTest : public GameOverTest, public testing::WithParamInterface<WarningCase> {};

TEST_P(GameOverWarningTest, ShowsTheWarningOfTheStatInItsLanguageAndKeepsTheClockRunning) {
    GameOver::ShowWarning(GetParam().stat);
    ASSERT_TRUE(Shown(gameOver_->WarningGO));
    // The key shows that the right text was chosen; the next check shows that the label was
    // redrawn with it.
    EXPECT_EQ(WarningLabel().key, GetParam().key);
    EXPECT_EQ(WarningLabel().Label()->text, ScopedTexts::TextOf(GetParam().key));
    EXPECT_EQ(TextIn(*gameOver_->WarningGO, "Card/Title"), ScopedTexts::TextOf("Warning"));
    EXPECT_EQ(TextIn(*gameOver_->WarningGO, "Card/Ok/Label"), ScopedTexts::TextOf("OK"));
    EXPECT_FALSE(clock_->IsStoped());
}

// Money is left out because it has no warning text of its own; its behaviour is tested separately
// below.
INSTANTIATE_TEST_SUITE_P(Stats, GameOverWarningTest,
                         testing::Values(WarningCase{Stat::Health, "Health25"},
                                         WarningCase{Stat::Mood, "Mood25"}));

TEST_F(GameOverTest, AWarningForMoneyKeepsTheLastTextAndStillShows) {
    GameOver::ShowWarning(Stat::Mood);
    // Hiding the first warning matters: otherwise the card would still be up from Mood, and the
    // check after the Money call would prove nothing.
    TapOk(*gameOver_->WarningGO);
    GameOver::ShowWarning(Stat::Money);
    EXPECT_TRUE(Shown(gameOver_->WarningGO));
    EXPECT_EQ(WarningLabel().key, "Mood25");
}

TEST_F(GameOverTest, TheWarningsOkButtonHidesIt) {
    GameOver::ShowWarning(Stat::Health);
    TapOk(*gameOver_->WarningGO);
    EXPECT_FALSE(Shown(gameOver_->WarningGO));
}

TEST_F(GameOverTest, BankruptcyShowsItsCardUntilOk) {
    GameOver::OnBankrupt();
    ASSERT_TRUE(Shown(gameOver_->BankruptGO));
    EXPECT_EQ(TextIn(*gameOver_->BankruptGO, "Card/Title"), ScopedTexts::TextOf("BankruptTitle"));
    EXPECT_EQ(TextIn(*gameOver_->BankruptGO, "Card/Text"), ScopedTexts::TextOf("BankruptText"));
    EXPECT_FALSE(clock_->IsStoped()) << "bankruptcy does not end the life";

    TapOk(*gameOver_->BankruptGO);
    EXPECT_FALSE(Shown(gameOver_->BankruptGO));
}

TEST_F(GameOverTest, DieStopsTheClockAndRecordsHowTheLifeEnded) {
    // A fixed seed keeps the run repeatable, while the checks below accept any subtype from 1 to
    // 3.
    platform::Random::Seed(3);
    EXPECT_EQ(GameOver::LastDeath(), DeathType::NotDead);
    GameOver::Die(DeathType::Mood);
    EXPECT_TRUE(clock_->IsGameOver());
    EXPECT_TRUE(clock_->IsStoped());
    EXPECT_EQ(GameOver::LastDeath(), DeathType::Mood);
    EXPECT_EQ(SaveManager::LoadDeathType(), DeathType::Mood);
    const int subtype = SaveManager::LoadDeathSubtype();
    EXPECT_GE(subtype, 1);
    EXPECT_LE(subtype, 3);
}

TEST_F(GameOverTest, ASecondDeathIsIgnored) {
    GameOver::Die(DeathType::Health);
    const int subtype = SaveManager::LoadDeathSubtype();
    // The later calls pass another type, so one that got through would turn Health into Age. The
    // subtype is compared with the one read after the first death, since no seed fixes it here.
    for (int i = 0; i < 10; ++i) GameOver::Die(DeathType::Age);
    EXPECT_EQ(GameOver::LastDeath(), DeathType::Health);
    EXPECT_EQ(SaveManager::LoadDeathType(), DeathType::Health);
    EXPECT_EQ(SaveManager::LoadDeathSubtype(), subtype);
}
