/*
 * Holds the measures, pictures and colours that SlotPanelBuilder reads while it builds the panel.
 * The width in cabinetSize also steers the layout: reels, lamps and number displays are centred or
 * spread from it, whereas the multipliers and buttons stand at left edges given here and do not
 * follow a new width.
 */
#pragma once

#include <string>

#include "platform/data/LoadedOnce.h"
#include "platform/render/Geometry.h"

// The slot machine's cabinet, reels, lamps, displays, buttons and help card,
// from data/ui/slot.json. A pair of a button is its left edge and width.
struct SlotStyle : platform::LoadedOnce<SlotStyle> {
    platform::Vec2 cabinetSize;
    float cabinetTop = 0;
    float cabinetRimCorner = 0;
    float cabinetBodyCorner = 0;
    float cabinetBodyInset = 0;
    float cabinetArtTop = 0;
    platform::Vec2 cabinetArtSize;
    float reelsWidth = 0;
    float reelsGap = 0;
    float reelsTop = 0;
    float reelsHeight = 0;
    float reelsSymbolSize = 0;
    // Distance between a symbol and its first ghost, and from that one to the next.
    float reelsGhostStep = 0;
    float reelsFrameMargin = 0;
    float reelsFrameCorner = 0;
    float reelsWindowCorner = 0;
    platform::Vec2 reelsPayLineSize;
    float reelsPayLineGap = 0;
    float reelsPayLineCorner = 0;
    float lampsSize = 0;
    // How far the lamps' centres stand outside the reels, on all four sides.
    float lampsOut = 0;
    float multipliersLeft = 0;
    float multipliersStep = 0;
    // Measured from the lower edge of the reels, so the pills move along when reelsTop or
    // reelsHeight changes.
    float multipliersDrop = 0;
    platform::Vec2 multipliersSize;
    float multipliersCorner = 0;
    float multipliersFont = 0;
    float displaysTop = 0;
    platform::Vec2 displaysSize;
    float displaysCorner = 0;
    float displaysCaptionFont = 0;
    platform::Vec2 displaysCaptionAt;
    float displaysCaptionHeight = 0;
    float displaysCaptionAlpha = 0;
    float displaysDigitsRight = 0;
    float displaysDigitsTop = 0;
    float displaysDigitHeight = 0;
    // Nine digits and two points, plus displaysDigitsRight, have to fit in displaysSize.x, or the
    // leftmost digits leave the window.
    float displaysDigitWidth = 0;
    float displaysDigitFont = 0;
    float displaysPointWidth = 0;
    float displaysPointFont = 0;
    float buttonsTop = 0;
    float buttonsHeight = 0;
    float buttonsCorner = 0;
    platform::Vec2 buttonsBonus;
    platform::Vec2 buttonsSpin;
    platform::Vec2 buttonsHelp;
    float buttonsSpinFont = 0;
    platform::Vec2 buttonsSpinAt;
    platform::Vec2 buttonsSpinSize;
    float buttonsCostFont = 0;
    platform::Vec2 buttonsCostAt;
    platform::Vec2 buttonsCostSize;
    platform::Vec2 buttonsBonusIconAt;
    float buttonsBonusIconSize = 0;
    float buttonsBonusFont = 0;
    platform::Vec2 buttonsBonusAt;
    platform::Vec2 buttonsBonusSize;
    float buttonsHelpFont = 0;
    float closeSize = 0;
    // x counts from the right edge of the reference width, y from the top.
    platform::Vec2 closeOffset;
    // One number for both sides, as the help card is square.
    float helpSize = 0;
    float helpCorner = 0;
    float helpTitleFont = 0;
    platform::Vec2 helpTitleAt;
    platform::Vec2 helpTitleSize;
    float helpTextFont = 0;
    platform::Vec2 helpTextAt;
    platform::Vec2 helpTextSize;
    float helpOkBottom = 0;
    platform::Vec2 helpOkSize;
    std::string topPicture;
    std::string topFirePicture;
    std::string coinPicture;
    std::string lampPicture;
    platform::Color field;
    platform::Color lampOn;
    platform::Color lampOff;
    platform::Color bonusLit;
    platform::Color spinLit;
    platform::Color helpVeil;
    static SlotStyle Read();
};
