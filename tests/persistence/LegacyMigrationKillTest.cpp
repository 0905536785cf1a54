// A process killed while it converts an old store leaves the store either
// as it was or wholly converted.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "persistence/LegacyFixture.h"
#include "persistence/SaveManager.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SqlitePrefStore.h"

namespace {

namespace fs = std::filesystem;
using platform::DeviceClock;
using platform::MemoryPrefStore;
using platform::Prefs;
using platform::PrefStore;
using platform::SqlitePrefStore;
using Snapshot = std::map<std::string, platform::PrefValue>;
using Clock = std::chrono::steady_clock;

// The fixture's slots, again and again: a store far larger than any player's.
// The kills step through the conversion by its own length, so a sanitizer
// build, some ten times slower, converts fewer copies for as many kills.
#if defined(__SANITIZE_ADDRESS__)
constexpr int Copies = 8;
#else
constexpr int Copies = 40;
#endif

void LoadLargeOldStore(PrefStore& store) {
    MemoryPrefStore one;
    legacytest::LoadOldStore(one);
    const int slots = std::stoi(one.GetString("Saves count", "0"));
    for (int copy = 0; copy < Copies; ++copy) {
        for (int i = 0; i < slots; ++i) {
            const int at = copy * slots + i;
            for (const char* prefix : {"Save ", "ThisSaveWasWin ", "DailySave "}) {
                if (const auto value = one.Get(prefix + std::to_string(i))) {
                    store.Set(prefix + std::to_string(at), *value);
                }
            }
        }
    }
    store.SetString("Saves count", std::to_string(Copies * slots));
}

Snapshot Converted(const Snapshot& old) {
    MemoryPrefStore store;
    for (const auto& [key, value] : old) store.Set(key, value);
    Prefs::Use(&store);
    SaveManager::CheckSaveVersion();
    Prefs::Use(nullptr);
    return legacytest::Snapshot(store);
}

class LegacyMigrationKillTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/coinspire-legacy-XXXXXX";
        dir_ = mkdtemp(pattern);
        platform::DebugLog::SetEcho(false);
        DeviceClock::SetManual(legacytest::ConversionTime());
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
        platform::DebugLog::SetEcho(true);
        DeviceClock::UseSystem();
    }

    // Written once, then copied back for every round.
    Snapshot WriteOldStore() {
        Snapshot old;
        {
            auto opened = SqlitePrefStore::Open(dir_);
            EXPECT_TRUE(opened.store) << opened.message;
            LoadLargeOldStore(*opened.store);
            old = legacytest::Snapshot(*opened.store);
        }
        fs::copy_file(File(), Template());
        return old;
    }

    void RestoreOldStore() {
        for (const char* companion : {"-wal", "-shm"}) fs::remove(File().string() + companion);
        fs::copy_file(Template(), File(), fs::copy_options::overwrite_existing);
    }

    fs::path File() const { return dir_ / SqlitePrefStore::FileName; }
    fs::path Template() const { return dir_ / "old-store.template"; }

    Snapshot ReadStore() {
        auto opened = SqlitePrefStore::Open(dir_);
        EXPECT_TRUE(opened.store) << opened.message;
        EXPECT_TRUE(opened.message.empty()) << opened.message;
        return opened.store ? legacytest::Snapshot(*opened.store) : Snapshot{};
    }

    // Runs the conversion in a child, killed delay after it began (never,
    // for a negative delay); returns how long the child took when it ended.
    Clock::duration ConvertInChild(Clock::duration delay) {
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(ready[0]);
            auto opened = SqlitePrefStore::Open(dir_);
            if (!opened.store) _exit(3);
            Prefs::Use(opened.store.get());
            const char go = 1;
            if (write(ready[1], &go, 1) != 1) _exit(4);
            SaveManager::CheckSaveVersion();
            _exit(0);  // the batch committed: nothing else is flushed
        }
        close(ready[1]);
        char go = 0;
        EXPECT_EQ(read(ready[0], &go, 1), 1);
        close(ready[0]);
        const Clock::time_point start = Clock::now();
        if (delay >= Clock::duration::zero()) {
            std::this_thread::sleep_for(delay);
            kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (delay < Clock::duration::zero()) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        return Clock::now() - start;
    }

    fs::path dir_;
};

TEST_F(LegacyMigrationKillTest, AKillLeavesTheOldStoreOrTheWholeConversion) {
    const Snapshot old = WriteOldStore();
    const Snapshot converted = Converted(old);
    ASSERT_NE(old, converted);
    Clock::duration whole = Clock::duration::max();
    for (int run = 0; run < 2; ++run) {
        RestoreOldStore();
        whole = std::min(whole, ConvertInChild(Clock::duration(-1)));
        ASSERT_EQ(ReadStore(), converted);
    }

    // How long each step takes varies with the machine's load: the kills
    // sweep on from the start, a step at a time, until the conversion has
    // been found whole a few times running.
    constexpr int Steps = 40;
    constexpr int MostRounds = 3 * Steps;
    constexpr int WholeRunsToEnd = 4;
    int unconverted = 0;
    int wholeRuns = 0;
    int rounds = 0;
    for (; rounds < MostRounds && wholeRuns < WholeRunsToEnd; ++rounds) {
        const Clock::duration delay = whole * rounds / Steps;
        SCOPED_TRACE("killed after " + std::to_string(rounds) + " steps");
        RestoreOldStore();
        ConvertInChild(delay);
        const Snapshot after = ReadStore();
        if (after == old) {
            ++unconverted;
            wholeRuns = 0;
            continue;
        }
        ++wholeRuns;
        ASSERT_EQ(after.size(), converted.size());
        ASSERT_TRUE(after == converted);
    }
    EXPECT_GT(unconverted, 0);
    EXPECT_EQ(wholeRuns, WholeRunsToEnd);
}

}  // namespace
