// The store's cost on the frame path (the end-of-frame commit) and at start.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/prefs/SqlitePrefStore.h"

namespace {

namespace fs = std::filesystem;
using platform::SqlitePrefStore;

fs::path FreshDir() {
    char pattern[] = "/tmp/coinspire-bench-XXXXXX";
    return mkdtemp(pattern);
}

std::string KeyOf(int i) { return "Save index " + std::to_string(i % 50) + " Experience Work" + std::to_string(i); }

void BM_CommitChangedKeys(benchmark::State& state) {
    const fs::path dir = FreshDir();
    {
        auto store = SqlitePrefStore::Open(dir).store;
        const int changed = static_cast<int>(state.range(0));
        int round = 0;
        for (auto _ : state) {
            state.PauseTiming();
            ++round;
            for (int i = 0; i < changed; ++i) store->SetInt(KeyOf(i), round);
            state.ResumeTiming();
            store->Commit();
        }
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_CommitChangedKeys)->Arg(1)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_OpenStore(benchmark::State& state) {
    const fs::path dir = FreshDir();
    {
        auto store = SqlitePrefStore::Open(dir).store;
        for (int i = 0; i < 5000; ++i) store->SetString(KeyOf(i), std::to_string(i * 37));
    }
    for (auto _ : state) {
        auto opened = SqlitePrefStore::Open(dir);
        benchmark::DoNotOptimize(opened.store->Find(KeyOf(4999)));
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_OpenStore)->Unit(benchmark::kMillisecond);

}  // namespace
