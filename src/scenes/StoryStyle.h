#pragma once

#include <array>

#include "platform/render/Geometry.h"
#include "story/LifeStory.h"

// The look of a life's story: the chart's parts and sizes, its colours, the
// colour of each kind of mark, and the panel that shows a running life's
// story; read from data/ui/story.json.
struct StoryStyle {
    float height = 640;
    float legendHeight = 56;
    float plotTop = 72;
    float plotHeight = 340;
    float axisHeight = 46;
    float laneHeight = 140;
    float moneyAxisWidth = 140;
    float statsAxisWidth = 64;
    float radius = 28;
    float lineWidth = 5;
    float stepWidth = 10;
    float gridWidth = 2;
    float markLineWidth = 2;
    float selectedLineWidth = 4;
    float dotSize = 30;
    float selectedDotSize = 44;
    float dotHit = 64;
    float columnWidth = 36;
    float labelFont = 30;
    float legendFont = 30;
    float swatch = 26;
    float captionFont = 36;
    float noteFont = 32;
    float captionHeight = 110;
    float titleFont = 40;
    float panelWidth = 980;
    float panelHeight = 1260;
    float panelInset = 60;
    float buttonHeight = 130;
    float buttonFont = 46;
    float cardButton = 90;
    platform::Color background;
    platform::Color plot;
    platform::Color grid;
    platform::Color axisText;
    platform::Color caption;
    platform::Color money;
    platform::Color health;
    platform::Color mood;
    platform::Color career;
    platform::Color markLine;
    platform::Color selected;
    platform::Color panelCard;
    std::array<platform::Color, LifeStory::MarkKinds> marks;

    // Loads once; a broken file throws a DataError naming it and the entry.
    static const StoryStyle& Get();
    // Reads the file anew, throwing as Get does.
    static StoryStyle Read();
};
