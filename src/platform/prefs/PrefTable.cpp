#include "platform/prefs/PrefTable.h"

#include <sqlite3.h>

#include <vector>

#include "platform/log/DebugLog.h"
#include "platform/prefs/SqliteStatement.h"
#include "platform/prefs/StoredValue.h"

namespace platform {
namespace {

std::string_view ColumnBytes(sqlite3_stmt* stmt, int column) {
    const void* bytes = sqlite3_column_blob(stmt, column);
    const int size = sqlite3_column_bytes(stmt, column);
    return bytes ? std::string_view(static_cast<const char*>(bytes), static_cast<std::size_t>(size))
                 : std::string_view();
}

StoredValue::Raw RawValue(sqlite3_stmt* stmt, int column) {
    StoredValue::Raw raw;
    raw.cell = static_cast<StoredValue::Cell>(sqlite3_column_type(stmt, column));
    raw.integer = sqlite3_column_int64(stmt, column);
    raw.real = sqlite3_column_double(stmt, column);
    if (raw.cell == StoredValue::Cell::Text || raw.cell == StoredValue::Cell::Blob) {
        raw.bytes = ColumnBytes(stmt, column);
    }
    return raw;
}

// Takes the row the statement stands on: key, kind, value.
void TakeRow(sqlite3_stmt* row, MemoryPrefStore& into) {
    if (sqlite3_column_type(row, 0) != SQLITE_TEXT) {
        DebugLog::Warning("Skipping a save entry whose key is not text");
        return;
    }
    std::string key(ColumnBytes(row, 0));
    const auto decoded = StoredValue::Decode(sqlite3_column_int64(row, 1), RawValue(row, 2));
    if (decoded.value) {
        into.Set(key, *decoded.value);
    } else {
        DebugLog::Warning("Skipping the save entry " + key + ": " + decoded.error);
    }
}

int Query(sqlite3* db, const char* sql, int fallback) {
    SqliteStatement stmt(db, sql);
    if (!stmt.Valid() || sqlite3_step(stmt.Get()) != SQLITE_ROW) return fallback;
    return sqlite3_column_int(stmt.Get(), 0);
}

bool HasOurColumns(sqlite3* db) {
    SqliteStatement info(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid");
    std::vector<std::string> names;
    while (info.Valid() && sqlite3_step(info.Get()) == SQLITE_ROW) {
        names.emplace_back(ColumnBytes(info.Get(), 0));
    }
    return names == std::vector<std::string>{"key", "kind", "value"};
}

// Keys just past every key that starts as `after` does, longest prefix
// first: each jumps over a wider part of the table.
std::vector<std::string> JumpsPast(const std::string& after) {
    std::vector<std::string> jumps;
    for (std::size_t length = after.size(); length > 0; --length) {
        std::string prefix = after.substr(0, length);
        auto& last = reinterpret_cast<unsigned char&>(prefix.back());
        if (last == 0xFF) continue;
        ++last;
        jumps.push_back(std::move(prefix));
    }
    if (after.empty()) {
        for (int first = 1; first <= 0xFF; ++first) jumps.emplace_back(1, static_cast<char>(first));
    }
    return jumps;
}

}  // namespace

PrefTable::Verdict PrefTable::FromError(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Verdict::Damaged : Verdict::Failed;
}

PrefTable::Verdict PrefTable::Inspect(sqlite3* db) {
    SqliteStatement schema(db, "SELECT type, name FROM sqlite_schema");
    if (!schema.Valid()) return FromError(sqlite3_errcode(db));
    int objects = 0;
    bool onlyOurTable = true;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(schema.Get())) == SQLITE_ROW) {
        ++objects;
        onlyOurTable = onlyOurTable && ColumnBytes(schema.Get(), 0) == "table" &&
                       ColumnBytes(schema.Get(), 1) == "prefs";
    }
    if (rc != SQLITE_DONE) return FromError(rc);
    const int id = Query(db, "PRAGMA application_id", 0);
    if (id != 0 && id != ApplicationId) return Verdict::Foreign;
    if (objects == 0) return Verdict::Empty;
    return onlyOurTable && HasOurColumns(db) ? Verdict::Ours : Verdict::Foreign;
}

PrefTable::Verdict PrefTable::ReadAll(sqlite3* db, MemoryPrefStore& into) {
    SqliteStatement select(db, "SELECT key, kind, value FROM prefs");
    if (!select.Valid()) return FromError(sqlite3_errcode(db));
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(select.Get())) == SQLITE_ROW) TakeRow(select.Get(), into);
    return rc == SQLITE_DONE ? Verdict::Ours : FromError(rc);
}

int PrefTable::Recover(sqlite3* db, MemoryPrefStore& into) {
    SqliteStatement next(db, "SELECT key, kind, value FROM prefs WHERE key >= ?1 ORDER BY key LIMIT 1");
    if (!next.Valid()) return 0;
    // Seeks from `from`: the key found, or none at the end or on a failure.
    auto seek = [&next, &into](const std::string& from, std::string& found) {
        next.Reset();
        sqlite3_bind_text(next.Get(), 1, from.data(), static_cast<int>(from.size()), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(next.Get());
        if (rc == SQLITE_ROW) {
            found.assign(ColumnBytes(next.Get(), 0));
            TakeRow(next.Get(), into);
        }
        return rc;
    };
    const std::size_t before = into.Size();
    std::string after;
    std::string found;
    int rc = seek(after, found);
    while (rc != SQLITE_DONE) {
        if (rc == SQLITE_ROW) {
            after = found;
            // The least key greater than `after`.
            rc = seek(after + '\0', found);
            continue;
        }
        int landed = SQLITE_DONE;  // past every jump that fails, nothing is left to read
        for (const std::string& jump : JumpsPast(after)) {
            const int jumped = seek(jump, found);
            if (jumped == SQLITE_ROW || jumped == SQLITE_DONE) {
                landed = jumped;
                break;
            }
        }
        rc = landed;
    }
    return static_cast<int>(into.Size() - before);
}

}  // namespace platform
