// The economy's costs: one month tick with every slot filled, and a whole
// life from 18 to the end played by a simple policy at the fastest clock
// that still sees every day (one in-game day a frame), in memory and on disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include <chrono>

#include "CareerPolicy.h"
#include "scenes/GameData.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "economy/Item.h"
#include "economy/ItemsController.h"
#include "economy/Study.h"
#include "end_of_life/GameOver.h"
#include "persistence/SaveManager.h"
#include "platform/app/FrameLoop.h"
#include "platform/data/DataFile.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneManager.h"
#include "scenes/GameScreenBuilder.h"
#include "scenes/SceneCatalog.h"
#include "screen/ScreenRefresh.h"
#include "screen/SubTab.h"
#include "screen/TabsController.h"
#include "platform/events/OwnedEvent.h"

namespace {

using namespace platform;

bool OpenLife(PrefStore& store, benchmark::State& state) {
    Prefs::Use(&store);
    GameData::LoadAll();
    SpriteLibrary::SetRoot(DataFile::PathOf("art"));
    SceneCatalog::RegisterAll();
    SaveManager::StartNewGame();
    SaveManager::SavePlayerMoney(1000);
    SaveManager::SavePlayerDateBirth(DateTime(2000, 1, 1));
    SaveManager::SavePlayerDateCurrent(DateTime(2018, 1, 2, 12, 0));
    SceneManager::LoadScene("Game");
    FrameLoop::RunFrame(1.0 / 60.0, nullptr);
    if (SceneManager::ActiveScene() != nullptr && SceneManager::ActiveScene()->Name() == "Game") {
        return true;
    }
    state.SkipWithError("the game scene did not open");
    return false;
}

void CloseLife() {
    SceneManager::Reset();
    Prefs::Use(nullptr);
}

// Every slot holds something the money always covers; the courses start
// over each month so both are charged every time.
void FillEverySlot(ItemsController& c) {
    for (ItemType type : {ItemType::Cloth, ItemType::Car, ItemType::Home, ItemType::Food,
                          ItemType::Family, ItemType::Cat, ItemType::Dog, ItemType::Parrot}) {
        const auto& items = ItemsController::GetItems(type);
        ItemsController::SetItem(items[items.size() / 2], false);
    }
    c.currentWorkIndex = 0;
    c.currentWorkAdditionalIndex = 0;
    c.currentStudyIndex1 = 0;
    c.currentStudyIndex2 = 1;
    ItemsController::Studies[0]->exp = 0;
    ItemsController::Studies[1]->exp = 0;
}

// The screen as a player who has looked at every list sees it: every row
// started by its list being shown once, then the career page showing, where
// the work rows listen to the month themselves.
void VisitEveryList() {
    constexpr double frame = 1.0 / 60.0;
    const auto run = [](int frames) {
        for (int i = 0; i < frames; ++i) FrameLoop::RunFrame(frame, nullptr);
    };
    for (int index = 0; index <= SubTab::Studies; ++index) {
        SubTab::Instance()->Show(index);
        run(20);
        SubTab::Instance()->Hide();
        run(20);
    }
    for (int tab : {GameScreenBuilder::ThingsTab, GameScreenBuilder::FamilyTab,
                    GameScreenBuilder::HealthTab, GameScreenBuilder::CareerTab}) {
        TabsController::Instance()->ClickTab(tab);
        run(40);
    }
}

using Clock = std::chrono::steady_clock;

// A new month as the clock raises it, and the screen's refresh after it;
// returns when the refresh began. Not inlined, so a profiler can single it out.
[[gnu::noinline]] Clock::time_point RaiseMonth() {
    Clock::time_point tickEnd;
    {
        ScreenRefresh::Batch month;
        platform::RaiseAsOwner::Raise(TimeController::MonthChanged);
        tickEnd = Clock::now();
    }
    return tickEnd;
}

// The whole month as the clock raises it in the game scene with every row of
// the screen built and started: the economy's tick, the stats' month and what
// else listens, then the screen's refresh of the same frame. The refresh's
// share is reported as refresh_us.
void BM_MonthTick(benchmark::State& state) {
    MemoryPrefStore store;
    if (!OpenLife(store, state)) return;
    VisitEveryList();
    ItemsController& controller = *ItemsController::Instance();
    Player::Money(1'000'000'000'000'000LL);
    double refresh = 0;
    for (auto _ : state) {
        FillEverySlot(controller);
        Player::Health(100);
        Player::Mood(100);
        FrameLoop::RunFrame(0, nullptr);
        const Clock::time_point start = Clock::now();
        const Clock::time_point tickEnd = RaiseMonth();
        const Clock::time_point end = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        refresh += std::chrono::duration<double, std::micro>(end - tickEnd).count();
    }
    state.counters["refresh_us"] = benchmark::Counter(refresh, benchmark::Counter::kAvgIterations);
    CloseLife();
}
BENCHMARK(BM_MonthTick)->Unit(benchmark::kMicrosecond)->UseManualTime();

// A new life from 18 to its end by age, a day a frame; `frame` runs each one.
template <typename Frame>
void PlayLife(PrefStore& store, CareerPolicy& policy, benchmark::State& state, Frame frame) {
    if (!OpenLife(store, state)) return;
    const double day = TimeController::Instance()->SecondForDay();
    policy = CareerPolicy{};
    policy.Attach();
    while (GameOver::LastDeath() != DeathType::Age &&
           SceneManager::ActiveScene()->Name() == "Game") {
        frame(day);
        policy.ReviveIfLost();
    }
    policy.Detach();
    CloseLife();
}

void BM_WholeLife(benchmark::State& state) {
    int months = 0;
    CareerPolicy policy;
    for (auto _ : state) {
        MemoryPrefStore store;
        auto counter = TimeController::MonthChanged.Connect(nullptr, [&months] { ++months; });
        PlayLife(store, policy, state, [](double day) { FrameLoop::RunFrame(day, nullptr); });
    }
    state.counters["months"] = benchmark::Counter(months, benchmark::Counter::kAvgIterations);
    state.counters["works"] = policy.worksTaken;
    state.counters["revivals"] = policy.revivals;
}
BENCHMARK(BM_WholeLife)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same life on the real store in a fresh folder: each frame's time with
// its commit, as a distribution (counters in ms), and the log left at the end.
void BM_WholeLifeOnDisk(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    CareerPolicy policy;
    std::vector<double> frames;
    std::uintmax_t walBytes = 0;
    for (auto _ : state) {
        char pattern[] = "/tmp/coinspire-bench-XXXXXX";
        const std::filesystem::path dir = mkdtemp(pattern);
        {
            auto store = SqlitePrefStore::Open(dir).store;
            PlayLife(*store, policy, state, [&frames](double day) {
                const auto start = Clock::now();
                FrameLoop::RunFrame(day, nullptr);
                frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            });
            std::error_code ec;
            walBytes = std::filesystem::file_size(store->File().string() + "-wal", ec);
        }
        std::filesystem::remove_all(dir);
    }
    if (frames.empty()) return;
    std::sort(frames.begin(), frames.end());
    const auto at = [&frames](double q) {
        return frames[static_cast<std::size_t>(q * static_cast<double>(frames.size() - 1))];
    };
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["min_ms"] = frames.front();
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["p999_ms"] = at(0.999);
    state.counters["max_ms"] = frames.back();
    state.counters["wal_KB"] = static_cast<double>(walBytes) / 1024;
}
BENCHMARK(BM_WholeLifeOnDisk)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
