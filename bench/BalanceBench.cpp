// The balance run as a benchmark: twenty lives of each policy through the
// game scene, with the figures the balance aims at as counters (the full
// tables come from coinspire_balance, bench/balance.md).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "balance/BalancePolicy.h"
#include "balance/BalanceRun.h"
#include "platform/data/DataFolder.h"

namespace {

constexpr int Lives = 20;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void BM_BalanceLives(benchmark::State& state) {
    const std::string name = BalancePolicy::Names()[static_cast<std::size_t>(state.range(0))];
    state.SetLabel(name);
    std::vector<LifeRecord> lives;
    float secondForDay = 1;
    for (auto _ : state) {
        const BalanceRun run(platform::DataFolder::Find(), 1, 1.0);
        secondForDay = run.NormalSecondForDay();
        lives = run.Play(*BalancePolicy::Named(name), Lives);
    }
    std::vector<double> ages;
    std::vector<double> hours;
    double wins = 0;
    double longestWait = 0;
    for (const LifeRecord& life : lives) {
        ages.push_back(life.endAge);
        hours.push_back(life.days * static_cast<double>(secondForDay) / 3600);
        wins += life.end == DeathType::Win ? 1 : 0;
        longestWait = std::max(longestWait, life.longestWaitDays * static_cast<double>(secondForDay) / 60);
    }
    state.counters["wins"] = wins;
    state.counters["end_age"] = Median(ages);
    state.counters["play_hours"] = Median(hours);
    state.counters["longest_wait_min"] = longestWait;
}
BENCHMARK(BM_BalanceLives)->DenseRange(0, 6)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
