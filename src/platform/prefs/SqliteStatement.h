#pragma once

#include <string>

// Declared only: SQLite stays out of the engine's headers.
struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// One prepared statement, finalized with its owner. Reset() makes it ready
// for the next bind and step.
class SqliteStatement {
public:
    SqliteStatement() = default;
    SqliteStatement(sqlite3* db, const char* sql);
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    bool Valid() const { return stmt_ != nullptr; }
    sqlite3_stmt* Get() const { return stmt_; }
    // Steps once and resets; true when it ran to the end.
    bool Run();
    void Reset();

private:
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace platform
