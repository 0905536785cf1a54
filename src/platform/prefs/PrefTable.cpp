/*
 * Judges whether an open SQLite database is a save of this program and loads its rows into a
 * memory store. Inspect looks at the schema and the application id without reading entries,
 * ReadAll makes one plain scan, and Recover goes key by key from both ends to get around damage.
 * Both ways of reading hand their rows to TakeRow, which logs and skips an entry it cannot decode,
 * so one bad value does not end the read.
 */
#include "platform/prefs/PrefTable.h"

#include <sqlite3.h>

#include <vector>

#include "platform/log/DebugLog.h"
#include "platform/prefs/SqliteStatement.h"
#include "platform/prefs/StoredValue.h"

namespace platform {
namespace {

// The view points into SQLite's own memory and dies with the next step or reset, so callers copy
// what they keep. The size is asked for after the bytes because fetching them may convert the
// value. An empty blob comes back as null, hence the test.
std::string_view ColumnBytes(sqlite3_stmt* stmt, int column) {
    const void* bytes = sqlite3_column_blob(stmt, column);
    const int size = sqlite3_column_bytes(stmt, column);
    return bytes ? std::string_view(static_cast<const char*>(bytes), static_cast<std::size_t>(size))
                 : std::string_view();
}

StoredValue::Raw RawValue(sqlite3_stmt* stmt, int column) {
    StoredValue::Raw raw;
    // The type is read before the values, since it is undefined once a getter has converted the
    // cell. The cast needs Cell to use SQLite's own type numbers.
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
    // SQLite would turn an integer key 5 into the text "5", which could then replace a real entry
    // of that name.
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

// Compares names and order, not declared types. A read that fails midway leaves a short list and
// so gives false.
bool HasOurColumns(sqlite3* db) {
    SqliteStatement info(db, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid");
    std::vector<std::string> names;
    while (info.Valid() && sqlite3_step(info.Get()) == SQLITE_ROW) {
        names.emplace_back(ColumnBytes(info.Get(), 0));
    }
    return names == std::vector<std::string>{"key", "kind", "value"};
}

// Where to go on from `last` (the last key read) when the next read fails:
// forward, keys just past every key that starts as `last` does; backward,
// keys just below them. Longest prefix first: each jumps over a wider part.
std::vector<std::string> JumpsPast(const std::string& last, bool forward) {
    // After "ab", forward gives "ac" and then "b"; backward gives only "a", because "ab" itself
    // was already the bound of the read that failed.
    std::vector<std::string> jumps;
    for (std::size_t length = last.size(); length > 0; --length) {
        std::string prefix = last.substr(0, length);
        if (!forward) {
            if (length < last.size()) jumps.push_back(std::move(prefix));
            continue;
        }
        auto& end = reinterpret_cast<unsigned char&>(prefix.back());
        // Adding one would wrap to zero and send the walk back; the next shorter prefix covers
        // this range.
        if (end == 0xFF) continue;
        ++end;
        jumps.push_back(std::move(prefix));
    }
    return jumps;
}

// Reads key after key in one direction, jumping past what cannot be read.
class Walk {
public:
    // Each key is a fresh one-row query rather than a step in a long scan, so reading can start
    // again at a chosen key after an error. The bound is inclusive forward and exclusive backward.
    Walk(sqlite3* db, MemoryPrefStore& into, bool forward)
        : into_(into),
          forward_(forward),
          first_(db, forward ? "SELECT key, kind, value FROM prefs ORDER BY key LIMIT 1"
                             : "SELECT key, kind, value FROM prefs ORDER BY key DESC LIMIT 1"),
          next_(db, forward ? "SELECT key, kind, value FROM prefs WHERE key >= ?1 ORDER BY key LIMIT 1"
                            : "SELECT key, kind, value FROM prefs WHERE key < ?1 ORDER BY key DESC LIMIT 1") {}

    void Run() {
        if (!first_.Valid() || !next_.Valid()) return;
        int rc = Step(first_);
        // If the very first read fails this is still empty, which yields no jumps, so the walk
        // ends and leaves the table to the other direction.
        std::string last;
        while (rc != SQLITE_DONE) {
            if (rc == SQLITE_ROW) {
                // Set for a row whose value was refused too, so an undecodable entry does not stop
                // the walk.
                last = found_;
                // Forward, the least key greater than `last`.
                rc = Seek(forward_ ? last + '\0' : last);
                continue;
            }
            int landed = SQLITE_DONE;  // past every jump that fails, nothing is left to read
            for (const std::string& jump : JumpsPast(last, forward_)) {
                const int jumped = Seek(jump);
                if (jumped == SQLITE_ROW || jumped == SQLITE_DONE) {
                    landed = jumped;
                    break;
                }
            }
            rc = landed;
        }
    }

private:
    int Seek(const std::string& from) {
        // SQLite refuses to bind to a statement that has been stepped and not reset. The text is
        // copied because the binding outlives this call, and its size is given so that a trailing
        // zero byte stays part of the bound.
        next_.Reset();
        sqlite3_bind_text(next_.Get(), 1, from.data(), static_cast<int>(from.size()), SQLITE_TRANSIENT);
        return Step(next_);
    }

    int Step(SqliteStatement& stmt) {
        const int rc = sqlite3_step(stmt.Get());
        if (rc == SQLITE_ROW) {
            found_.assign(ColumnBytes(stmt.Get(), 0));
            TakeRow(stmt.Get(), into_);
        }
        return rc;
    }

    MemoryPrefStore& into_;
    bool forward_;
    SqliteStatement first_;
    SqliteStatement next_;
    std::string found_;
};

}  // namespace

PrefTable::Verdict PrefTable::FromError(int rc) {
    // Extended codes keep the primary code in the low byte: 267 & 0xff is 11, SQLITE_CORRUPT. A
    // busy or unreadable file is Failed, not Damaged.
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
        // Indexes, views and triggers count as well, so a single one beside the table makes the
        // file Foreign.
        ++objects;
        onlyOurTable = onlyOurTable && ColumnBytes(schema.Get(), 0) == "table" &&
                       ColumnBytes(schema.Get(), 1) == "prefs";
    }
    if (rc != SQLITE_DONE) return FromError(rc);
    const int id = Query(db, "PRAGMA application_id", 0);
    // Zero is what SQLite reports when no id was set, so such a file is judged by its schema
    // alone. This comes before the Empty test, so a database without tables but with another id is
    // still Foreign.
    if (id != 0 && id != ApplicationId) return Verdict::Foreign;
    if (objects == 0) return Verdict::Empty;
    return onlyOurTable && HasOurColumns(db) ? Verdict::Ours : Verdict::Foreign;
}

// Rows read before an error stay in the store, and skipped entries do not change the verdict.
PrefTable::Verdict PrefTable::ReadAll(sqlite3* db, MemoryPrefStore& into) {
    SqliteStatement select(db, "SELECT key, kind, value FROM prefs");
    if (!select.Valid()) return FromError(sqlite3_errcode(db));
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(select.Get())) == SQLITE_ROW) TakeRow(select.Get(), into);
    return rc == SQLITE_DONE ? Verdict::Ours : FromError(rc);
}

// From both ends: a walk stopped by a damaged part in the middle leaves
// what lies beyond it to the walk from the other end.
int PrefTable::Recover(sqlite3* db, MemoryPrefStore& into) {
    const std::size_t before = into.Size();
    Walk(db, into, true).Run();
    Walk(db, into, false).Run();
    // Counts only keys the store did not have before: one met by both walks counts once, and one
    // already loaded not at all.
    return static_cast<int>(into.Size() - before);
}

}  // namespace platform
