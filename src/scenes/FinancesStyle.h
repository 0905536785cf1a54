#pragma once

#include "platform/data/LoadedOnce.h"
#include "platform/render/Geometry.h"

// The month's finances card: sizes and fonts from data/ui/finances.json.
struct FinancesStyle : platform::LoadedOnce<FinancesStyle> {
    float margin = 0;
    float cardTop = 0;
    float cardBottom = 0;
    float cardCorner = 0;
    float veilAlpha = 0;
    float headerHeight = 0;
    float titleLeft = 0;
    float closeTop = 0;
    float closeSize = 0;
    float lineHeight = 0;
    float lineGap = 0;
    float lineCorner = 0;
    float valueWidth = 0;
    float captionTop = 0;
    float captionBottom = 0;
    float nameTop = 0;
    float nameBottom = 0;
    float totalHeight = 0;
    float totalCorner = 0;
    platform::Vec2 totalValueSize;
    float titleFont = 0;
    float nameFont = 0;
    float captionFont = 0;
    float valueFont = 0;
    // Reads the file anew, throwing as Get does.
    static FinancesStyle Read();
};
