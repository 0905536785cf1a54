#pragma once

#include <string>

#include "platform/render/Geometry.h"

// The casino's open buttons low in the corners of the life page, each with
// its greyed twin for a life too young, from data/ui/casino_entry.json.
struct CasinoEntryStyle {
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

    // Loads once; a broken file throws a DataError naming it and the entry.
    static const CasinoEntryStyle& Get();
    static CasinoEntryStyle Read();
};
