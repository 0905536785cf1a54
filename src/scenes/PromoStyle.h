#pragma once

#include <string>

#include "platform/data/LoadedOnce.h"
#include "platform/render/Geometry.h"

// The promotion's pop-up and badge: sizes and colours from data/ui/promo.json.
struct PromoStyle : platform::LoadedOnce<PromoStyle> {
    platform::Vec2 cardSize;
    float cardCorner = 0;
    float logoSize = 0;
    float titleFont = 0;
    float textFont = 0;
    platform::Vec2 buttonSize;
    float buttonFont = 0;
    // The card's margin; the gaps below the logo, between the title and the
    // text and between the two buttons.
    float pad = 0;
    float titleGap = 0;
    float titleHeight = 0;
    float textGap = 0;
    float textHeight = 0;
    float buttonGap = 0;
    float badgeSize = 0;
    float badgeTop = 0;
    float badgeCorner = 0;
    float badgeFont = 0;
    float badgeLogo = 0;
    std::string badgeIcon;
    float badgeLabelTop = 0;
    float badgeLabelSide = 0;
    float badgeLabelHeight = 0;
    float badgeLogoBottom = 0;
    platform::Color veil;
    platform::Color card;
    platform::Color title;
    platform::Color text;
    platform::Color button;
    platform::Color close;
    platform::Color badge;
    platform::Color badgeText;
    static PromoStyle Read();
};
