/*
 * Keeps the saves whole in image_ and brings the SQLite file up to date from it. Open takes the
 * folder's lock, then Load connects, checks the file and fills image_. Set and DeleteKey change
 * image_ and note the key in dirty_; Commit writes the noted keys in one transaction and forgets
 * them once it has succeeded. The log's size, reported by a hook after a commit, decides when the
 * log is checkpointed and by whom.
 */
#include "platform/prefs/SqlitePrefStore.h"

#include <sqlite3.h>

#include <ctime>
#include <system_error>
#include <utility>

#include "platform/log/DebugLog.h"
#include "platform/prefs/PrivateCopy.h"
#include "platform/prefs/StoredValue.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int WriterBusyMs = 2;

// Local time to the second: "damaged" at 14:25:30 on 31 January 2025 gives
// ".damaged-20250131-142530".
std::string DatedSuffix(const char* what) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "-%Y%m%d-%H%M%S", &local);
    return std::string(".") + what + text;
}

// A name beside the file that nothing uses yet.
fs::path FreeAsideName(const fs::path& file, const char* what) {
    const std::string base = file.string() + DatedSuffix(what);
    fs::path candidate = base;
    std::error_code ec;
    // A second file set aside in the same second gets "-2", the next "-3". An error from exists()
    // counts as free and ends the loop.
    for (int n = 2; fs::exists(candidate, ec); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

// Fills parameters 2 and 3 of the upsert; WriteKey has bound the key as 1. The kind is stored
// beside the value, so an int and a float of equal worth stay apart.
void BindValue(sqlite3_stmt* stmt, const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(stmt, 2, StoredValue::IntKind);
        sqlite3_bind_int(stmt, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(stmt, 2, StoredValue::FloatKind);
        sqlite3_bind_double(stmt, 3, *f);
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_int(stmt, 2, StoredValue::StringKind);
        sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
}

bool Usable(PrefTable::Verdict verdict) {
    return verdict == PrefTable::Verdict::Ours || verdict == PrefTable::Verdict::Empty;
}

// A full disk or another writer passes; anything else may mean the file
// changed under the connection, so the next try opens it afresh.
bool Passing(int rc) {
    // Extended codes carry the primary one in their low byte: SQLITE_BUSY_SNAPSHOT, 517, gives 5,
    // which is SQLITE_BUSY.
    const int primary = rc & 0xff;
    return primary == SQLITE_FULL || primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::string NotSavedText(const fs::path& dataDir) {
    return "The saves in " + dataDir.string() +
           " cannot be read: this game is played, but not saved.";
}

}  // namespace

SqlitePrefStore::OpenResult SqlitePrefStore::Open(const fs::path& dataDir) {
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        return {nullptr, false,
                "Cannot create the data folder " + dataDir.string() + " (" + ec.message() +
                    "): this game is played, but not saved.",
                {StoreNotice::Kind::NotSaved, dataDir.string(), {}}};
    }
    // The lock comes before any look at the file. Held by another copy, it ends the opening with
    // no store; failing otherwise, it leaves lock_ empty, and Load then keeps to a private copy.
    auto lock = DataDirLock::Acquire(dataDir);
    if (!lock.lock && lock.heldElsewhere) return {nullptr, true, lock.error, {}};
    const bool locked = lock.lock.has_value();
    std::unique_ptr<SqlitePrefStore> store(
        new SqlitePrefStore(dataDir / FileName, std::move(lock.lock)));
    OpenResult result;
    const LoadStatus status = store->Load();
    // Tested before the status, so without the lock no file is renamed, whatever Load found.
    if (!locked) {
        // Read for the lists, never written: another copy may be using it.
        store->writable_ = false;
        result.message = lock.error + " The saves are shown, but this game is not saved.";
        result.notice = {StoreNotice::Kind::NotSaved, dataDir.string(), {}};
    } else if (status == LoadStatus::Damaged || status == LoadStatus::Foreign) {
        result.notice = store->SetAside(status, result.message);
    } else if (status == LoadStatus::ReadOnly) {
        // writable_ stays true here: changes gather in dirty_, and commits go on trying to connect
        // until the folder lets them through.
        result.message = "The saves in " + dataDir.string() +
                         " cannot be written: this game is played, but changes are kept only "
                         "until the folder can be written again.";
        result.notice = {StoreNotice::Kind::ReadOnly, dataDir.string(), {}};
    } else if (status == LoadStatus::Unreadable) {
        store->writable_ = false;
        result.message = NotSavedText(dataDir);
        result.notice = {StoreNotice::Kind::NotSaved, dataDir.string(), {}};
    }
    result.store = std::move(store);
    return result;
}

SqlitePrefStore::SqlitePrefStore(fs::path file, std::optional<DataDirLock> lock)
    : file_(std::move(file)), lock_(std::move(lock)) {}

SqlitePrefStore::~SqlitePrefStore() {
    // The order matters: the checkpointer goes first, then the last changes are written and the
    // log is folded in, then the connection closes. lock_ is a member and so outlives all three.
    checkpointer_.reset();
    Flush();
    Disconnect();
}

// Nothing is written to the file before it is known to be ours.
PrefTable::Verdict SqlitePrefStore::Connect() {
    Disconnect();
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        // A failed open usually still hands back a handle that holds the cause, so the code is
        // read before Disconnect closes it. The handle is null when SQLite had no memory for it.
        const int rc = db_ ? sqlite3_errcode(db_) : SQLITE_CANTOPEN;
        Disconnect();
        return PrefTable::FromError(rc);
    }
    // SQLite may open a write-protected file read-only and still report success, so this is asked
    // separately. Failed then sends Load to the private copy.
    const Verdict verdict =
        sqlite3_db_readonly(db_, "main") == 1 ? Verdict::Failed : PrefTable::Inspect(db_);
    if (Usable(verdict) && Prepare(verdict)) return verdict;
    Disconnect();
    // A usable verdict that gets here means Prepare failed; it becomes Failed, so no caller goes
    // on without a connection. Damaged and Foreign pass through unchanged.
    return Usable(verdict) ? Verdict::Failed : verdict;
}

// WAL with NORMAL sync: a commit is one append, and a killed process never
// loses a finished transaction. The worker's checkpoints take no lock a
// commit needs; the short busy wait only covers a passing clash.
bool SqlitePrefStore::Prepare(Verdict verdict) {
    const std::string sizeLimit = "PRAGMA journal_size_limit=" + std::to_string(JournalSizeLimit);
    const std::string ours = "PRAGMA application_id=" + std::to_string(PrefTable::ApplicationId);
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=NORMAL") ||
        !Exec("PRAGMA wal_autocheckpoint=0") || !Exec(sizeLimit.c_str()) ||
        sqlite3_busy_timeout(db_, WriterBusyMs) != SQLITE_OK) {
        return false;
    }
    if (verdict == Verdict::Empty && (!Exec(ours.c_str()) || !Exec(PrefTable::Create))) return false;
    sqlite3_wal_hook(db_, &SqlitePrefStore::OnWalCommit, this);
    upsert_ = SqliteStatement(
        db_, "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
             "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    erase_ = SqliteStatement(db_, "DELETE FROM prefs WHERE key = ?1");
    return upsert_.Valid() && erase_.Valid();
}

void SqlitePrefStore::Disconnect() {
    // Statements are finalized before the connection closes; sqlite3_close_v2 would otherwise keep
    // it half alive until they are.
    upsert_ = SqliteStatement();
    erase_ = SqliteStatement();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool SqlitePrefStore::Exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqlitePrefStore::LoadStatus SqlitePrefStore::Load() {
    std::error_code ec;
    const fs::file_type type = fs::status(file_, ec).type();
    // A folder or device under the file's name is set aside without being opened. A missing file
    // goes on, and Connect creates it.
    if (!ec && type != fs::file_type::regular && type != fs::file_type::not_found) {
        return LoadStatus::Foreign;
    }
    // Without the lock the original is not even opened: Failed leads straight to the private copy.
    Verdict verdict = lock_ ? Connect() : Verdict::Failed;
    if (verdict == Verdict::Ours) verdict = PrefTable::ReadAll(db_, image_);
    if (Usable(verdict)) return LoadStatus::Loaded;
    Disconnect();
    // ReadAll may have stopped halfway, and a partly filled image must not pass for the whole
    // saves.
    image_.DeleteAll();
    if (verdict == Verdict::Damaged) return LoadStatus::Damaged;
    if (verdict == Verdict::Foreign) return LoadStatus::Foreign;
    // Not writable here: read a copy, the log applied, and keep the changes in memory.
    if (Usable(ReadPrivateCopy())) return LoadStatus::ReadOnly;
    image_.DeleteAll();
    DebugLog::Error("Cannot read the saves in " + file_.string());
    return LoadStatus::Unreadable;
}

PrefTable::Verdict SqlitePrefStore::ReadPrivateCopy() {
    std::error_code ec;
    // No file means an empty store, so a read-only folder without saves still starts as ReadOnly
    // rather than Unreadable.
    if (!fs::exists(file_, ec) && !ec) return Verdict::Empty;
    const auto copy = PrivateCopy::Of(file_);
    if (!copy) return Verdict::Failed;
    sqlite3* db = nullptr;
    Verdict verdict = Verdict::Failed;
    // Opened for writing because SQLite builds the log's index beside the copy. Without the create
    // flag, a missing copy is an error and not a new, empty database.
    if (sqlite3_open_v2(copy->File().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        verdict = PrefTable::Inspect(db);
        if (verdict == Verdict::Ours) verdict = PrefTable::ReadAll(db, image_);
    }
    // Needed after a failed open too, which may leave a handle; null does nothing. The copy's
    // folder is removed later, when `copy` goes out of scope.
    sqlite3_close_v2(db);
    return verdict;
}

StoreNotice SqlitePrefStore::SetAside(LoadStatus status, std::string& message) {
    const bool damaged = status == LoadStatus::Damaged;
    const fs::path aside = FreeAsideName(file_, damaged ? "damaged" : "foreign");
    std::error_code ec;
    fs::rename(file_, aside, ec);
    // The log moves with its database: PrivateCopy looks for it beside the renamed file, and left
    // behind it would lie under the new file's name.
    for (const char* companion : {"-wal", "-shm"}) {
        std::error_code ignored;
        const fs::path from = file_.string() + companion;
        if (!ec && fs::exists(from, ignored)) fs::rename(from, aside.string() + companion, ignored);
    }
    if (!ec && damaged) RecoverFrom(aside);
    // After a failed rename Connect is not called, as it would open the very file that should be
    // out of the way.
    if (ec || !Usable(Connect())) {
        // The file is still in the way: it must not be written into.
        writable_ = false;
        message = "The saves " + file_.string() + " could not be set aside (" +
                  (ec ? ec.message() : std::string("cannot open a new file")) +
                  "): this game is played, but not saved.";
        return {StoreNotice::Kind::NotSaved, file_.string(), {}};
    }
    const std::string name = aside.filename().string();
    if (!damaged) {
        message = file_.string() + " is not a Coinspire save file: set aside as " + name +
                  ", a new one was started.";
        return {StoreNotice::Kind::SetAside, file_.string(), name};
    }
    message = "The damaged saves were set aside as " + name + "; " +
              std::to_string(image_.Size()) + " entries could be read back.";
    // Writes the recovered entries into the new file. Should that fail, they stay in dirty_ for
    // later commits.
    Commit();
    return {StoreNotice::Kind::Recovered, file_.string(), name};
}

// Read from a copy, so the damaged file stays exactly as it was found.
void SqlitePrefStore::RecoverFrom(const fs::path& aside) {
    image_.DeleteAll();
    const auto copy = PrivateCopy::Of(aside);
    if (!copy) return;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(copy->File().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        PrefTable::Recover(db, image_);
    }
    sqlite3_close_v2(db);
    // The new file holds none of these keys; unmarked, they would live in memory and be lost at
    // exit.
    image_.ForEach([this](const std::string& key, const PrefValue&) { dirty_.insert(key); });
}

void SqlitePrefStore::Set(const std::string& key, PrefValue value) {
    const PrefValue* old = image_.Find(key);
    // Setting an equal value leaves nothing to commit. The type counts as well: int 1 over float
    // 1.0 is a change.
    if (old && *old == value) return;
    image_.Set(key, std::move(value));
    dirty_.insert(key);
}

void SqlitePrefStore::DeleteKey(const std::string& key) {
    if (!image_.Find(key)) return;
    image_.DeleteKey(key);
    // The key stays in dirty_ although image_ no longer has it; that is how WriteKey knows to
    // delete the row.
    dirty_.insert(key);
}

void SqlitePrefStore::DeleteAll() {
    image_.DeleteAll();
    // The wipe covers the changes noted so far. Keys set afterwards are noted again: DeleteAll and
    // then one Set make Pending() 2.
    dirty_.clear();
    wipe_ = true;
}

void SqlitePrefStore::Commit() {
    if (!writable_ || Pending() == 0) return;
    // A connection that could not be opened is tried again now and then; a
    // write that failed on an open one, at once.
    if (!db_ && failing_ && --retryIn_ > 0) return;
    if (WriteChanges()) {
        if (failing_) DebugLog::Info("Saving works again: " + file_.string());
        failing_ = false;
        dirty_.clear();
        wipe_ = false;
        KeepLogSmall();
        return;
    }
    ReportFailure();
}

void SqlitePrefStore::ReportFailure() {
    // Logged once for a run of failures, not again at each retry.
    if (!failing_) {
        DebugLog::Error("Saving failed (" + failure_ + "); " + std::to_string(Pending()) +
                        " changes are kept and tried again.");
    }
    failing_ = true;
    // Counted down by commits that have changes while no connection is open: 119 of them return
    // early and the 120th tries again.
    retryIn_ = RetryEveryCommits;
    if (!Passing(failureCode_)) Disconnect();
}

bool SqlitePrefStore::WriteChanges() {
    if (!db_) {
        const Verdict verdict = Connect();
        if (!Usable(verdict)) {
            failure_ = verdict == Verdict::Failed ? "cannot open " + file_.string()
                                                  : file_.string() + " is no longer a store of ours";
            failureCode_ = SQLITE_CANTOPEN;
            return false;
        }
    }
    // IMMEDIATE takes the write lock at once, so a clash with another writer shows before any key
    // is written. The wipe runs before the keys, or it would delete values set after DeleteAll.
    bool ok = Exec("BEGIN IMMEDIATE") && (!wipe_ || Exec("DELETE FROM prefs"));
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) ok = WriteKey(*it);
    if (ok && Exec("COMMIT")) return true;
    // The cause is read before the rollback replaces it.
    failure_ = std::string("error: ") + sqlite3_errmsg(db_);
    failureCode_ = sqlite3_extended_errcode(db_);
    // Some errors, a full disk among them, can make SQLite roll back by itself, and a failed BEGIN
    // opens nothing. Autocommit is off just while a transaction is still open.
    if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
    return false;
}

bool SqlitePrefStore::WriteKey(const std::string& key) {
    const PrefValue* value = image_.Find(key);
    SqliteStatement& stmt = value ? upsert_ : erase_;
    sqlite3_bind_text(stmt.Get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value) BindValue(stmt.Get(), *value);
    return stmt.Run();
}

void SqlitePrefStore::Flush() {
    retryIn_ = 0;  // quitting or losing focus: try now even after a failure
    Commit();
    // Runs even with nothing to commit, so the log is folded into the database on each flush while
    // writes succeed.
    Checkpoint();
}

// A catch-up waits at most once per CatchUpEveryPages pages written, so a
// disk too slow to catch up in time costs only every so many frames.
void SqlitePrefStore::KeepLogSmall() {
    if (walPages_ < caughtUpAt_) caughtUpAt_ = 0;  // the log started over
    if (walPages_ < CheckpointEveryPages) return;
    if (walPages_ >= MostLogPages) {
        Checkpoint();
        return;
    }
    if (!checkpointer_) checkpointer_ = std::make_unique<WalCheckpointer>(file_);
    // With caughtUpAt_ at 0, a log of 100 pages just asks the worker, while one of 260 waits and
    // sets the mark to 260. The next wait comes at 516 pages, unless the log starts over first.
    if (walPages_ - caughtUpAt_ >= CatchUpEveryPages) {
        checkpointer_->CatchUp(CatchUpWait);
        caughtUpAt_ = walPages_;
    } else {
        checkpointer_->Request();
    }
}

void SqlitePrefStore::Checkpoint() {
    if (db_ && !failing_ && Exec("PRAGMA wal_checkpoint(TRUNCATE)")) walPages_ = 0;
}

// SQLite calls this after a commit to the log, with the pages now in it. Another return value than
// SQLITE_OK would make the finished commit report an error.
int SqlitePrefStore::OnWalCommit(void* self, sqlite3*, const char*, int pages) {
    static_cast<SqlitePrefStore*>(self)->walPages_ = pages;
    return SQLITE_OK;
}

}  // namespace platform
