/*
 * Holds the layout values that StatusPanelBuilder reads, filled by Read from one file. The zeros
 * are just starting values, not a usable layout.
 */
#pragma once

#include <string>

#include "platform/data/LoadedOnce.h"
#include "platform/render/Geometry.h"

// The status panel over the game screen: sizes, fonts and pictures from
// data/ui/status_panel.json; its height is the game screen's.
struct StatusPanelStyle : platform::LoadedOnce<StatusPanelStyle> {
    float nameFont = 0;
    float nameMinFont = 0;
    platform::Vec2 namePlace;
    platform::Vec2 nameSize;
    float chipsLeft = 0;
    float chipsTop = 0;
    float moneyChipWidth = 0;
    // Shared by the health and mood chips; the money chip has its own width.
    float chipWidth = 0;
    float chipGap = 0;
    float chipHeight = 0;
    float chipIconLeft = 0;
    float chipIconSize = 0;
    float valueFont = 0;
    float valueMinFont = 0;
    float valueLeft = 0;
    float valueRight = 0;
    float buttonTop = 0;
    float buttonSize = 0;
    // Distances from the right edge are stored as positive numbers, and the builder negates them.
    float pauseRight = 0;
    float settingsRight = 0;
    float lineFont = 0;
    float lineTop = 0;
    // One size for the date, age and years-left labels.
    platform::Vec2 lineSize;
    float dateLeft = 0;
    float ageLeft = 0;
    float yearsLeftRight = 0;
    float ageBarTop = 0;
    platform::Vec2 ageBarSize;
    float boostTop = 0;
    platform::Vec2 boostSize;
    float boostIconLeft = 0;
    // Also the size of the ad icon on the work offer.
    float boostIconSize = 0;
    float boostFont = 0;
    float boostMinFont = 0;
    float boostTextLeft = 0;
    float boostTextRight = 0;
    float potionLeft = 0;
    float workTimeLeft = 0;
    float offerFont = 0;
    float offerMinFont = 0;
    // Takes the place of boostTextRight for the offer, whose right end also holds the ad icon.
    float offerTextRight = 0;
    float adRight = 0;
    std::string moneyPicture;
    std::string healthPicture;
    std::string moodPicture;
    std::string potionPicture;
    std::string workTimePicture;
    std::string adPicture;
    // Reads the file anew, throwing as Get does.
    static StatusPanelStyle Read();
};
