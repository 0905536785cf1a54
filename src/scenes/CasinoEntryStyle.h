#pragma once

#include <string>

#include "platform/data/LoadedOnce.h"
#include "platform/render/Geometry.h"

// The casino's open buttons low in the corners of the life page, each with
// its greyed twin for a life too young, from data/ui/casino_entry.json.
struct CasinoEntryStyle : platform::LoadedOnce<CasinoEntryStyle> {
    platform::Vec2 buttonSize;
    float buttonTop = 0;
    float buttonCorner = 0;
    platform::Vec2 buttonIconAt;
    float buttonIconSize = 0;
    float buttonLabelFont = 0;
    platform::Vec2 buttonLabelAt;
    float buttonLabelHeight = 0;
    float buttonLockSize = 0;
    float buttonLockRight = 0;
    float buttonLockTop = 0;
    std::string slotPicture;
    std::string roulettePicture;
    std::string lockPicture;
    platform::Color locked;
    platform::Color lockedLabel;
    platform::Color lockedIcon;
    static CasinoEntryStyle Read();
};
