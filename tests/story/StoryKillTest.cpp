// A whole game process killed while a life is played: its history and the
// life it tells of were written in the same commits, so the newest record
// agrees with the life as the store keeps it, whatever frame the kill cut.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "core/F.h"
#include "persistence/SaveManager.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "story/StoryStore.h"
#include "support/GameProcess.h"

namespace {

namespace fs = std::filesystem;

// A sanitizer build starts the game in seconds and runs it some ten times
// slower: the kills wait as much longer to cut the same moments of the life.
#if defined(__SANITIZE_ADDRESS__)
constexpr int StartupMs = 6000;
constexpr int Slowdown = 10;
#else
constexpr int StartupMs = 0;
constexpr int Slowdown = 1;
#endif

class StoryKillTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/coinspire-story-XXXXXX";
        root_ = mkdtemp(pattern);
    }
    void TearDown() override {
        platform::Prefs::Use(nullptr);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    fs::path root_;
};

TEST_F(StoryKillTest, AKillLosesAtMostTheFrameInFlight) {
    // Kills at several moments of the life: early, in its middle years.
    for (const int afterMs : {400, 900, 1500}) {
        SCOPED_TRACE(afterMs);
        const fs::path dataDir = root_ / std::to_string(afterMs);
        {
            testsupport::GameProcess game(dataDir);
            // An in-game day a frame, and frames without end.
            game.Send("pref int Saves 1\nopen Game 0\ndt 2\nframes 1000000\n");
            std::this_thread::sleep_for(std::chrono::milliseconds(StartupMs + afterMs * Slowdown));
            ASSERT_TRUE(game.Kill()) << "the game ended before the kill";
        }
        auto opened = platform::SqlitePrefStore::Open(dataDir);
        ASSERT_TRUE(opened.store) << opened.message;
        platform::Prefs::Use(opened.store.get());
        ASSERT_TRUE(StoryStore::Has(0));
        const LifeStory story = StoryStore::Load(0);
        ASSERT_FALSE(story.Months().empty()) << "a stored history that does not read";
        const LifeStory::Month& last = story.Months().back();
        EXPECT_EQ(last.month, F::GetMonths(SaveManager::LoadPlayerDateBirth(0), SaveManager::LoadPlayerDateCurrent(0)));
        EXPECT_EQ(last.money, SaveManager::LoadPlayerMoney(0));
        EXPECT_EQ(last.health, static_cast<int>(std::floor(SaveManager::LoadPlayerHealth(0))));
        EXPECT_EQ(last.mood, static_cast<int>(std::floor(SaveManager::LoadPlayerMood(0))));
        EXPECT_TRUE(story.FromStart());
        platform::Prefs::Use(nullptr);
    }
}

}  // namespace
