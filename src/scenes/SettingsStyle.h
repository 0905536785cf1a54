/*
 * Holds the measures, font sizes and knob colour of the settings panel as plain values, and Read
 * returns one filled from the style file. Every member here has its own row in the table inside
 * Read, so a new member needs a row there as well, or it stays at its default.
 */
#pragma once

#include "platform/data/LoadedOnce.h"
#include "platform/render/Geometry.h"

// The settings panel, its switches and the erase confirm card, from
// data/ui/settings.json.
struct SettingsStyle : platform::LoadedOnce<SettingsStyle> {
    // A Vec2 carries a width and height, or an offset, as one value, so it matches one key in the
    // file and not two.
    platform::Vec2 cardSize;
    float cardCorner = 0;
    float titleFont = 0;
    float titleTop = 0;
    platform::Vec2 titleSize;
    platform::Vec2 closeOffset;
    float closeSize = 0;
    float closeFont = 0;
    float rowWidth = 0;
    float rowHeight = 0;
    float rowsTop = 0;
    float rowStep = 0;
    float rowCorner = 0;
    float rowFont = 0;
    float labelLeft = 0;
    float labelGap = 0;
    platform::Vec2 switchSize;
    float knobInset = 0;
    float switchRight = 0;
    float languageLabelTop = 0;
    float languageLabelHeight = 0;
    float choiceOffset = 0;
    float choiceBottom = 0;
    platform::Vec2 choiceSize;
    float smallButtonFont = 0;
    float wideButtonFont = 0;
    float wideButtonBottom = 0;
    float wideButtonHeight = 0;
    platform::Vec2 confirmSize;
    float confirmTitleFont = 0;
    float confirmTitleTop = 0;
    platform::Vec2 confirmTitleSize;
    float confirmTextFont = 0;
    float confirmLineSpacing = 0;
    float confirmTextSide = 0;
    float confirmTextTop = 0;
    float confirmTextBottom = 0;
    float confirmButtonOffset = 0;
    float confirmButtonBottom = 0;
    platform::Vec2 confirmButtonSize;
    platform::Color knob;
    static SettingsStyle Read();
};
