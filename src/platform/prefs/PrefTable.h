#pragma once

#include <string>

#include "platform/prefs/MemoryPrefStore.h"

struct sqlite3;

namespace platform {

// Reads the saves' one table from an open SQLite connection, telling our
// own files from damaged ones and from files that are not ours.
class PrefTable {
public:
    static constexpr const char* Create =
        "CREATE TABLE IF NOT EXISTS prefs("
        "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID";
    // Marks the file as ours in its header ("Coin").
    static constexpr int ApplicationId = 0x436f696e;

    enum class Verdict {
        Ours,     // the table and nothing else
        Empty,    // a new file: nothing in it yet
        Foreign,  // another program's database, or one laid out otherwise
        Damaged,  // SQLite cannot make sense of the file
        Failed,   // could not be read here (permissions, a read-only folder)
    };

    static Verdict Inspect(sqlite3* db);
    // Every row into `into`; rows whose value cannot be taken are skipped
    // with a warning. Ours if the whole table was read.
    static Verdict ReadAll(sqlite3* db, MemoryPrefStore& into);
    // What can still be read from a damaged table, key by key, from both
    // ends: where a read fails the walk jumps past the damaged part. The
    // keys recovered.
    static int Recover(sqlite3* db, MemoryPrefStore& into);
    // The verdict that an SQLite result code gives.
    static Verdict FromError(int rc);
};

}  // namespace platform
