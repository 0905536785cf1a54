#pragma once

#include "platform/data/LoadedOnce.h"
#include "platform/render/Geometry.h"
#include "story/StoryChart.h"

// The look of a life's story: the chart's parts and sizes, its colours, the
// colour of each kind of mark, and the panel that shows a running life's
// story; read from data/ui/story.json.
struct StoryStyle : platform::LoadedOnce<StoryStyle> {
    // The chart's own sizes and colours, as it draws them.
    StoryChart::Look chart;
    float height = 640;
    float legendHeight = 56;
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
    // The chart's texts: the line spacing and height (in fonts) of the note
    // and caption, how far the labels may shrink (of their font), and the
    // gaps that keep them clear of the plot.
    float lineSpacing = 1.1f;
    float lineHeight = 1.5f;
    float shrink = 0.7f;
    float legendTop = 8;
    float legendGap = 10;
    float legendTrim = 16;
    float scaleGap = 6;
    float scaleTrim = 10;
    float scaleNudge = 4;
    float ageAxisGap = 40;
    platform::Color axisText;
    platform::Color caption;
    platform::Color panelCard;
    // Reads the file anew, throwing as Get does.
    static StoryStyle Read();
};
