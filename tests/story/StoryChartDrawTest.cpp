// What the chart draws from the extremes a stored history may hold.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "shell/LocalizationController.h"
#include "story/StoryChart.h"
#include "support/RecordingRenderer.h"
#include "support/UiTest.h"

namespace {

using testsupport::RecordingRenderer;

class StoryChartDrawTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        LocalizationController::LoadTables();
    }
    // The look values are set between AddComponent and Frame, so the frame that follows already
    // runs with them. A new chart is made for each case.
    StoryChart* MakeChart() {
        platform::GameObject* object = Place(canvas, "Story", {20, 40, 500, 320});
        auto* chart = object->AddComponent<StoryChart>();
        chart->look.plotLeft = 70;
        chart->look.plotRight = 30;
        chart->look.plotTop = 30;
        chart->look.plotHeight = 200;
        Frame();
        return chart;
    }
};

struct Extreme {
    const char* what;
    std::int64_t low;
    std::int64_t high;
    int work;
};

TEST_F(StoryChartDrawTest, EveryStrokeStaysInsideTheChartWhateverTheMoneyAndWork) {
    // The first case spans twice the largest int64, so high minus low does not fit in an int64.
    // The last has a span of 0, where scaling by the span would divide by zero.
    const Extreme cases[] = {
        {"the widest money a store may hold", -std::numeric_limits<std::int64_t>::max(),
         std::numeric_limits<std::int64_t>::max(), 3},
        {"a life deep in debt", -5'000'000, -10, -1},
        {"a work above the career's rungs", 0, 10, 999},
        {"money that never changes", 1000, 1000, 0},
    };
    for (const Extreme& c : cases) {
        SCOPED_TRACE(c.what);
        StoryChart* chart = MakeChart();
        LifeStory story;
        // The months are counted from birth: 216 is age 18, 400 is 33 years and 4 months, and the
        // mark at 300 falls between them. The two stats swap 0 and 100, so both limits are drawn.
        story.AddMonth({216, c.low, 0, 100, c.work});
        story.AddMonth({400, c.high, 100, 0, c.work});
        story.AddEvent({300, LifeStory::Mark::Bankruptcy, 0, {}});
        chart->Show(story, false);
        RecordingRenderer renderer;
        chart->Draw(renderer);
        const platform::Rect box = chart->rectTransform().ScreenRect();
        int lines = 0;
        for (const auto& call : renderer.Calls()) {
            if (call.kind != RecordingRenderer::Kind::Line) continue;
            ++lines;
            // A Line call keeps its two ends in one rect: x and y are the first point, w and h the
            // second point and not a size.
            for (const platform::Vec2 p : {platform::Vec2{call.rect.x, call.rect.y}, platform::Vec2{call.rect.w, call.rect.h}}) {
                ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
                EXPECT_GE(p.x, box.x);
                EXPECT_LE(p.x, box.Right() + 1) << "a stroke's end may reach past by its width alone";
                EXPECT_GE(p.y, box.y);
                EXPECT_LE(p.y, box.Bottom());
            }
        }
        // The grid, the mark, the career's level and the three lines at the least.
        EXPECT_GE(lines, 5 + 1 + 1 + 3);
        platform::Destroy(&chart->gameObject());
        Frame();
    }
}

}  // namespace
