#pragma once

#include <string>

#include "platform/data/LoadedOnce.h"
#include "platform/render/Geometry.h"

// The speech bubbles of the day's messages and the parrot: sizes, fonts,
// colours and the tails' pictures from data/ui/messages.json. Positions are
// on the reference screen, the tail's tip the bubble's anchor.
struct MessageStyle : platform::LoadedOnce<MessageStyle> {
    float sayCorner = 0;
    float tailSize = 0;
    float tailOverlap = 0;
    platform::Vec2 startSize;
    platform::Vec2 textStartSize;
    float messageTop = 0;
    float messageLeft = 0;
    float messageTailX = 0;
    float messageFont = 0;
    float messageMaxTextWidth = 0;
    float messageMinWidth = 0;
    float messageAddWidth = 0;
    float messageAddHeight = 0;
    std::string messageTail;
    float parrotTailRight = 0;
    float parrotTailTop = 0;
    float parrotTailX = 0;
    float parrotFont = 0;
    float parrotMaxTextWidth = 0;
    float parrotMinWidth = 0;
    float parrotAddWidth = 0;
    float parrotAddHeight = 0;
    std::string parrotTail;
    platform::Color parrotSay;
    platform::Color parrotText;
    // Reads the file anew, throwing as Get does.
    static MessageStyle Read();
};
