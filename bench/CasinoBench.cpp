// The slot machine open and spinning under a shower of 70 coins: one frame
// of logic, and one frame drawn by the software renderer at 540 × 960.
#include <benchmark/benchmark.h>

#include "minigames/SlotController.h"
#include "persistence/SaveManager.h"
#include "platform/app/FrameLoop.h"
#include "platform/data/DataFile.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/random/Random.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/DateTime.h"
#include "platform/widgets/UiSystem.h"
#include "scenes/GameData.h"
#include "scenes/SceneCatalog.h"

namespace {

using namespace platform;

// A fixed step passed to every frame, so the simulated time does not depend on how fast the
// machine is.
constexpr double Frame = 1.0 / 60.0;
constexpr int Coins = 70;

// A life of 26 with the machine open; its reels run at full speed for as
// long as the benchmark lasts.
class SpinningMachine {
public:
    // The store is put in use first and the whole life is saved before the scene is loaded, so the
    // game opens on these values and not on a player's own save.
    SpinningMachine() {
        Prefs::Use(&store_);
        GameData::LoadAll();
        SpriteLibrary::SetRoot(DataFile::PathOf("art"));
        SaveManager::SavesCount(1);
        SaveManager::CurrentSaveIndex(0);
        SaveManager::SavePlayerMoney(5'000'000);
        SaveManager::SavePlayerHealth(90);
        SaveManager::SavePlayerMood(90);
        SaveManager::SavePlayerDateBirth(DateTime(2000, 1, 1));
        SaveManager::SavePlayerDateCurrent(DateTime(2026, 1, 2, 12, 0));
        SceneCatalog::RegisterAll();
        UiSystem::SetScreenSize(540, 960);
        Random::Seed(1);
        SceneManager::LoadScene("Game");
        // Half a second of frames lets the scene open and settle before the machine is touched.
        for (int i = 0; i < 30; ++i) FrameLoop::RunFrame(Frame, nullptr);
        SlotController& slot = *SlotController::Instance();
        slot.Show();
        // Both ends of each range are the same, so a random pick cannot shorten the spin: a
        // million seconds is over eleven days. It has to be set before the spin starts.
        for (auto& range : slot.extraSeconds) range = {1e6f, 1e6f};
        slot.coinDelay = 0;
        slot.StartSlot(-1);
        // One more second of frames, so that the timing begins with the spin well under way.
        for (int i = 0; i < 60; ++i) FrameLoop::RunFrame(Frame, nullptr);
    }
    // The scene goes while the store is still in use, and the store is detached before the member
    // itself is destroyed.
    ~SpinningMachine() {
        SceneManager::Reset();
        Prefs::Use(nullptr);
        SaveManager::CurrentSaveIndex(-1);
    }

    // A new shower whenever the last one has gone, outside the timing.
    static void KeepShowering(benchmark::State& state) {
        SlotController& slot = *SlotController::Instance();
        // Returning early keeps the cost of pausing and resuming the timer out of the frames that
        // need no new coins.
        if (slot.CoinCount() > 0) return;
        state.PauseTiming();
        slot.SpawnCoins(Coins, false);
        state.ResumeTiming();
    }

private:
    MemoryPrefStore store_;
};

// Runs once after the loop and judges only the final state: a stopped spin, or a count other than
// exactly 70, turns the result into an error.
void Check(benchmark::State& state) {
    const SlotController& slot = *SlotController::Instance();
    if (!slot.isSlotActive || slot.CoinCount() != Coins) state.SkipWithError("not spinning under 70 coins");
}

void BM_SlotSpinWithCoinsLogic(benchmark::State& state) {
    SpinningMachine machine;
    for (auto _ : state) {
        SpinningMachine::KeepShowering(state);
        FrameLoop::RunFrame(Frame, nullptr);
    }
    Check(state);
}
BENCHMARK(BM_SlotSpinWithCoinsLogic)->Unit(benchmark::kMicrosecond);

void BM_SlotSpinWithCoinsDrawn(benchmark::State& state) {
    SpinningMachine machine;
    // The renderer draws through the target's own SDL renderer, so the target is declared first
    // and destroyed last.
    OffscreenTarget target(540, 960);
    SdlRenderer renderer(target.Renderer());
    for (auto _ : state) {
        SpinningMachine::KeepShowering(state);
        FrameLoop::RunFrame(Frame, &renderer);
    }
    Check(state);
    // The rate divides the iterations by the measured time: 300 frames in 2 seconds read as 150.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                               benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SlotSpinWithCoinsDrawn)->Unit(benchmark::kMillisecond);

}  // namespace
