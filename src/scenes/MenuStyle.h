/*
 * Carries the measurements of the lives menu, and the colour that dims what lies below its cards,
 * as plain data for the layout code. Code takes the shared object through Get, which comes from
 * LoadedOnce, as MenuUi::Dimmer does for its colour. The floats start at 0, so one that is not
 * filled stays a zero size or offset instead of holding garbage.
 */
#pragma once

#include "platform/data/LoadedOnce.h"
#include "platform/render/Geometry.h"

// The lives menu's screens: the main screen, the new-life card, the two
// lists, the confirm and notice cards and the loading veil, from
// data/ui/menu.json. A pair named ...At is a top-left corner in its parent.
struct MenuStyle : platform::LoadedOnce<MenuStyle> {
    float titleFont = 0;
    // A ...Top is a single float, unlike the ...At pairs: it holds one coordinate, and the code
    // that places the object has to supply the other.
    float titleTop = 0;
    platform::Vec2 titleSize;
    float mottoFont = 0;
    float mottoTop = 0;
    platform::Vec2 mottoSize;
    float portraitTop = 0;
    float portraitSize = 0;
    float portraitInset = 0;
    platform::Vec2 mainButtonSize;
    float newLifeTop = 0;
    float continueTop = 0;
    float archiveTop = 0;
    platform::Vec2 settingsOffset;
    float settingsSize = 0;

    float cardCorner = 0;

    platform::Vec2 newGameSize;
    float newTitleFont = 0;
    platform::Vec2 newTitleAt;
    platform::Vec2 newTitleSize;
    float captionFont = 0;
    platform::Vec2 captionAt;
    platform::Vec2 captionSize;
    platform::Vec2 fieldAt;
    platform::Vec2 fieldSize;
    float fieldCorner = 0;
    float fieldInset = 0;
    float typedFont = 0;
    float placeholderFont = 0;
    platform::Vec2 tutorialAt;
    float tutorialSize = 0;
    float tutorialCorner = 0;
    float checkInset = 0;
    float checkCorner = 0;
    float tickFont = 0;
    float tutorialFont = 0;
    platform::Vec2 tutorialTextAt;
    platform::Vec2 tutorialTextSize;
    platform::Vec2 startAt;
    platform::Vec2 startSize;
    platform::Vec2 backAt;
    platform::Vec2 backSize;

    float listTitleFont = 0;
    float listTitleTop = 0;
    platform::Vec2 listTitleSize;
    platform::Vec2 listBackAt;
    float listBackSize = 0;
    float listTop = 0;
    float listWidth = 0;
    float listBottomGap = 0;
    float hintFont = 0;
    float hintHeight = 0;
    float emptyFont = 0;
    platform::Vec2 emptySize;

    platform::Vec2 deleteSize;
    float deleteFont = 0;
    platform::Vec2 deleteTextAt;
    platform::Vec2 deleteTextSize;
    platform::Vec2 deleteYesAt;
    platform::Vec2 deleteNoAt;
    platform::Vec2 deleteButtonSize;

    platform::Vec2 saveFailSize;
    float saveFailFont = 0;
    platform::Vec2 saveFailTextAt;
    platform::Vec2 saveFailTextSize;
    platform::Vec2 saveFailCloseAt;
    platform::Vec2 saveFailCloseSize;

    float loadingFadeTime = 0;
    float loadingOpacity = 0;
    float loadingCaptionFont = 0;
    float loadingCaptionRise = 0;
    platform::Vec2 loadingCaptionSize;
    float loadingPointsFont = 0;
    float loadingPointsDrop = 0;
    platform::Vec2 loadingPointsSize;

    // MenuUi::Dimmer reads an opacity of 0 as "use the alpha of dimmer", so a 0 here, if passed to
    // it, gives the usual dimming and not a clear layer.
    float noticeDim = 0;
    platform::Vec2 noticeSize;
    float noticeCorner = 0;
    float noticeFont = 0;
    float noticeInset = 0;
    float noticeTextBottom = 0;
    float noticeOkBottom = 0;
    platform::Vec2 noticeOkSize;

    // Laid over what lies below a card; its alpha is the usual dimming.
    platform::Color dimmer;
    // Returns by value, so the caller gets an object of its own; code that just needs a measure
    // goes through Get.
    static MenuStyle Read();
};
