/*
 * Holds the look of the game screen as plain values that the screen's code reads by field.
 * Deriving from LoadedOnce with the struct itself as argument gives it shared access through Get,
 * while Read makes a fresh value from the file. The initialisers are only the state before Read
 * fills the fields, so a lasting change of a size belongs in the JSON file.
 */
#pragma once

#include <array>
#include <string>

#include "platform/data/LoadedOnce.h"
#include "platform/render/Geometry.h"

// The designer's numbers of the game screen: timings, sizes, colours and
// the tab icons, read from data/ui/game_screen.json.
struct GameScreenStyle : platform::LoadedOnce<GameScreenStyle> {
    // Sizes tabIcons and the icon list that Read asks for. It must agree with the tab numbers 0 to
    // 4 in GameScreenBuilder: a sixth tab needs this count, a new number there and another icon in
    // the file.
    static constexpr int TabCount = 5;

    float timeChangeTabFull = 0.4f;
    float imageOffset = 20;
    float widthInactive = 196;
    float heightInactive = 150;
    float widthActive = 244;
    float heightActive = 176;
    // Indexed by tab number.
    std::array<std::string, TabCount> tabIcons;
    float timeShowHide = 0.2f;
    float subTabDt = 0.015f;
    float waitTimeBefore = 0.15f;
    float waitTime = 0.15f;
    float focusTimeMove = 0.3f;
    float focusH = 260;
    // The colours have no initialiser of their own, so before Read they hold whatever a default
    // Color is.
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
    // From here on the sizes start at zero, so one that Read leaves out of its table gives an
    // element without size or offset, not a plausible default.
    float tabCorner = 0;
    float tabTop = 0;
    float tabIconSize = 0;
    float tabIconHeight = 0;
    float tabLabelTop = 0;
    platform::Vec2 tabLabelSize;
    float tabBadgeCorner = 0;
    platform::Vec2 tabBadgeOffset;
    float tabBadgeSize = 0;
    float tabBadgeFont = 0;
    float tileTop = 0;
    float tileCorner = 0;
    float tileCaptionTop = 0;
    float tileCaptionInset = 0;
    float tileCaptionHeight = 0;
    float thingsTileHeight = 0;
    platform::Vec2 thingsPictureInset;
    platform::Vec2 thingsPictureTrim;
    float tileHeight = 0;
    platform::Vec2 familyPictureSize;
    float familyPictureTop = 0;
    float petSize = 0;
    float petGap = 0;
    float petTop = 0;
    float healthPictureSize = 0;
    float healthPictureTop = 0;
    std::string healthPicture;
    std::string moodPicture;
    float stageTop = 0;
    platform::Vec2 stageSize;
    float balanceCorner = 0;
    float balanceHeight = 0;
    float balanceCaptionTop = 0;
    float balanceCaptionHeight = 0;
    float balanceValueTop = 0;
    float balanceValueHeight = 0;
    float balanceColumnInset = 0;
    float careerCorner = 0;
    platform::Vec2 careerSize;
    float careerSplashLeft = 0;
    float careerSplashSize = 0;
    float careerCaptionLeft = 0;
    float careerCaptionRight = 0;
    std::string careerSplash;
    float studiesHeight = 0;
    float financesHeight = 0;
    float subTabTitleWidth = 0;
    std::string backPicture;
    // The notice that a save failed, below the hero.
    float saveFailTop = 0;
    platform::Vec2 saveFailSize;
    float saveFailCorner = 0;
    float saveFailFont = 0;
    platform::Vec2 saveFailInset;
    // Where the owned things stand around the player on the main view.
    struct Figure {
        // Each name is also the key that ReadFigure looks up in the "figure" section, so a rename
        // has to be made in its table too. Positions count from the stage's top-left corner, not
        // from the page's.
        platform::Rect home, car, family, cloth, head, cat, dog, food;
    };
    Figure figure;
    // Reads the file anew, throwing as Get does.
    static GameScreenStyle Read();
};
