#include "platform/prefs/SqlitePrefStore.h"

#include <sqlite3.h>

#include <ctime>
#include <system_error>
#include <utility>

#include "platform/log/DebugLog.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

enum Kind { IntKind = 0, FloatKind = 1, StringKind = 2 };

constexpr int WriterBusyMs = 2;

constexpr const char* CreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";

bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string DatedSuffix() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, ".damaged-%Y%m%d-%H%M%S", &local);
    return text;
}

// A name beside the file that nothing uses yet.
fs::path FreeDamagedName(const fs::path& file) {
    const std::string base = file.string() + DatedSuffix();
    fs::path candidate = base;
    for (int n = 2; fs::exists(candidate); ++n) candidate = base + "-" + std::to_string(n);
    return candidate;
}

void BindValue(sqlite3_stmt* stmt, const PrefValue& value) {
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(stmt, 2, IntKind);
        sqlite3_bind_int(stmt, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(stmt, 2, FloatKind);
        sqlite3_bind_double(stmt, 3, *f);
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_int(stmt, 2, StringKind);
        sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)))
                : std::string();
}

}  // namespace

SqlitePrefStore::OpenResult SqlitePrefStore::Open(const fs::path& dataDir) {
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        return {nullptr, false,
                "Cannot create the data folder " + dataDir.string() + " (" + ec.message() +
                    "): this game is played, but not saved."};
    }
    auto lock = DataDirLock::Acquire(dataDir);
    if (!lock.lock) {
        if (lock.heldElsewhere) return {nullptr, true, lock.error};
        return {nullptr, false, lock.error + " This game is played, but not saved."};
    }
    std::unique_ptr<SqlitePrefStore> store(
        new SqlitePrefStore(dataDir / FileName, std::move(*lock.lock)));
    std::string message;
    switch (store->Load()) {
        case LoadStatus::Loaded:
            break;
        case LoadStatus::Damaged:
            message = store->SetAside();
            break;
        case LoadStatus::Unreadable:
            message = "The saves in " + dataDir.string() +
                      " cannot be written: this game is played, but changes are kept only "
                      "until the folder can be written again.";
            break;
    }
    return {std::move(store), false, std::move(message)};
}

SqlitePrefStore::SqlitePrefStore(fs::path file, DataDirLock lock)
    : file_(std::move(file)), lock_(std::move(lock)) {}

SqlitePrefStore::~SqlitePrefStore() {
    checkpointer_.reset();
    Flush();
    Disconnect();
}

bool SqlitePrefStore::Connect() {
    Disconnect();
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        Disconnect();
        return false;
    }
    // WAL with NORMAL sync: a commit is one append, and a killed process
    // never loses a finished transaction. The worker's checkpoints take no
    // lock a commit needs; the short busy wait only covers a passing clash.
    const std::string sizeLimit = "PRAGMA journal_size_limit=" + std::to_string(JournalSizeLimit);
    if (sqlite3_db_readonly(db_, "main") == 1 || !Exec("PRAGMA journal_mode=WAL") ||
        !Exec("PRAGMA synchronous=NORMAL") || !Exec("PRAGMA wal_autocheckpoint=0") ||
        !Exec(sizeLimit.c_str()) || sqlite3_busy_timeout(db_, WriterBusyMs) != SQLITE_OK ||
        !Exec(CreateTable)) {
        return false;
    }
    sqlite3_wal_hook(db_, &SqlitePrefStore::OnWalCommit, this);
    upsert_ = SqliteStatement(
        db_, "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
             "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    erase_ = SqliteStatement(db_, "DELETE FROM prefs WHERE key = ?1");
    return upsert_.Valid() && erase_.Valid();
}

void SqlitePrefStore::Disconnect() {
    upsert_ = SqliteStatement();
    erase_ = SqliteStatement();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool SqlitePrefStore::Exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqlitePrefStore::LoadStatus SqlitePrefStore::Load() {
    const bool connected = Connect();
    const int rc = db_ ? sqlite3_errcode(db_) : SQLITE_CANTOPEN;
    if (connected && ReadRows(db_)) return LoadStatus::Loaded;
    const int readRc = db_ ? sqlite3_errcode(db_) : rc;
    if (IsDamage(rc) || IsDamage(readRc)) {
        Disconnect();
        return LoadStatus::Damaged;
    }
    // Not writable here: read what is there, keep the changes in memory.
    Disconnect();
    if (!ReadImmutableCopy()) DebugLog::Error("Cannot read the saves in " + file_.string());
    return LoadStatus::Unreadable;
}

bool SqlitePrefStore::ReadRows(sqlite3* db) {
    SqliteStatement select(db, "SELECT key, kind, value FROM prefs");
    if (!select.Valid()) return false;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(select.Get())) == SQLITE_ROW) {
        sqlite3_stmt* row = select.Get();
        std::string key = ColumnText(row, 0);
        switch (sqlite3_column_int(row, 1)) {
            case IntKind: image_.Set(key, sqlite3_column_int(row, 2)); break;
            case FloatKind: image_.Set(key, static_cast<float>(sqlite3_column_double(row, 2))); break;
            case StringKind: image_.Set(key, ColumnText(row, 2)); break;
            default: DebugLog::Warning("Skipping the save entry " + key + " of an unknown kind"); break;
        }
    }
    return rc == SQLITE_DONE;
}

bool SqlitePrefStore::ReadImmutableCopy() {
    if (!fs::exists(file_)) return true;
    const std::string uri = "file:" + file_.string() + "?immutable=1";
    sqlite3* db = nullptr;
    bool read = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
                    SQLITE_OK &&
                ReadRows(db);
    sqlite3_close_v2(db);
    return read;
}

std::string SqlitePrefStore::SetAside() {
    const fs::path aside = FreeDamagedName(file_);
    std::error_code ec;
    fs::rename(file_, aside, ec);
    for (const char* companion : {"-wal", "-shm"}) {
        std::error_code ignored;
        const fs::path from = file_.string() + companion;
        if (fs::exists(from, ignored)) fs::rename(from, aside.string() + companion, ignored);
    }
    image_.DeleteAll();
    if (ec || !Connect()) {
        DebugLog::Error("Cannot set aside the damaged saves " + file_.string() + ": " + ec.message());
        return "The saves in " + file_.string() +
               " are damaged and could not be set aside: this game is played, but not saved.";
    }
    DebugLog::Warning("Damaged saves set aside as " + aside.string());
    return "The saved lives could not be read. The damaged file was set aside as " +
           aside.filename().string() + " and a new one was started.";
}

void SqlitePrefStore::Set(const std::string& key, PrefValue value) {
    const PrefValue* old = image_.Find(key);
    if (old && *old == value) return;
    image_.Set(key, std::move(value));
    dirty_.insert(key);
}

void SqlitePrefStore::DeleteKey(const std::string& key) {
    if (!image_.Find(key)) return;
    image_.DeleteKey(key);
    dirty_.insert(key);
}

void SqlitePrefStore::DeleteAll() {
    image_.DeleteAll();
    dirty_.clear();
    wipe_ = true;
}

void SqlitePrefStore::Commit() {
    if (Pending() == 0) return;
    if (failing_ && --retryIn_ > 0) return;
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
    const std::string why = db_ ? sqlite3_errmsg(db_) : "cannot open the file";
    if (!failing_) {
        DebugLog::Error("Saving failed (error: " + why + "); " + std::to_string(Pending()) +
                        " changes are kept and tried again.");
    }
    failing_ = true;
    retryIn_ = RetryEveryCommits;
    // The next try starts from a fresh connection.
    Disconnect();
}

bool SqlitePrefStore::WriteChanges() {
    if (!db_ && !Connect()) return false;
    if (!Exec("BEGIN IMMEDIATE")) return false;
    bool ok = !wipe_ || Exec("DELETE FROM prefs");
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) ok = WriteKey(*it);
    if (ok && Exec("COMMIT")) return true;
    Exec("ROLLBACK");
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
    Checkpoint();
}

// A catch-up waits at most once per CatchUpEveryPages pages written, so a
// disk too slow to catch up in time costs only every so many frames.
void SqlitePrefStore::KeepLogSmall() {
    if (walPages_ < caughtUpAt_) caughtUpAt_ = 0;  // the log started over
    if (walPages_ < CheckpointEveryPages) return;
    if (!checkpointer_) checkpointer_ = std::make_unique<WalCheckpointer>(file_);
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

int SqlitePrefStore::OnWalCommit(void* self, sqlite3*, const char*, int pages) {
    static_cast<SqlitePrefStore*>(self)->walPages_ = pages;
    return SQLITE_OK;
}

}  // namespace platform
