/*
 * Holds what RoulettePanelBuilder needs to lay out the table, in public members that Read fills
 * from the file. Members are grouped by the part of the panel they belong to, and most positions
 * count from the table's top left corner.
 */
#pragma once

#include <string>

#include "platform/data/LoadedOnce.h"
#include "platform/render/Geometry.h"

// The roulette table: its wheel, the boxes of figures, the cells and the chips,
// from data/ui/roulette.json. A pair of a box is its left edge past the margin
// and its width.
struct RouletteStyle : platform::LoadedOnce<RouletteStyle> {
    platform::Vec2 tableSize;
    float tableTop = 0;
    float tableRimCorner = 0;
    float tableFeltCorner = 0;
    float tableFeltInset = 0;
    float tableMargin = 0;
    float statusFont = 0;
    // Left and top of the status line; the left is kept free on the right side too.
    platform::Vec2 statusAt;
    float statusHeight = 0;
    float wheelSize = 0;
    float wheelTop = 0;
    float wheelNumberRadius = 0;
    float wheelNumberFont = 0;
    platform::Vec2 wheelNumberSize;
    float wheelBallSize = 0;
    float infoTop = 0;
    float infoHeight = 0;
    float infoCorner = 0;
    // For example {0, 200} with a margin of 20 is a box from 20 to 220.
    platform::Vec2 infoLastWin;
    platform::Vec2 infoSum;
    platform::Vec2 infoBonus;
    float infoCaptionFont = 0;
    float infoCaptionAlpha = 0;
    platform::Vec2 infoCaptionAt;
    float infoCaptionHeight = 0;
    float infoValueFont = 0;
    float infoValueTop = 0;
    float infoValueHeight = 0;
    // Counted past the margin; no width is stored, as the button runs on to the right margin.
    float infoAdLeft = 0;
    float infoAdFont = 0;
    float cellsTop = 0;
    float cellsHeight = 0;
    float cellsGap = 0;
    float cellsCorner = 0;
    float cellsFont = 0;
    platform::Vec2 cellsLabelInset;
    float cellsMarkerSize = 0;
    float cellsMarkerRight = 0;
    float cellsMarkerFont = 0;
    float cellsMarkerInset = 0;
    float chipsTop = 0;
    float chipsSize = 0;
    // How far a chip can rise; it is also added to the height of the row.
    float chipsRaise = 0;
    float chipsRowWidth = 0;
    // An upper bound: chips move closer together rather than pass it.
    float chipsSpacing = 0;
    float chipsFont = 0;
    float chipsValueInset = 0;
    float chipsStartWidth = 0;
    float chipsStartDrop = 0;
    float closeSize = 0;
    // Distance of the close button from the table's right and top edges.
    platform::Vec2 closeOffset;
    std::string wheelPicture;
    std::string ballPicture;
    std::string markerPicture;
    platform::Color field;
    static RouletteStyle Read();
};
