/*
 * Holds the layout of the quick actions as one plain struct of public values. Read fills it from
 * the file, while the LoadedOnce base, given the struct's own type, supplies the shared Get.
 */
#pragma once

#include <string>

#include "platform/data/LoadedOnce.h"
#include "platform/render/Geometry.h"

// The health and mood quick actions: sizes, fonts and pictures from
// data/ui/quick_panel.json.
struct QuickPanelStyle : platform::LoadedOnce<QuickPanelStyle> {
    // The zeros here and below only stand until Read fills them; a new member also needs an entry
    // in Read's table, or it stays at zero.
    float margin = 0;
    float headerHeight = 0;
    float buttonLift = 0;
    float listGap = 0;
    float tabIconLeft = 0;
    float tabIconSize = 0;
    float tabLabelLeft = 0;
    float tabLabelRight = 0;
    float tabLabelShrink = 0;
    float underlineCorner = 0;
    float underlineTop = 0;
    float underlineInset = 0;
    float underlineHeight = 0;
    float adWidth = 0;
    float adIconLeft = 0;
    float adIconSize = 0;
    float adStatRight = 0;
    float adStatSize = 0;
    float adLabelLeft = 0;
    float adLabelRight = 0;
    float rowHeight = 0;
    float rowGap = 0;
    float rowCorner = 0;
    float iconSize = 0;
    float iconInset = 0;
    float textLeft = 0;
    float nameTop = 0;
    float nameBottom = 0;
    float nameLineSpacing = 0;
    float smallIcon = 0;
    float smallIconTop = 0;
    float costGap = 0;
    float costTop = 0;
    // A pair read as one value; it has no initialiser here and takes Vec2's own default.
    platform::Vec2 costSize;
    float statLeft = 0;
    float statValueGap = 0;
    platform::Vec2 statValueSize;
    platform::Vec2 useSize;
    float useLabelInset = 0;
    float useLabelLift = 0;
    float waitTextHeight = 0;
    float barTop = 0;
    float barHeight = 0;
    float nameFont = 0;
    float buttonFont = 0;
    float infoFont = 0;
    // The picture names start as empty strings until Read sets them.
    std::string healthPicture;
    std::string moodPicture;
    std::string adPicture;
    std::string coinPicture;
    // Reads the file anew, throwing as Get does.
    static QuickPanelStyle Read();
};
