/*
 * Holds the measurements and the one colour the life card is laid out with, kept apart from the
 * code that places the widgets. The floats start at 0 until Read fills them.
 */
#pragma once

#include "platform/data/LoadedOnce.h"
#include "platform/render/Geometry.h"

// The life card of the lives menu, from data/ui/menu_card.json.
struct MenuCardStyle : platform::LoadedOnce<MenuCardStyle> {
    platform::Vec2 size;
    float corner = 0;
    float margin = 0;
    float textLeft = 0;
    float lineHeight = 0;
    float captionFont = 0;
    // Also the distance from textLeft to the age and date values.
    float captionWidth = 0;
    float headSize = 0;
    float headInset = 0;
    float nameFont = 0;
    float nameMinFont = 0;
    float nameTop = 0;
    float nameWidth = 0;
    float nameHeight = 0;
    float ageTop = 0;
    float ageFont = 0;
    float ageWidth = 0;
    float cornerButton = 0;
    // From the right margin to the story button's left edge.
    float storyRight = 0;
    float chipTop = 0;
    float chipHeight = 0;
    float chipCorner = 0;
    float chipIconInset = 0;
    float chipIconSize = 0;
    float chipValueLeft = 0;
    float chipValuePad = 0;
    float chipFont = 0;
    float chipMinFont = 0;
    float moneyWidth = 0;
    // Like moodLeft, counted from textLeft, not from the card's edge.
    float healthLeft = 0;
    float moodLeft = 0;
    float statWidth = 0;
    float buttonLeft = 0;
    platform::Vec2 buttonSize;
    float buttonFont = 0;
    float buttonMinFont = 0;
    // How far the main button's top lies above picturesTop.
    float buttonRise = 0;
    float bornTop = 0;
    float diedTop = 0;
    float dateFont = 0;
    float dateWidth = 0;
    float unreadableFont = 0;
    float unreadableTop = 0;
    float unreadableHeight = 0;
    float pictureSize = 0;
    // From one picture's left edge to the next, so it includes pictureSize.
    float pictureStep = 0;
    float picturesTop = 0;
    // The plate of a life that reached the top.
    platform::Color won;
    static MenuCardStyle Read();
};
