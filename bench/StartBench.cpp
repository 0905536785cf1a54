// The start: the menu built and its first frame, once the data is loaded
// (BM_ColdLoadData covers that), and the sound a warm-up makes off that path.
#include <benchmark/benchmark.h>

#include "platform/app/FrameLoop.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/UiSystem.h"
#include "scenes/GameData.h"
#include "scenes/SceneCatalog.h"
#include "sound/MusicComposer.h"

namespace {

using namespace platform;

void BM_MenuToFirstFrame(benchmark::State& state) {
    MemoryPrefStore store;
    Prefs::Use(&store);
    GameData::LoadAll();
    SceneCatalog::RegisterAll();
    UiSystem::SetScreenSize(540, 960);
    for (auto _ : state) {
        SceneManager::LoadScene("Menu");
        FrameLoop::RunFrame(1.0 / 60.0, nullptr);
        state.PauseTiming();
        SceneManager::Reset();
        state.ResumeTiming();
    }
    Prefs::Use(nullptr);
}
BENCHMARK(BM_MenuToFirstFrame)->Unit(benchmark::kMillisecond);

// The three music tracks, the bulk of what the warm-up worker makes.
void BM_ComposeTracks(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(MusicComposer::Modest());
        benchmark::DoNotOptimize(MusicComposer::Busier());
        benchmark::DoNotOptimize(MusicComposer::Triumphant());
    }
}
BENCHMARK(BM_ComposeTracks)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
