// The game screen with every list built: one frame of logic, one frame drawn
// by the software renderer at 540 × 960, and opening a sub-tab and the card.
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include "scenes/GameData.h"
#include "economy/ItemsController.h"
#include "persistence/SaveManager.h"
#include "platform/app/FrameLoop.h"
#include "platform/app/WindowLoop.h"
#include "platform/data/DataFile.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "core/TimeController.h"
#include "platform/render/FramePresenter.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/DateTime.h"
#include "platform/widgets/UiSystem.h"
#include "scenes/GameScene.h"
#include "scenes/GameScreenBuilder.h"
#include "scenes/SceneCatalog.h"
#include "screen/ItemFormBig.h"
#include "screen/ItemFormLittle.h"
#include "screen/SubTab.h"
#include "screen/UpdateManager.h"

namespace {

using namespace platform;

constexpr double Frame = 1.0 / 60.0;

// A life of 25 with money, in the game scene with the screen.
class ScreenRun {
public:
    ScreenRun() {
        Prefs::Use(&store_);
        GameData::LoadAll();
        SpriteLibrary::SetRoot(DataFile::PathOf("art"));
        SaveManager::SavesCount(1);
        SaveManager::CurrentSaveIndex(0);
        SaveManager::SavePlayerMoney(5'000'000);
        SaveManager::SavePlayerHealth(90);
        SaveManager::SavePlayerMood(90);
        SaveManager::SavePlayerDateBirth(DateTime(2000, 1, 1));
        SaveManager::SavePlayerDateCurrent(DateTime(2025, 1, 2, 12, 0));
        // The screen itself: a tutorial step's hint pulses on every frame.
        SaveManager::SaveTutorEnabled(false);
        SceneCatalog::RegisterAll();
        UiSystem::SetScreenSize(540, 960);
        SceneManager::LoadScene("Game");
        for (int i = 0; i < 60; ++i) FrameLoop::RunFrame(Frame, nullptr);
    }
    ~ScreenRun() {
        SceneManager::Reset();
        Prefs::Use(nullptr);
        SaveManager::CurrentSaveIndex(-1);
    }

private:
    MemoryPrefStore store_;
};

void BM_GameScreenFrameLogic(benchmark::State& state) {
    ScreenRun run;
    for (auto _ : state) FrameLoop::RunFrame(Frame, nullptr);
}
BENCHMARK(BM_GameScreenFrameLogic)->Unit(benchmark::kMicrosecond);

void BM_GameScreenFrameDrawn(benchmark::State& state) {
    ScreenRun run;
    OffscreenTarget target(540, 960);
    SdlRenderer renderer(target.Renderer());
    for (auto _ : state) FrameLoop::RunFrame(Frame, &renderer);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                               benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GameScreenFrameDrawn)->Unit(benchmark::kMillisecond);

// A frame of the window while nothing on screen changes: logic, the frame
// recorded and found equal to the one presented, nothing drawn.
void BM_GameScreenFrameUnchanged(benchmark::State& state) {
    ScreenRun run;
    OffscreenTarget target(540, 960);
    SdlRenderer renderer(target.Renderer());
    FramePresenter presenter(renderer, {});
    TimeController::SetPause(true);
    for (int i = 0; i < 2; ++i) FrameLoop::RunFrame(Frame, presenter);
    for (auto _ : state) benchmark::DoNotOptimize(FrameLoop::RunFrame(Frame, presenter));
    state.counters["presents"] = static_cast<double>(presenter.Presented());
}
BENCHMARK(BM_GameScreenFrameUnchanged)->Unit(benchmark::kMicrosecond);

// A changed frame drawn and presented in a real window with the game's
// renderer and present path: run it under a display (Xvfb), else it skips.
void BM_GameScreenFramePresented(benchmark::State& state) {
    WindowLoop::PreferSoftwarePresent();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 540, 960, 0);
    SDL_Renderer* sdl = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (sdl != nullptr) {
        ScreenRun run;
        SdlRenderer renderer(sdl);
        FramePresenter presenter(renderer, [sdl] { SDL_RenderPresent(sdl); });
        for (auto _ : state) {
            presenter.Invalidate();
            FrameLoop::RunFrame(Frame, presenter);
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(sdl, &info);
        state.SetLabel(info.name);
        SDL_DestroyRenderer(sdl);
    } else {
        state.SkipWithError(SDL_GetError());
    }
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_GameScreenFramePresented)->Unit(benchmark::kMillisecond);

// Open and slide in a sub-tab, then slide it out again.
void BM_GameScreenOpenSubTab(benchmark::State& state) {
    ScreenRun run;
    for (auto _ : state) {
        SubTab::Instance()->Show(SubTab::Homes);
        for (int i = 0; i < 16; ++i) FrameLoop::RunFrame(Frame, nullptr);
        SubTab::Instance()->Hide();
        for (int i = 0; i < 16; ++i) FrameLoop::RunFrame(Frame, nullptr);
    }
}
BENCHMARK(BM_GameScreenOpenSubTab)->Unit(benchmark::kMicrosecond);

// The same slides drawn every frame: panels in motion miss the panel cache,
// which is keyed by place, so this is where it costs most.
void BM_GameScreenSubTabSlideDrawn(benchmark::State& state) {
    ScreenRun run;
    OffscreenTarget target(540, 960);
    SdlRenderer renderer(target.Renderer());
    for (auto _ : state) {
        SubTab::Instance()->Show(SubTab::Homes);
        for (int i = 0; i < 16; ++i) FrameLoop::RunFrame(Frame, &renderer);
        SubTab::Instance()->Hide();
        for (int i = 0; i < 16; ++i) FrameLoop::RunFrame(Frame, &renderer);
    }
}
BENCHMARK(BM_GameScreenSubTabSlideDrawn)->Unit(benchmark::kMillisecond);

// Open the card of a home row until it stands, then close it.
void BM_GameScreenOpenCard(benchmark::State& state) {
    ScreenRun run;
    ItemFormLittle* row = UpdateManager::Instance()->HomeForms[3].Get();
    for (auto _ : state) {
        ItemFormBig::Instance()->Show(row);
        for (int i = 0; i < 2; ++i) FrameLoop::RunFrame(Frame, nullptr);
        ItemFormBig::Instance()->ClickClose();
        for (int i = 0; i < 2; ++i) FrameLoop::RunFrame(Frame, nullptr);
    }
}
BENCHMARK(BM_GameScreenOpenCard)->Unit(benchmark::kMicrosecond);

}  // namespace
