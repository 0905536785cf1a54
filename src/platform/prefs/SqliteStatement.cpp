/*
 * Owns one prepared statement through moves and finalizes it once; a failed prepare leaves it
 * null, which Valid() and Run() check.
 */
#include "platform/prefs/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace platform {

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) {
    if (sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) != SQLITE_OK) {
        stmt_ = nullptr;
    }
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        // The statement held so far would leak otherwise; finalizing null does nothing.
        sqlite3_finalize(stmt_);
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

bool SqliteStatement::Run() {
    if (!stmt_) return false;
    const int rc = sqlite3_step(stmt_);
    Reset();
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
}

void SqliteStatement::Reset() {
    sqlite3_reset(stmt_);
    // sqlite3_reset keeps the bindings, so they are cleared separately and no value carries over
    // to the next run.
    sqlite3_clear_bindings(stmt_);
}

}  // namespace platform
