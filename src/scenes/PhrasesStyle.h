#pragma once

#include <string>

#include "platform/data/LoadedOnce.h"
#include "platform/render/Geometry.h"

// The player's speech bubble, the thinking cloud and the quick panel's
// phrase: sizes, fonts, colours and the tails' pictures from
// data/ui/phrases.json.
struct PhrasesStyle : platform::LoadedOnce<PhrasesStyle> {
    float bubbleCorner = 0;
    float tailLift = 0;
    float tailSize = 0;
    platform::Vec2 textInset;
    std::string tail;
    platform::Vec2 speechPlace;
    platform::Vec2 speechSize;
    float speechTailX = 0;
    float speechFont = 0;
    float cloudCorner = 0;
    platform::Vec2 cloudFromRight;
    platform::Vec2 cloudSize;
    platform::Vec2 bigPuffFromRight;
    float bigPuffSize = 0;
    platform::Vec2 smallPuffFromRight;
    float smallPuffSize = 0;
    float thinkFont = 0;
    platform::Vec2 thinkInset;
    platform::Vec2 phrazePlace;
    platform::Vec2 phrazeSize;
    float phrazeTailX = 0;
    float phrazeFont = 0;
    platform::Vec2 phrazeInset;
    platform::Color think;
    platform::Color phrazeInk;
    platform::Color phrazeRed;
    // Reads the file anew, throwing as Get does.
    static PhrasesStyle Read();
};
