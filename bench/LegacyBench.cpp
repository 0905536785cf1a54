// The one-time conversion of an old store at the menu's first opening: in
// memory, and on disk with its one commit.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "persistence/SaveManager.h"
#include "platform/log/DebugLog.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SqlitePrefStore.h"

namespace {

namespace fs = std::filesystem;
using platform::Prefs;
using platform::PrefStore;

// The fixture's slots, copies times over.
void LoadOldStore(PrefStore& store, int copies) {
    std::ifstream in(COINSPIRE_LEGACY_FIXTURE);
    const nlohmann::json entries = nlohmann::json::parse(in);
    int slots = 0;
    for (const auto& entry : entries) {
        const std::string key = entry.at("key");
        // A prefix test: "Save 2" counts as a slot, while "Saves count" does not, as its fifth
        // character is no space.
        if (key.rfind("Save ", 0) == 0) ++slots;
    }
    for (int copy = 0; copy < copies; ++copy) {
        for (const auto& entry : entries) {
            const std::string key = entry.at("key");
            const auto space = key.rfind(' ');
            // The count is left out because its last word is no number and would make std::stoi
            // throw; the new total is written at the end instead.
            if (key == "Saves count" || space == std::string::npos) continue;
            // With 3 slots in the fixture, "Save 1" becomes "Save 7" in copy 2 (2 * 3 + 1). The
            // copies stay apart only if the fixture numbers its slots from 0 without gaps.
            const std::string at =
                key.substr(0, space + 1) + std::to_string(copy * slots + std::stoi(key.substr(space + 1)));
            if (entry.at("kind") == "int") {
                store.SetInt(at, entry.at("value").get<int>());
            } else {
                store.SetString(at, entry.at("value").get<std::string>());
            }
        }
    }
    store.SetString("Saves count", std::to_string(copies * slots));
}

void BM_ConvertOldStoreInMemory(benchmark::State& state) {
    platform::DebugLog::SetEcho(false);
    for (auto _ : state) {
        // Each round needs a freshly filled old store, since the conversion changes the one it is
        // given; filling it is kept out of the timing.
        state.PauseTiming();
        platform::MemoryPrefStore store;
        LoadOldStore(store, static_cast<int>(state.range(0)));
        Prefs::Use(&store);
        state.ResumeTiming();
        SaveManager::CheckSaveVersion();
        state.PauseTiming();
        Prefs::Use(nullptr);
        state.ResumeTiming();
    }
}
// The argument is the number of copies of the fixture, so the two runs show how the cost grows
// with ten times the slots.
BENCHMARK(BM_ConvertOldStoreInMemory)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_ConvertOldStoreOnDisk(benchmark::State& state) {
    platform::DebugLog::SetEcho(false);
    for (auto _ : state) {
        state.PauseTiming();
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable
        // array.
        char pattern[] = "/tmp/coinspire-bench-XXXXXX";
        const fs::path dir = mkdtemp(pattern);
        {
            auto store = platform::SqlitePrefStore::Open(dir).store;
            LoadOldStore(*store, static_cast<int>(state.range(0)));
            // Committed before the clock starts, so the timed part does not pay for writing the
            // old entries.
            store->Commit();
            Prefs::Use(store.get());
            state.ResumeTiming();
            SaveManager::CheckSaveVersion();
            state.PauseTiming();
            // Detached before the block ends and destroys the store; the folder is removed only
            // after that, all with the clock paused.
            Prefs::Use(nullptr);
        }
        fs::remove_all(dir);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConvertOldStoreOnDisk)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

}  // namespace
