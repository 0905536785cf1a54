/*
 * Keeps the sizes, offsets, font sizes and the screen colour of these screens as one flat record,
 * with no behaviour beyond Read. The struct names itself as the template argument of LoadedOnce,
 * so the shared base works with this exact type.
 */
#pragma once

#include "platform/data/LoadedOnce.h"
#include "platform/render/Geometry.h"

// The notices of a life in danger and of its end: the modal cards, the
// revival screen with its offers and the screen of a death by age, from
// data/ui/game_over.json.
struct GameOverStyle : platform::LoadedOnce<GameOverStyle> {
    // The float fields start at zero, so one that Read leaves unset gives a zero measure, not an
    // undefined number. The Vec2 and Color fields have no initializer here and depend on their own
    // types for a start value.
    platform::Vec2 cardSize;
    float cardCorner = 0;
    float cardDrop = 0;
    float cardTitleFont = 0;
    float cardTitleTop = 0;
    platform::Vec2 cardTitleSize;
    float cardTextFont = 0;
    float cardLineSpacing = 0;
    float cardTextSide = 0;
    float cardTextTop = 0;
    float cardTextBottom = 0;
    float cardOkBottom = 0;
    platform::Vec2 cardOkSize;
    float iconSize = 0;
    float iconRing = 0;
    float iconGlyphFont = 0;
    float screenWidth = 0;
    float screenTitleFont = 0;
    float screenTitleHeight = 0;
    float revivalTitleTop = 0;
    // The ad and the premium offer carry the same three measures, in line with the top, height and
    // gainsTop parameters of GameOverPanelBuilder::BuildOffer.
    float revivalAdTop = 0;
    float revivalAdHeight = 0;
    float revivalAdGainsTop = 0;
    float revivalPremiumTop = 0;
    float revivalPremiumHeight = 0;
    float revivalPremiumGainsTop = 0;
    float revivalQuickTop = 0;
    float revivalQuickHeight = 0;
    float revivalExitsTop = 0;
    float revivalExitHeight = 0;
    float revivalExitFont = 0;
    float revivalExitGap = 0;
    float offerCorner = 0;
    float offerTextFont = 0;
    float offerTextTop = 0;
    platform::Vec2 offerTextSize;
    float offerButtonBottom = 0;
    platform::Vec2 offerButtonSize;
    float offerAdLabelLeft = 0;
    float offerAdLabelRight = 0;
    float offerAdLabelPad = 0;
    float offerAdIconLeft = 0;
    float offerAdIconSize = 0;
    float gainsWidth = 0;
    float gainsHeight = 0;
    float gainsIconSize = 0;
    float gainsFont = 0;
    float gainsValueLeft = 0;
    float gainsStatWidth = 0;
    float gainsMoodLeft = 0;
    float gainsMoneyLeft = 0;
    float gainsMoneyWidth = 0;
    float progressTop = 0;
    float progressLeft = 0;
    float progressWidth = 0;
    float progressHeight = 0;
    float progressCut = 0;
    float progressCountFont = 0;
    float progressCountRise = 0;
    platform::Vec2 progressCountSize;
    float oldAgePortraitTop = 0;
    float oldAgePortraitSize = 0;
    float oldAgePortraitInset = 0;
    float oldAgeTitleTop = 0;
    float oldAgeTextFont = 0;
    float oldAgeLineSpacing = 0;
    float oldAgeTextTop = 0;
    platform::Vec2 oldAgeTextSize;
    float oldAgeExitFont = 0;
    float oldAgeExitWidth = 0;
    float oldAgeEpitaphTop = 0;
    float oldAgeMenuTop = 0;
    platform::Color screenColour;
    // Returns the whole record by value. A field added above has to be filled in there too, or it
    // keeps its start value.
    static GameOverStyle Read();
};
