#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "platform/prefs/DataDirLock.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/SqliteStatement.h"
#include "platform/prefs/WalCheckpointer.h"

namespace platform {

// The saves on disk: one SQLite file in the data folder, read whole into
// memory at start. Reads never touch the disk; each Commit writes the keys
// changed since the last one in a single transaction (WAL, so a killed
// process loses at most the frame in flight). A worker thread checkpoints
// the log as it grows, so it stays small and no frame pays for it. A write
// that fails keeps the changes and tries again later; a file that is not a
// database is set aside under a dated name, never deleted.
class SqlitePrefStore final : public PrefStore {
public:
    static constexpr const char* FileName = "coinspire.db";
    // Commits between two tries while writing fails (about two seconds).
    static constexpr int RetryEveryCommits = 120;
    // The worker is asked for a checkpoint once the log holds this many pages.
    static constexpr int CheckpointEveryPages = 64;
    // Frames that come with no pause between them (a headless run) leave the
    // worker no quiet moment to catch up in: each time the log grows by this
    // many pages, a commit waits a little for one checkpoint.
    static constexpr int CatchUpEveryPages = 256;
    static constexpr std::chrono::milliseconds CatchUpWait{8};
    // A log once grown is cut back to this when it starts over.
    static constexpr int JournalSizeLimit = 512 * 1024;

    struct OpenResult {
        std::unique_ptr<SqlitePrefStore> store;  // null: play on in memory
        bool locked = false;                     // another copy uses the folder
        std::string message;                     // for the player, empty when all is well
    };
    static OpenResult Open(const std::filesystem::path& dataDir);

    ~SqlitePrefStore() override;

    const PrefValue* Find(const std::string& key) const override { return image_.Find(key); }
    void Set(const std::string& key, PrefValue value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void ForEach(const Visitor& visit) const override { image_.ForEach(visit); }
    void Commit() override;
    void Flush() override;

    // Changes not yet on disk.
    std::size_t Pending() const { return dirty_.size() + (wipe_ ? 1 : 0); }
    const std::filesystem::path& File() const { return file_; }

private:
    enum class LoadStatus { Loaded, Damaged, Unreadable };

    SqlitePrefStore(std::filesystem::path file, DataDirLock lock);

    bool Connect();
    void Disconnect();
    LoadStatus Load();
    bool ReadRows(sqlite3* db);
    bool ReadImmutableCopy();
    std::string SetAside();
    bool WriteChanges();
    bool WriteKey(const std::string& key);
    bool Exec(const char* sql);
    void Checkpoint();
    void KeepLogSmall();
    static int OnWalCommit(void* self, sqlite3* db, const char* name, int pages);
    void ReportFailure();

    std::filesystem::path file_;
    DataDirLock lock_;
    MemoryPrefStore image_;
    std::set<std::string, std::less<>> dirty_;
    bool wipe_ = false;
    sqlite3* db_ = nullptr;
    SqliteStatement upsert_;
    SqliteStatement erase_;
    bool failing_ = false;
    int retryIn_ = 0;
    int walPages_ = 0;
    int caughtUpAt_ = 0;  // the log's pages at the last catch-up
    std::unique_ptr<WalCheckpointer> checkpointer_;
};

}  // namespace platform
