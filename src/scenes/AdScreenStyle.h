/*
 * Holds the measurements, picture names and colours that AdScreenBuilder lays its screens out
 * with, as public fields without logic. Number fields carry their section's name as a prefix,
 * while pictures and colours do not. Read produces a filled copy, and the builder shares one
 * through Get, which comes from the base class.
 */
#pragma once

#include <array>
#include <string>

#include "platform/data/LoadedOnce.h"
#include "platform/render/Geometry.h"

// The advertisement's screens: our own little promo film with its top bar and
// progress, and the notice that none is ready, from data/ui/ad_screen.json.
struct AdScreenStyle : platform::LoadedOnce<AdScreenStyle> {
    float videoTitleFont = 0;
    float videoTitleTop = 0;
    platform::Vec2 videoTitleSize;
    float videoSloganFont = 0;
    float videoSloganTop = 0;
    platform::Vec2 videoSloganSize;
    float videoTaglineFont = 0;
    float videoTaglineTop = 0;
    platform::Vec2 videoTaglineSize;
    float videoCtaTop = 0;
    platform::Vec2 videoCtaSize;
    float videoCtaFont = 0;
    // The height of the piggy's middle, not of its upper edge; the builder takes off half of
    // piggySize.y to find that edge.
    float piggyTop = 0;
    platform::Vec2 piggySize;
    // A share of the picture's height counted from its top: 0.1 of a height of 400 is 40 down.
    float piggySlot = 0;
    float piggyGlowSize = 0;
    float piggyGlowRise = 0;
    float piggyCoinSize = 0;
    float barTop = 0;
    float barSide = 0;
    // The diameter of both circles in the bar, halved by the builder for their corner radius.
    float barRound = 0;
    float barRise = 0;
    float barGap = 0;
    float barCorner = 0;
    platform::Vec2 barBadgeSize;
    float barBadgeFont = 0;
    float barCloseFont = 0;
    float barSecondsFont = 0;
    platform::Vec2 barHintSize;
    float barHintFont = 0;
    float barHintInset = 0;
    float progressBottom = 0;
    platform::Vec2 progressSize;
    platform::Vec2 noAdsSize;
    float noAdsCorner = 0;
    float noAdsTitleFont = 0;
    float noAdsTitleTop = 0;
    platform::Vec2 noAdsTitleSize;
    float noAdsTextFont = 0;
    float noAdsTextSide = 0;
    float noAdsTextTop = 0;
    float noAdsTextBottom = 0;
    float noAdsOkBottom = 0;
    platform::Vec2 noAdsOkSize;
    float animationBounceHeight = 0;
    float animationBouncePeriod = 0;
    float animationSquash = 0;
    float animationLanding = 0;
    float animationSpinPerSecond = 0;
    float animationThinnest = 0;
    float animationTitleThrob = 0;
    float animationTwinkleSpeed = 0;
    float animationTwinkleSpread = 0;
    float animationTwinkleFloor = 0;
    float animationTwinkleDepth = 0;
    std::string piggyPicture;
    std::string coinPicture;
    platform::Color blush;
    platform::Color glow;
    platform::Color plum;
    platform::Color berry;
    platform::Color rose;
    platform::Color chrome;
    // Round the piggy: where on the glow's square each sits, and its size.
    struct Sparkle {
        platform::Vec2 at;
        float size = 0;
    };
    // Changing this length also changes how many numbered entries Read asks the file for.
    std::array<Sparkle, 5> sparkles;
    static AdScreenStyle Read();
};
