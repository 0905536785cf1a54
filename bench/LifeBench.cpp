// The life's costs: loading every data file cold, formatting money, and one
// frame of the game scene with its status panel (logic only, no drawing).
#include <benchmark/benchmark.h>

#include "core/F.h"
#include "scenes/GameData.h"
#include "economy/Catalogue.h"
#include "persistence/ArtController.h"
#include "persistence/SaveManager.h"
#include "platform/app/FrameLoop.h"
#include "platform/data/DataFile.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneManager.h"
#include "scenes/SceneCatalog.h"
#include "shell/LocalizationController.h"

namespace {

using namespace platform;

// The three loaders read their files again each time, as at a first start;
// the pictures' sizes are read from disk, not from the library's cache.
void BM_ColdLoadData(benchmark::State& state) {
    SpriteLibrary::SetRoot(DataFile::Root() / "art");
    for (auto _ : state) {
        LocalizationController::LoadTables();
        benchmark::DoNotOptimize(Catalogue::Load(DataFile::PathOf("catalogue")));
        ArtController::LoadRegistry();
        SpriteLibrary::Clear();
        for (const std::string& head : ArtController::Loaded().HeadsYoung) {
            benchmark::DoNotOptimize(SpriteLibrary::Get(head));
        }
    }
}
BENCHMARK(BM_ColdLoadData)->Unit(benchmark::kMillisecond);

void BM_FormatMoney(benchmark::State& state) {
    std::int64_t value = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(F::GetString(value));
        value = value * 7 % 9999999967LL + 13;
    }
}
BENCHMARK(BM_FormatMoney);

void BM_GameSceneFrame(benchmark::State& state) {
    MemoryPrefStore store;
    Prefs::Use(&store);
    GameData::LoadAll();
    SceneCatalog::RegisterAll();
    SaveManager::StartNewGame();
    SceneManager::LoadScene("Game");
    FrameLoop::RunFrame(1.0 / 60.0, nullptr);
    if (SceneManager::ActiveScene() == nullptr || SceneManager::ActiveScene()->Name() != "Game") {
        state.SkipWithError("the game scene did not open");
    }
    for (auto _ : state) FrameLoop::RunFrame(1.0 / 60.0, nullptr);
    SceneManager::Reset();
    Prefs::Use(nullptr);
}
BENCHMARK(BM_GameSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
