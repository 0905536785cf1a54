// A life's story on the frame path: one month's record added to a full
// history and written to the store, and the chart of a whole life drawn.
#include <benchmark/benchmark.h>

#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/RecordedFrame.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/UiSystem.h"
#include "scenes/StoryChartBuilder.h"
#include "scenes/UiBuilder.h"
#include "platform/time/DateTime.h"
#include "shell/LocalizationController.h"
#include "story/StoryChart.h"
#include "story/StoryRecorder.h"

namespace {

const platform::DateTime Birth(2000, 1, 1);

StoryRecorder::Snapshot At(int months) {
    return {Birth, Birth.AddMonths(months), 1'000'000'000LL + months * 7'777'777LL, 60, 40, months / 24};
}

// The month a long life spends most of its years in: a full, thinned history.
void BM_StoryMonthRecorded(benchmark::State& state) {
    platform::MemoryPrefStore store;
    platform::Prefs::Use(&store);
    StoryRecorder recorder(0);
    int month = 18 * 12;
    for (; month < 70 * 12; ++month) recorder.RecordMonth(At(month));
    for (auto _ : state) recorder.RecordMonth(At(month++));
    state.counters["records"] = static_cast<double>(recorder.Story().Months().size());
    platform::Prefs::Use(nullptr);
}
BENCHMARK(BM_StoryMonthRecorded)->Unit(benchmark::kMicrosecond);

// The chart of a life from 18 to 90 with a mark a year, drawn offscreen by
// the software renderer at the phone's size.
void BM_StoryChartDrawn(benchmark::State& state) {
    LocalizationController::LoadTables();
    platform::UiSystem::SetScreenSize(540, 960);
    StoryChart* chart = nullptr;
    platform::SceneManager::Register("StoryBench", [&chart](platform::Scene& scene) {
        platform::GameObject* canvas = UiBuilder::Canvas(scene, "Canvas");
        chart = StoryChartBuilder::Build(canvas, 860, platform::Color::White());
    });
    platform::SceneManager::LoadScene("StoryBench");
    LifeStory story;
    for (int month = 18 * 12; month <= 90 * 12; ++month) {
        story.AddMonth({month, month * 9'000'000LL, month % 100, 100 - month % 100, month / 24});
        if (month % 12 == 0) story.AddEvent({month, LifeStory::Mark::Promotion, 0, "Work101Name"});
    }
    chart->Show(story, false);
    platform::UiSystem::Layout();
    platform::RecordedFrame frame;
    frame.BeginFrame(540, 960, platform::Color::Black());
    chart->Draw(frame);
    state.counters["calls"] = static_cast<double>(frame.Size());
    platform::OffscreenTarget target(540, 960);
    platform::SdlRenderer renderer(target.Renderer());
    for (auto _ : state) {
        renderer.BeginFrame(540, 960, platform::Color::Black());
        chart->Draw(renderer);
    }
    platform::SceneManager::Reset();
}
BENCHMARK(BM_StoryChartDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
