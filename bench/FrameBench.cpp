// One frame of the loop over a scene of 1,000 objects, without drawing.
#include <benchmark/benchmark.h>

#include "platform/app/FrameLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasScaler.h"
#include "platform/widgets/Image.h"

namespace {

using namespace platform;

// One addition is about the least an update can do, so the figure shows the loop's own cost per
// object, not the component's work.
class Spinner : public Component {
public:
    float angle = 0;

protected:
    void Update() override { angle += 1; }
};

// A hundred rows of nine cells give 100 + 900 = 1,000 objects, with the canvas on top of that.
// Only the 900 cells carry an image and an update. Cells are 90 wide and 100 apart, so neighbours
// in a row do not overlap.
void BuildThousand(Scene& scene) {
    GameObject* canvas = scene.CreateRoot("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    for (int row = 0; row < 100; ++row) {
        GameObject* group = canvas->CreateChild("Row");
        group->Transform().SetAnchored({0, 0}, {0, row * 20.0f}, {1080, 20}, {0, 0});
        for (int i = 0; i < 9; ++i) {
            GameObject* cell = group->CreateChild("Cell");
            cell->Transform().SetAnchored({0, 0}, {i * 100.0f, 0}, {90, 18}, {0, 0});
            cell->AddComponent<Image>();
            cell->AddComponent<Spinner>();
        }
    }
}

void BM_FrameWithThousandObjects(benchmark::State& state) {
    // Loading goes by name, so the builder has to be registered first.
    SceneManager::Register("Bench", &BuildThousand);
    SceneManager::LoadScene("Bench");
    for (auto _ : state) FrameLoop::RunFrame(1.0 / 60.0, nullptr);
    SceneManager::Reset();
}
BENCHMARK(BM_FrameWithThousandObjects)->Unit(benchmark::kMicrosecond);

}  // namespace
