/*
 * Holds the pictures, sizes and colours of the tutorial layer as plain values, with Read as the
 * one place that fills them.
 */
#pragma once

#include <string>

#include "platform/data/LoadedOnce.h"
#include "platform/render/Geometry.h"

// The look of the tutorial layer, read from data/ui/tutorial.json.
struct TutorialStyle : platform::LoadedOnce<TutorialStyle> {
    std::string manPicture;
    std::string handPicture;
    platform::Vec2 manSize{300, 360};
    float manLeft = 20;
    float manBottom = 220;
    float handSize = 150;
    float frameWidth = 8;
    float slotTextTop = 300;
    platform::Vec2 slotTextSize{960, 240};
    float slotTextFont = 44;
    float slotTextCorner = 36;
    platform::Vec2 slotTextInset{36, 20};
    // Unlike the sizes above, the colours are given no initial value in this struct.
    platform::Color frame;
    platform::Color slotBox;
    platform::Color slotInk;
    static TutorialStyle Read();
};
