// The saves under faults a player's device brings: a file the game may not
// read, a folder it may not write, a damaged page, a file that is not ours,
// a full disk.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "platform/log/DebugLog.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "support/FullDiskVfs.h"

namespace {

namespace fs = std::filesystem;
using platform::DebugLog;
using platform::LogLevel;
using platform::SqlitePrefStore;
using platform::StoreNotice;

// Serves as both the user and the group id of the forked children. Root passes file-mode checks,
// so a permission test run as root would prove nothing without this switch.
constexpr uid_t Nobody = 65534;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Gives each test a temporary folder that unprivileged children can use, and a cleared log. Tests
// with several cases call TearDown and SetUp by hand between them, so the pair has to work
// repeatedly within one test and leave nothing of the previous case behind.
class SqlitePrefStoreFaultTest : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/coinspire-faults-XXXXXX";
        dir_ = mkdtemp(pattern);
        // The unprivileged child must be able to reach it.
        fs::permissions(dir_, fs::perms::all);
        DebugLog::SetEcho(false);
        // The log is shared by the whole process; lines left by an earlier test would otherwise be
        // counted by ErrorLines.
        DebugLog::Clear();
    }
    void TearDown() override {
        std::error_code ec;
        // Tests leave the folder or its files with their modes stripped. The folder is opened up
        // first, then its entries, so that remove_all can list and delete them. The error code
        // keeps a failed step from throwing out of the teardown.
        fs::permissions(dir_, fs::perms::all, ec);
        for (const auto& entry : fs::directory_iterator(dir_, ec)) fs::permissions(entry.path(), fs::perms::all, ec);
        fs::remove_all(dir_, ec);
        DebugLog::SetEcho(true);
    }

    fs::path Db() const { return dir_ / SqlitePrefStore::FileName; }

    std::unique_ptr<SqlitePrefStore> OpenStore() {
        auto opened = SqlitePrefStore::Open(dir_);
        EXPECT_TRUE(opened.store) << opened.message;
        return std::move(opened.store);
    }

    // Runs `body` in a child that has dropped to "nobody", so file modes
    // apply; what it returns comes back as text.
    static std::string AsNobody(const std::function<std::string()>& body) {
        int fds[2];
        if (pipe(fds) != 0) return "no pipe";
        const pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            // The group goes first: once the user id is no longer root, the process may not change
            // its group. The body runs only when both calls succeed; otherwise the text sent back
            // fails the caller's comparison.
            std::string said = setgid(Nobody) == 0 && setuid(Nobody) == 0 ? body() : "cannot drop to nobody";
            const ssize_t ignored = write(fds[1], said.data(), said.size());
            (void)ignored;
            // Leaves without returning into the test runner, of which the child holds a full copy,
            // and without running its exit handlers.
            _exit(0);
        }
        // The parent's own copy of the write end has to go, or the read loop below would never see
        // the end of the stream and would hang.
        close(fds[1]);
        std::string said;
        char buffer[256];
        // Reads until the child's exit closes the pipe. Waiting for the child before reading could
        // block both sides if its text filled the pipe.
        for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(n));
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        return said;
    }

    // Builds a file through a plain SQLite connection, with no store involved, so a test can put
    // content there that the store would not write itself.
    void Raw(const fs::path& file, const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }

    // The value of one key as another connection reads it from disk now.
    std::string OnDisk(const std::string& key) {
        sqlite3* db = nullptr;
        // Stays in place when the file cannot be opened or the key has no row, so either case
        // shows up as a mismatch rather than a crash.
        std::string value = "(none)";
        if (sqlite3_open_v2(Db().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* stmt = nullptr;
            sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr);
            sqlite3_bind_text(stmt, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(stmt) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
            sqlite3_finalize(stmt);
        }
        // Runs after a failed open too, because SQLite usually hands back a handle even then and
        // it has to be released.
        sqlite3_close(db);
        return value;
    }

    static std::vector<std::string> ErrorLines() {
        std::vector<std::string> lines;
        for (const auto& line : DebugLog::Lines()) {
            if (line.level == LogLevel::Error) lines.push_back(line.text);
        }
        return lines;
    }

    fs::path dir_;
};

TEST_F(SqlitePrefStoreFaultTest, AStoreThatCouldNotBeReadIsNeverWrittenLater) {
    {
        // The old save: a name that the child will try to replace, and an experience value that it
        // will not touch. Leaving the block closes the store before the modes are changed.
        auto store = OpenStore();
        store->SetString("Save index 0 PlayerName", "Old");
        store->SetInt("Save index 0 Experience Job", 7);
        store->SetInt("Saves", 1);
    }
    fs::permissions(Db(), fs::perms::none);
    // One byte travels each way. "ready" tells the parent that the child has made its first commit
    // against the unreadable file, and "go" tells the child that the file is accessible again.
    // Without this handshake the later commits could run before the modes change.
    int go[2];
    int ready[2];
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    if (child == 0) {
        // Each step that can go wrong has its own exit code, which the parent's check prints: 3
        // for the switch of user, 4 for a missing store or the wrong notice, 5 for old keys
        // showing through, 6 for the pipes.
        if (setgid(Nobody) != 0 || setuid(Nobody) != 0) _exit(3);
        auto opened = SqlitePrefStore::Open(dir_);
        if (!opened.store || opened.notice.kind != StoreNotice::Kind::NotSaved) _exit(4);
        if (opened.store->HasKey("Saves")) _exit(5);
        // A new life, started while the old one could not be read.
        opened.store->SetString("Save index 0 PlayerName", "New");
        opened.store->SetInt("Saves", 1);
        opened.store->Commit();
        char byte = 1;
        if (write(ready[1], &byte, 1) != 1 || read(go[0], &byte, 1) != 1) _exit(6);
        // Three times the retry interval, so a store that went back to the file after some number
        // of failed commits would have done so by now.
        for (int frame = 0; frame < 3 * SqlitePrefStore::RetryEveryCommits; ++frame) opened.store->Commit();
        // Destroyed by hand because _exit runs no destructors, and closing is one more moment at
        // which the store could write.
        opened.store.reset();
        _exit(0);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    // The file comes back while the game still runs.
    fs::permissions(Db(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_all |
                              fs::perms::others_read | fs::perms::others_write);
    // Sent only after the mode change, so all commits in the child's loop meet a file it could
    // read and write.
    ASSERT_EQ(write(go[1], &byte, 1), 1);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    // Opened only once the child has ended, since a data folder admits one store at a time.
    auto store = OpenStore();
    EXPECT_EQ(store->GetString("Save index 0 PlayerName", ""), "Old");
    // The child never set this key, so its value also shows that the old file was not replaced by
    // the new life as a whole.
    EXPECT_EQ(store->GetInt("Save index 0 Experience Job", 0), 7);
}

// The last commits sit in the log when the folder turns read-only (a kill
// left them there); with or without the lock file they must be read.
TEST_F(SqlitePrefStoreFaultTest, AReadOnlyFolderShowsWhatTheLogHolds) {
    for (const bool lockFileThere : {true, false}) {
        SCOPED_TRACE(lockFileThere ? "with the lock file" : "without the lock file");
        // Each case needs a fresh folder: the previous one left its files and the folder
        // read-only.
        TearDown();
        SetUp();
        {
            auto store = OpenStore();
            store->SetInt("Frame", 1);
            store->SetString("Save index 0 PlayerName", "Ann");
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(Db().c_str(), &db), SQLITE_OK);
        // The last connection to close normally copies the log into the database and deletes it.
        // Switching that off leaves the update in the "-wal" file, as a kill would.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = 2 WHERE key = 'Frame'", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
        // Guards the setup: with an empty log the test would pass without reading anything from
        // it.
        ASSERT_GT(fs::file_size(Db().string() + "-wal"), 0u);
        if (!lockFileThere) fs::remove(dir_ / platform::DataDirLock::FileName);
        for (const auto& entry : fs::directory_iterator(dir_)) {
            fs::permissions(entry.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        }
        // The execute bits stay, since files inside a folder cannot be reached without them. The
        // missing write bit means that no side file can be created there.
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        const std::string seen = AsNobody([this] {
            auto opened = SqlitePrefStore::Open(dir_);
            if (!opened.store) return "no store: " + opened.message;
            return std::to_string(opened.store->GetInt("Frame", 0)) + " " +
                   opened.store->GetString("Save index 0 PlayerName", "?");
        });
        // The 2 was written only through the raw connection and sits in the log; a store that
        // ignored the log could not return it.
        EXPECT_EQ(seen, "2 Ann");
    }
}

// Random bytes over one page of the table: its first, one in the middle,
// its last. All but the entries on that page come back.
TEST_F(SqlitePrefStoreFaultTest, WhatADamagedStoreStillHoldsComesBackKeyByKey) {
    constexpr int Lives = 40;
    constexpr int KeysPerLife = 4;
    // 40 * 4 + 1 = 161 entries, the last one being "Saves".
    constexpr int Total = Lives * KeysPerLife + 1;
    constexpr std::uintmax_t PageSize = 4096;
    for (const int which : {0, 1, 2}) {
        SCOPED_TRACE(which);
        TearDown();
        SetUp();
        {
            auto store = OpenStore();
            for (int life = 0; life < Lives; ++life) {
                for (int k = 0; k < KeysPerLife; ++k) {
                    // A value of 150 bytes with a key of about 20 puts some twenty entries into a
                    // page of 4096 bytes, so the 161 entries spread over several leaves.
                    store->SetString("Save index " + std::to_string(life) + " Entry " + std::to_string(k),
                                     std::string(150, static_cast<char>('a' + k)));
                }
            }
            store->SetInt("Saves", Lives);
        }
        // Page 1 holds the schema and page 2 the table's root; the leaves follow.
        const std::uintmax_t pages = fs::file_size(Db()) / PageSize;
        // Six pages are the least at which the three choices below differ: they give pages 3, 4
        // and 6.
        ASSERT_GE(pages, 6u);
        // SQLite numbers pages from 1. With 10 pages the choices are 3, 6 and 10.
        const std::uintmax_t page = which == 0 ? 3 : which == 1 ? pages / 2 + 1 : pages;
        {
            // Opening for both input and output keeps the existing bytes; output alone would
            // truncate the file.
            std::fstream file(Db(), std::ios::in | std::ios::out | std::ios::binary);
            // Seeded with the page number, so a failing case sees the same noise on the next run
            // if the file has the same layout.
            std::mt19937 random(static_cast<unsigned>(page));
            std::string noise(PageSize, '\0');
            for (char& c : noise) c = static_cast<char>(random());
            // Page 1 starts at offset 0, so page 3 starts at 2 * 4096 = 8192.
            file.seekp(static_cast<std::streamoff>((page - 1) * PageSize));
            file.write(noise.data(), static_cast<std::streamsize>(noise.size()));
        }
        // Taken after the damage and before the store opens, for the comparison with the file set
        // aside.
        const std::string damaged = ReadBytes(Db());

        auto opened = SqlitePrefStore::Open(dir_);
        ASSERT_TRUE(opened.store);
        EXPECT_EQ(opened.notice.kind, StoreNotice::Kind::Recovered) << opened.message;
        EXPECT_NE(opened.message.find("set aside"), std::string::npos) << opened.message;
        int recovered = 0;
        opened.store->ForEach([&recovered](const std::string&, const platform::PrefValue&) { ++recovered; });
        // Fewer than all entries must come back, which proves that the noise hit live data. The
        // lower bound is 161 - 30 = 131.
        EXPECT_LT(recovered, Total);
        EXPECT_GE(recovered, Total - 30) << "a page holds about twenty entries";
        ASSERT_FALSE(opened.notice.aside.empty());
        EXPECT_EQ(ReadBytes(dir_ / opened.notice.aside), damaged) << "the damaged file is kept as it was";
        opened.store.reset();

        auto reopened = SqlitePrefStore::Open(dir_);
        // The second open must find a sound file with the same number of entries: recovery has to
        // be finished on disk and not repeated at each start.
        EXPECT_EQ(reopened.notice.kind, StoreNotice::Kind::None) << reopened.message;
        int kept = 0;
        reopened.store->ForEach([&kept](const std::string&, const platform::PrefValue&) { ++kept; });
        EXPECT_EQ(kept, recovered);
    }
}

struct ForeignCase {
    const char* what;
    const char* sql;  // null: the store's path is a folder
};

TEST_F(SqlitePrefStoreFaultTest, AStoreThatIsNotOursIsSetAsideAndANewOneUsed) {
    const ForeignCase cases[] = {
        {"a table of other columns", "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)"},
        {"a view in the table's place",
         "CREATE TABLE t(a); CREATE VIEW prefs AS SELECT a AS key, 0 AS kind, a AS value FROM t"},
        {"another program's database", "CREATE TABLE users(name); INSERT INTO users VALUES('ann')"},
        {"our table beside others", "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                                    "value) WITHOUT ROWID; CREATE TABLE users(name)"},
        {"our table under another program's mark",
         "PRAGMA application_id = 42; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, "
         "kind INTEGER NOT NULL, value) WITHOUT ROWID"},
        {"a folder", nullptr},
    };
    for (const ForeignCase& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        if (c.sql) {
            Raw(Db(), c.sql);
        } else {
            // A folder cannot be opened as a database at all. The file inside shows whether the
            // folder is moved with its contents.
            fs::create_directory(Db());
            std::ofstream(Db() / "inside.txt") << "kept";
        }
        const std::string before = c.sql ? ReadBytes(Db()) : std::string();

        auto opened = SqlitePrefStore::Open(dir_);
        ASSERT_TRUE(opened.store);
        EXPECT_EQ(opened.notice.kind, StoreNotice::Kind::SetAside) << opened.message;
        EXPECT_NE(opened.message.find(Db().string()), std::string::npos) << opened.message;
        // The notice gives a name relative to the data folder, not a full path.
        const fs::path aside = dir_ / opened.notice.aside;
        if (c.sql) {
            EXPECT_EQ(ReadBytes(aside), before) << "set aside untouched";
        } else {
            EXPECT_EQ(ReadBytes(aside / "inside.txt"), "kept");
        }
        // Setting the old file aside is not enough: the new store must take a commit and still
        // hold it after a reopen.
        opened.store->SetInt("Saves", 1);
        opened.store->Commit();
        EXPECT_FALSE(opened.store->SaveFailing());
        opened.store.reset();

        auto reopened = SqlitePrefStore::Open(dir_);
        EXPECT_EQ(reopened.notice.kind, StoreNotice::Kind::None) << reopened.message;
        EXPECT_EQ(reopened.store->GetInt("Saves", 0), 1);
    }
}

// While the disk is full the player is told and the log names the cause;
// once there is room, the very next frame is on disk.
TEST_F(SqlitePrefStoreFaultTest, AFullDiskIsToldAndTheNextFrameAfterItIsKept) {
    // Declared before the store, so it is in place when the store opens its files and is destroyed
    // only after the store has closed them.
    testsupport::FullDiskVfs vfs;
    auto store = OpenStore();
    store->SetInt("Frame", 0);
    store->Commit();
    // A first commit that succeeds ties the failures below to the full disk and not to the setup.
    ASSERT_FALSE(store->SaveFailing());

    testsupport::FullDiskVfs::SetFull(true);
    for (int frame = 1; frame <= 50; ++frame) {
        store->SetInt("Frame", frame);
        store->SetString("Story", std::string(2000, static_cast<char>('a' + frame % 26)));
        store->Commit();
        ASSERT_TRUE(store->SaveFailing()) << frame;
    }
    // Shows that writes really were turned away, so the failing state did not come from something
    // else.
    EXPECT_GT(testsupport::FullDiskVfs::Refused(), 0);
    const auto errors = ErrorLines();
    // Fifty failed commits leave exactly one error line; repeating it per frame would flood the
    // log.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("disk is full"), std::string::npos) << errors[0];

    testsupport::FullDiskVfs::SetFull(false);
    store->SetInt("Frame", 51);
    store->Commit();
    // A single commit has to be enough here. Waiting for a later retry would leave frame 51 in
    // memory only.
    EXPECT_FALSE(store->SaveFailing());
    EXPECT_EQ(store->Pending(), 0u);
    EXPECT_EQ(OnDisk("Frame"), "51") << "a kill now must not lose the frames after the disk had room";
}

}  // namespace
