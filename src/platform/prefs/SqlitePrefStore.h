#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "platform/prefs/DataDirLock.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/PrefTable.h"
#include "platform/prefs/SqliteStatement.h"
#include "platform/prefs/StoreNotice.h"
#include "platform/prefs/WalCheckpointer.h"

namespace platform {

// The saves on disk: one SQLite file in the data folder, read whole into
// memory at start. Reads never touch the disk; each Commit writes the keys
// changed since the last one in a single transaction (WAL, so a killed
// process loses at most the frame in flight). A worker thread checkpoints
// the log as it grows, so it stays small and no frame pays for it. A write
// that fails keeps the changes and tries again at the next commit. A file
// that is damaged or not ours is set aside under a dated name, never
// deleted, and what can be read of a damaged one comes back. A file that
// could not be read is never written.
class SqlitePrefStore final : public PrefStore {
public:
    static constexpr const char* FileName = "coinspire.db";
    // Commits between two tries to reconnect while the file cannot be opened.
    static constexpr int RetryEveryCommits = 120;
    // The worker is asked for a checkpoint once the log holds this many pages.
    static constexpr int CheckpointEveryPages = 64;
    // Frames that come with no pause between them (a headless run) leave the
    // worker no quiet moment to catch up in: each time the log grows by this
    // many pages, a commit waits a little for one checkpoint.
    static constexpr int CatchUpEveryPages = 256;
    static constexpr std::chrono::milliseconds CatchUpWait{8};
    // Past this many pages (4 MB) the writer checkpoints the log itself: the
    // worker has fallen behind for good.
    static constexpr int MostLogPages = 1024;
    // A log once grown is cut back to this when it starts over.
    static constexpr int JournalSizeLimit = 512 * 1024;

    struct OpenResult {
        std::unique_ptr<SqlitePrefStore> store;  // null: play on in memory
        bool locked = false;                     // another copy uses the folder
        std::string message;                     // for the log, empty when all is well
        StoreNotice notice;                      // for the player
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
    bool SaveFailing() const override { return failing_; }

    // Changes not yet on disk.
    std::size_t Pending() const { return dirty_.size() + (wipe_ ? 1 : 0); }
    const std::filesystem::path& File() const { return file_; }
    // False for a store that was not read whole: it is never written.
    bool Writable() const { return writable_; }

private:
    enum class LoadStatus { Loaded, ReadOnly, Unreadable, Damaged, Foreign };
    using Verdict = PrefTable::Verdict;

    SqlitePrefStore(std::filesystem::path file, std::optional<DataDirLock> lock);

    Verdict Connect();
    bool Prepare(Verdict verdict);
    void Disconnect();
    LoadStatus Load();
    Verdict ReadPrivateCopy();
    StoreNotice SetAside(LoadStatus status, std::string& message);
    void RecoverFrom(const std::filesystem::path& aside);
    bool WriteChanges();
    bool WriteKey(const std::string& key);
    bool Exec(const char* sql);
    void Checkpoint();
    void KeepLogSmall();
    static int OnWalCommit(void* self, sqlite3* db, const char* name, int pages);
    void ReportFailure();

    std::filesystem::path file_;
    std::optional<DataDirLock> lock_;
    MemoryPrefStore image_;
    std::set<std::string, std::less<>> dirty_;
    bool wipe_ = false;
    bool writable_ = true;
    sqlite3* db_ = nullptr;
    SqliteStatement upsert_;
    SqliteStatement erase_;
    bool failing_ = false;
    std::string failure_;  // the last failed write's cause, read before its rollback
    int failureCode_ = 0;
    int retryIn_ = 0;
    int walPages_ = 0;
    int caughtUpAt_ = 0;  // the log's pages at the last catch-up
    std::unique_ptr<WalCheckpointer> checkpointer_;
};

}  // namespace platform
