// The log console shown over the menu with its rows full: a frame in which
// one line is written (a row made and measured, the others moved, the oldest
// dropped), and a frame in which nothing is.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/app/FrameLoop.h"
#include "platform/log/DebugLog.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/LogConsole.h"
#include "platform/widgets/UiSystem.h"
#include "scenes/GameData.h"
#include "scenes/SceneCatalog.h"
#include "services/debug/DebugConsoleInitalizer.h"

namespace {

using namespace platform;

void ShowFullConsole() {
    DebugLog::SetEcho(false);
    GameData::LoadAll();
    SceneCatalog::RegisterAll();
    UiSystem::SetScreenSize(540, 960);
    SceneManager::LoadScene("Menu");
    FrameLoop::RunFrame(1.0 / 60.0, nullptr);
    for (std::size_t i = 0; i < LogConsole::MaxRows; ++i) {
        DebugLog::Warning("A line of the log that is long enough to wrap once on the console's width, number " +
                          std::to_string(i));
    }
    DebugConsoleInitalizer::Instance()->ActivateLogConsole(true);
    FrameLoop::RunFrame(1.0 / 60.0, nullptr);
}

void BM_LogConsoleFrameWithNewLine(benchmark::State& state) {
    MemoryPrefStore store;
    Prefs::Use(&store);
    ShowFullConsole();
    int n = 0;
    for (auto _ : state) {
        DebugLog::Info("Another line of the log that is long enough to wrap once on the console's width, " +
                       std::to_string(++n));
        FrameLoop::RunFrame(1.0 / 60.0, nullptr);
    }
    SceneManager::Reset();
    Prefs::Use(nullptr);
}
BENCHMARK(BM_LogConsoleFrameWithNewLine)->Unit(benchmark::kMicrosecond);

void BM_LogConsoleFrameQuiet(benchmark::State& state) {
    MemoryPrefStore store;
    Prefs::Use(&store);
    ShowFullConsole();
    for (auto _ : state) FrameLoop::RunFrame(1.0 / 60.0, nullptr);
    SceneManager::Reset();
    Prefs::Use(nullptr);
}
BENCHMARK(BM_LogConsoleFrameQuiet)->Unit(benchmark::kMicrosecond);

}  // namespace
