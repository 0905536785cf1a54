#pragma once

#include <array>
#include <string>

#include "platform/render/Geometry.h"

// The designer's numbers of the game screen: timings, sizes, colours and
// the tab icons, read from data/ui/game_screen.json.
struct GameScreenStyle {
    static constexpr int TabCount = 5;

    float timeChangeTabFull = 0.4f;
    float imageOffset = 20;
    float widthInactive = 196;
    float heightInactive = 150;
    float widthActive = 244;
    float heightActive = 176;
    std::array<std::string, TabCount> tabIcons;
    float timeShowHide = 0.2f;
    float subTabDt = 0.015f;
    float waitTimeBefore = 0.15f;
    float waitTime = 0.15f;
    float focusTimeMove = 0.3f;
    float focusH = 260;
    platform::Color profitWorkTime;
    platform::Color balancePositive;
    platform::Color balanceNegative;
    platform::Color tabBar;
    platform::Color badge;
    platform::Color card;
    platform::Color panel;
    float statusHeight = 430;
    float tabBarHeight = 196;
    float headerHeight = 120;
    float margin = 24;
    float titleFont = 52;
    float captionFont = 40;
    float smallFont = 34;

    // Loads once; a broken file throws a DataError naming it and the entry.
    static const GameScreenStyle& Get();
    // Reads the file anew, throwing as Get does.
    static GameScreenStyle Read();
};
