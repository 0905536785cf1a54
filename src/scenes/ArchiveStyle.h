/*
 * Holds the archive's measurements and colours as plain public fields, which Read fills from the
 * data file. Fields named won, lost or story belong to one layout; the card, list, row and button
 * values stand in sections of their own. A new field also needs a row in Read's table.
 */
#pragma once

#include "platform/data/LoadedOnce.h"
#include "platform/render/Geometry.h"

// The archive cards of a won and a lost life and the story panel's frame,
// from data/ui/archive.json.
struct ArchiveStyle : platform::LoadedOnce<ArchiveStyle> {
    platform::Vec2 cardSize;
    float cardCorner = 0;
    float inset = 0;
    float titleFont = 0;
    float titleTop = 0;
    float titleHeight = 0;
    float listBottom = 0;
    float biographyFont = 0;
    float lineSpacing = 0;
    float headingFont = 0;
    float rowHeight = 0;
    float rowCorner = 0;
    platform::Vec2 rowIconAt;
    // One number, unlike the pair in rowIconAt, so the file's entry must be a single value too.
    float rowIconSize = 0;
    float rowNameLeft = 0;
    float rowNamePad = 0;
    float rowFont = 0;
    float buttonFont = 0;
    float buttonGap = 0;
    float buttonHeight = 0;
    float menuWidth = 0;
    float deleteWidth = 0;
    float wonListTop = 0;
    float cupTop = 0;
    float cupSize = 0;
    float wonNameFont = 0;
    float wonNameTop = 0;
    float wonNameHeight = 0;
    float lostListTop = 0;
    float headTop = 0;
    float headSize = 0;
    float headInset = 0;
    float textLeft = 0;
    float lostNameFont = 0;
    float lostNameTop = 0;
    platform::Vec2 lostNameSize;
    float captionFont = 0;
    float captionWidth = 0;
    float lineHeight = 0;
    float bornTop = 0;
    float diedTop = 0;
    float dateFont = 0;
    float dateWidth = 0;
    float picturesTop = 0;
    float pictureSize = 0;
    float storyNameFont = 0;
    float storyNameMinFont = 0;
    float storyNameTop = 0;
    float storyNameHeight = 0;
    float storyContentTop = 0;
    float storyCaptionGap = 0;
    float storyCloseWidth = 0;
    platform::Color wonTitle;
    platform::Color wonRow;
    // Static and returning by value, so it needs no existing style to start from.
    static ArchiveStyle Read();
};
