// The saves on disk: what survives a reopen, a killed process, a damaged
// file and a write that fails for a while.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/log/DebugLog.h"
#include "platform/prefs/SqlitePrefStore.h"

namespace {

namespace fs = std::filesystem;
using platform::DebugLog;
using platform::LogLevel;
using platform::PrefValue;
using platform::SqlitePrefStore;

// Each test works in its own temporary folder with a cleared log. A store holds its folder until
// it is destroyed, so the tests end a block or call reset() before opening the same folder again.
class SqlitePrefStoreTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/coinspire-store-XXXXXX";
        dir_ = mkdtemp(pattern);
        DebugLog::SetEcho(false);
        DebugLog::Clear();
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
        DebugLog::SetEcho(true);
    }

    // Also expects the folder to be free, so a store left open by mistake is reported here and not
    // as a puzzling failure further on.
    std::unique_ptr<SqlitePrefStore> OpenStore() {
        auto opened = SqlitePrefStore::Open(dir_);
        EXPECT_TRUE(opened.store) << opened.message;
        EXPECT_FALSE(opened.locked);
        return std::move(opened.store);
    }

    static int ErrorLines() {
        int n = 0;
        for (const auto& line : DebugLog::Lines()) n += line.level == LogLevel::Error ? 1 : 0;
        return n;
    }

    // A log that does not exist counts as 0 bytes; the error code keeps file_size from throwing.
    std::uintmax_t WalBytes() const {
        std::error_code ec;
        const auto size = fs::file_size(dir_ / (std::string(SqlitePrefStore::FileName) + "-wal"), ec);
        return ec ? 0 : size;
    }

    // SQLite answers with the single row "ok" or with rows that describe the problems. The
    // callback joins them, so a failed comparison prints them all. An empty result means the check
    // did not run.
    std::string IntegrityCheck() const {
        sqlite3* db = nullptr;
        std::string result;
        if (sqlite3_open((dir_ / SqlitePrefStore::FileName).c_str(), &db) == SQLITE_OK) {
            sqlite3_exec(
                db, "PRAGMA integrity_check",
                [](void* out, int, char** values, char**) {
                    *static_cast<std::string*>(out) += values[0] ? values[0] : "";
                    // Any other value would make SQLite abort the query.
                    return 0;
                },
                &result, nullptr);
        }
        sqlite3_close(db);
        return result;
    }

    fs::path dir_;
};

struct StoredCase {
    std::string key;
    PrefValue value;
};

TEST_F(SqlitePrefStoreTest, EveryKindReadsBackExactlyAfterReopening) {
    // Values and keys at the edges: the least int, written as a subtraction because 2147483648
    // does not fit an int; floats with no exact binary form; non-ASCII text with both kinds of
    // quotes; an empty string; a key that would be harmful if pasted into SQL; and a key whose
    // trailing space must survive.
    const std::vector<StoredCase> cases = {
        {"Saves", 3},
        {"Negative", -2147483647 - 1},
        {"Health", 0.1f},
        {"Mood", 99.99f},
        {"Name", std::string("Вася \"the coin\" O'Neil")},
        {"Empty", std::string()},
        {"Robert'); DROP TABLE prefs; --", std::string("still a key")},
        {"Save index 0 Death type ", 2},
    };
    {
        auto store = OpenStore();
        for (const auto& c : cases) store->Set(c.key, c.value);
        store->Commit();
        EXPECT_EQ(store->Pending(), 0u);
    }
    // The first store was destroyed with its block, so these values can only come from the file.
    auto store = OpenStore();
    for (const auto& c : cases) {
        const PrefValue* read = store->Find(c.key);
        ASSERT_NE(read, nullptr) << c.key;
        EXPECT_EQ(*read, c.value) << c.key;
    }
}

TEST_F(SqlitePrefStoreTest, DeletionsReachTheDiskAndDeleteAllClearsWhatCameBefore) {
    {
        auto store = OpenStore();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetInt("c", 3);
        store->Commit();
        // "b" is already committed at this point, so its deletion has to reach the file as a
        // change of its own.
        store->DeleteKey("b");
        store->Commit();
    }
    {
        auto store = OpenStore();
        EXPECT_TRUE(store->HasKey("a"));
        EXPECT_FALSE(store->HasKey("b"));
        // The clearing and the new key go into one commit. Their order matters: were the clearing
        // applied last, "after" would be lost too.
        store->DeleteAll();
        store->SetString("after", "kept");
        store->Commit();
    }
    auto store = OpenStore();
    std::vector<std::string> keys;
    store->ForEach([&](const std::string& key, const PrefValue&) { keys.push_back(key); });
    EXPECT_EQ(keys, std::vector<std::string>{"after"});
}

TEST_F(SqlitePrefStoreTest, ANumberStoredAsTextIsNotReadAsANumber) {
    auto store = OpenStore();
    store->SetString("Money", "5");
    store->SetFloat("Ratio", 2.5f);
    EXPECT_EQ(store->GetInt("Money", -1), -1);
    // The default comes back, not 2: a float is not truncated into an int, just as the text "5"
    // above is not parsed.
    EXPECT_EQ(store->GetInt("Ratio", -1), -1);
    EXPECT_EQ(store->GetString("Ratio", "none"), "none");
}

TEST_F(SqlitePrefStoreTest, OnlyOneStoreOpensADataFolder) {
    auto first = OpenStore();
    auto second = SqlitePrefStore::Open(dir_);
    EXPECT_TRUE(second.locked);
    EXPECT_FALSE(second.store);
    EXPECT_NE(second.message.find("already running"), std::string::npos);
    // Destroying the first store frees the folder, so the next open succeeds in the same process.
    first.reset();
    EXPECT_TRUE(SqlitePrefStore::Open(dir_).store);
}

TEST_F(SqlitePrefStoreTest, AFileThatIsNotADatabaseIsSetAsideWithItsBytes) {
    std::ofstream(dir_ / SqlitePrefStore::FileName) << "not a database at all, just words";
    auto opened = SqlitePrefStore::Open(dir_);
    ASSERT_TRUE(opened.store);
    EXPECT_NE(opened.message.find("set aside"), std::string::npos) << opened.message;

    std::vector<fs::path> aside;
    for (const auto& entry : fs::directory_iterator(dir_)) {
        // The exact name is not fixed here, only that it contains this marker; exactly one such
        // file may appear.
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
            aside.push_back(entry.path());
        }
    }
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream kept(aside[0]);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(kept)), {}),
              "not a database at all, just words");

    // The store that took the damaged file's place must itself save and reopen.
    opened.store->SetInt("Saves", 1);
    opened.store->Commit();
    opened.store.reset();
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("Saves", 0), 1);
}

// Another connection holding the write lock makes every commit fail until
// it lets go: the changes wait in memory and the log says so once.
TEST_F(SqlitePrefStoreTest, AFailedCommitKeepsTheChangesAndRetries) {
    auto store = OpenStore();
    store->SetInt("Saves", 1);
    store->Commit();

    sqlite3* blocker = nullptr;
    ASSERT_EQ(sqlite3_open((dir_ / SqlitePrefStore::FileName).c_str(), &blocker), SQLITE_OK);
    // Takes the write lock at once, where a plain BEGIN would wait for the first write. Reading
    // stays possible, but the store's commits are refused.
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store->SetInt("Saves", 2);
    // Spans several retry intervals, so the single error line expected below also covers the
    // repeated attempts.
    for (int i = 0; i < 3 * SqlitePrefStore::RetryEveryCommits; ++i) store->Commit();
    // One key was changed, so one change is waiting, however many commits have failed. Reads
    // already return the new value from memory.
    EXPECT_EQ(store->Pending(), 1u);
    EXPECT_EQ(store->GetInt("Saves", 0), 2);
    EXPECT_EQ(ErrorLines(), 1);

    sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(blocker);
    // Not every Commit has to be an attempt after a failure, so up to one full interval is allowed
    // before the change must be on disk.
    for (int i = 0; i < SqlitePrefStore::RetryEveryCommits && store->Pending() > 0; ++i) {
        store->Commit();
    }
    EXPECT_EQ(store->Pending(), 0u);
    store.reset();
    EXPECT_EQ(OpenStore()->GetInt("Saves", 0), 2);
}

// A child commits a counter frame after frame and tells the parent each
// commit; killed without warning, every told commit must be on disk and the
// file whole. With big frames the checkpointer works all the time, so the
// kill lands amid its checkpoints.
struct KillCase {
    const char* what;
    int framesBeforeKill;
    std::size_t padding;
};

TEST_F(SqlitePrefStoreTest, AKilledProcessLosesNoFinishedCommit) {
    const KillCase cases[] = {
        {"small frames", 200, 0},
        {"frames that keep the checkpointer busy", 1500, 6000},
    };
    for (const KillCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case counts its frames from 1. A "Frame" left by the previous case could satisfy
        // the check against the last told number.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            auto opened = SqlitePrefStore::Open(dir_);
            if (!opened.store) _exit(3);
            // Has no end of its own: the child stops when it is killed or when a pipe write fails.
            for (int frame = 1;; ++frame) {
                opened.store->SetInt("Frame", frame);
                opened.store->SetString("Money", std::to_string(frame * 10));
                // The text rotates through seven keys, so pages are rewritten in turn. Frame 15
                // fills "Story 1" with the letter 'p'.
                opened.store->SetString("Story " + std::to_string(frame % 7),
                                        std::string(c.padding, static_cast<char>('a' + frame % 26)));
                opened.store->Commit();
                // Sent only after Commit returns, so each number the parent reads stands for a
                // finished commit.
                if (write(pipeFds[1], &frame, sizeof frame) != sizeof frame) _exit(4);
            }
        }
        // With its own write end closed, the parent's read ends if the child dies early, instead
        // of waiting forever.
        close(pipeFds[1]);
        int told = 0;
        for (int frame = 0;
             told < c.framesBeforeKill && read(pipeFds[0], &frame, sizeof frame) == sizeof frame;) {
            told = frame;
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(pipeFds[0]);
        // Tells a real kill from a child that left by itself with code 3 or 4.
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_GE(told, c.framesBeforeKill);

        EXPECT_EQ(IntegrityCheck(), "ok");
        auto store = OpenStore();
        const int frame = store->GetInt("Frame", 0);
        // May be larger than the told number, because the child goes on committing while the
        // parent reads and sends the signal.
        EXPECT_GE(frame, told);
        // The keys of one frame must land together: if "Frame" is 203, "Money" must be "2030". A
        // mismatch would mean that half a commit was kept.
        EXPECT_EQ(store->GetString("Money", ""), std::to_string(frame * 10));
        EXPECT_EQ(store->GetString("Story " + std::to_string(frame % 7), "").size(), c.padding);
    }
}

// Frames with no pause between them leave the checkpointer no quiet moment;
// the log must still stay small, and every value must read back.
TEST_F(SqlitePrefStoreTest, TheLogStaysSmallThroughFramesWithNoPause) {
    constexpr int Frames = 4000;
    {
        auto store = OpenStore();
        for (int frame = 1; frame <= Frames; ++frame) {
            // Adding the frame number changes all twenty values every time, so no commit is empty.
            for (int k = 0; k < 20; ++k) store->SetInt("Key " + std::to_string(k), frame + k);
            store->Commit();
            ASSERT_EQ(store->Pending(), 0u) << frame;
        }
        // About 1 MB on a quiet machine; a loaded one gives up some catch-ups.
        EXPECT_LT(WalBytes(), 16u << 20) << "without checkpoints the log passes 40 MB here";
    }
    auto store = OpenStore();
    // The last frame is 4000, so "Key 0" must hold 4000 and "Key 19" must hold 4019.
    for (int k = 0; k < 20; ++k) EXPECT_EQ(store->GetInt("Key " + std::to_string(k), 0), Frames + k);
    EXPECT_EQ(ErrorLines(), 0);
}

// Another connection in the middle of a read pins the log: checkpoints
// cannot finish, yet every commit goes through at once, and the log
// shrinks again once the reader lets go.
TEST_F(SqlitePrefStoreTest, AReaderPinningTheLogNeitherStallsNorFailsACommit) {
    auto store = OpenStore();
    store->SetInt("Frame", 0);
    store->Commit();
    sqlite3* reader = nullptr;
    ASSERT_EQ(sqlite3_open((dir_ / SqlitePrefStore::FileName).c_str(), &reader), SQLITE_OK);
    // BEGIN alone takes no snapshot; the SELECT does, and the open transaction then holds it. From
    // there on the log cannot be restarted until COMMIT.
    ASSERT_EQ(sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM prefs;", nullptr, nullptr, nullptr),
              SQLITE_OK);
    for (int frame = 1; frame <= 1500; ++frame) {
        store->SetInt("Frame", frame);
        // 1500 frames of 3000 bytes push at least 4.5 MB of text through the log while it is
        // pinned.
        store->SetString("Story", std::string(3000, static_cast<char>('a' + frame % 26)));
        store->Commit();
        ASSERT_EQ(store->Pending(), 0u) << frame;
    }
    // Kept only for the failure message, to show how large the log was when the reader let go.
    const auto pinned = WalBytes();
    sqlite3_exec(reader, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(reader);
    bool shrunk = false;
    // Shrinking is not expected from one particular commit. The loop stops at the first one that
    // leaves the log within its limit, and the bound keeps a failing test from running forever.
    for (int frame = 1; !shrunk && frame <= 20 * SqlitePrefStore::CatchUpEveryPages; ++frame) {
        store->SetInt("Frame", frame);
        store->Commit();
        shrunk = WalBytes() <= static_cast<std::uintmax_t>(SqlitePrefStore::JournalSizeLimit);
    }
    EXPECT_TRUE(shrunk) << "the log stayed at " << WalBytes() << " bytes from " << pinned;
    EXPECT_EQ(ErrorLines(), 0);
}

}  // namespace
