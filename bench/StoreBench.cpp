// The store's cost on the frame path (the end-of-frame commit, beside plain
// SQLite doing the same writes) and at start.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/prefs/SqlitePrefStore.h"

namespace {

namespace fs = std::filesystem;
using platform::SqlitePrefStore;

// mkdtemp fills in the six X's in place and creates the folder, so the pattern has to be a
// writable array. The caller removes the folder when it is done.
fs::path FreshDir() {
    char pattern[] = "/tmp/coinspire-bench-XXXXXX";
    return mkdtemp(pattern);
}

// The whole of i ends the key, so keys stay distinct while the prefix repeats every 50: 3 and 53
// share "Save index 3" but end in Work3 and Work53.
std::string KeyOf(int i) { return "Save index " + std::to_string(i % 50) + " Experience Work" + std::to_string(i); }

void BM_CommitChangedKeys(benchmark::State& state) {
    const fs::path dir = FreshDir();
    {
        // The block ends the store's life before the folder under it is deleted.
        auto store = SqlitePrefStore::Open(dir).store;
        const int changed = static_cast<int>(state.range(0));
        int round = 0;
        for (auto _ : state) {
            state.PauseTiming();
            ++round;
            // The round goes up on each pass, so a key gets a value it did not hold before. The
            // sets run with the clock stopped, which leaves Commit as the timed work.
            for (int i = 0; i < changed; ++i) store->SetInt(KeyOf(i), round);
            state.ResumeTiming();
            store->Commit();
        }
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_CommitChangedKeys)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

// The floor for the commit above: the same keys written by plain sqlite3
// calls, with the store's pragmas, table and statement, and no checkpoints.
void BM_CommitChangedKeysRawSqlite(benchmark::State& state) {
    const fs::path dir = FreshDir();
    sqlite3* db = nullptr;
    sqlite3_open((dir / "raw.db").c_str(), &db);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; "
                 "PRAGMA wal_autocheckpoint=0; PRAGMA journal_size_limit=524288; "
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                 "value) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) ON CONFLICT(key) "
                       "DO UPDATE SET kind = excluded.kind, value = excluded.value",
                       -1, &upsert, nullptr);
    std::vector<std::string> keys;
    for (int i = 0; i < state.range(0); ++i) keys.push_back(KeyOf(i));
    int round = 0;
    for (auto _ : state) {
        ++round;
        // One transaction holds all the keys, so 20 keys make 20 upserts but a single commit.
        // Binding and stepping are timed here as well.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const std::string& key : keys) {
            sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(upsert, 2, 0);
            sqlite3_bind_int(upsert, 3, round);
            sqlite3_step(upsert);
            // A stepped statement must be reset before it can be bound again for the next key.
            sqlite3_reset(upsert);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    // sqlite3_close refuses to close a connection that still has an open statement, so the
    // statement goes first.
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    fs::remove_all(dir);
}
BENCHMARK(BM_CommitChangedKeysRawSqlite)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_OpenStore(benchmark::State& state) {
    const fs::path dir = FreshDir();
    {
        auto store = SqlitePrefStore::Open(dir).store;
        for (int i = 0; i < 5000; ++i) store->SetString(KeyOf(i), std::to_string(i * 37));
    }
    for (auto _ : state) {
        auto opened = SqlitePrefStore::Open(dir);
        // Looks up the last key written, whose value is "184963" (4999 * 37). The opened store
        // dies at the end of the pass, so its closing is timed too.
        benchmark::DoNotOptimize(opened.store->Find(KeyOf(4999)));
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMillisecond);

}  // namespace
