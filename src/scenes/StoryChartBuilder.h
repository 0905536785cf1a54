#pragma once

#include "platform/render/Geometry.h"

namespace platform {
class GameObject;
}
class StoryChart;

// A life's story as the cards show it: a note on what the history holds,
// the chart with its legend, scales, age labels and mark dots, and the line
// that tells the tapped mark; each a child of the given content, in that
// order, the two texts in the colour of the card they sit on.
class StoryChartBuilder {
public:
    static StoryChart* Build(platform::GameObject* content, float width, platform::Color text);

private:
    static void BuildLegend(platform::GameObject* chart, float width);
    static void BuildScales(platform::GameObject* chart, StoryChart& form, float width);
    static void BuildDots(platform::GameObject* chart, StoryChart& form, float width);
};
