/*
 * Gathers the measurements and picture names that the row-building code reads, so the layout can
 * be tuned in data instead of code. It carries no behaviour beyond loading: the LoadedOnce base
 * supplies Get for shared access, and Read produces a separate, freshly loaded object. All fields
 * are public and plain, so a row builder combines them directly.
 */
#pragma once

#include <string>

#include "platform/data/LoadedOnce.h"
#include "platform/render/Geometry.h"

// The rows of the work and study tabs: sizes, fonts and pictures from
// data/ui/work_rows.json. Positions are measured from the row's top-left.
struct WorkRowStyle : platform::LoadedOnce<WorkRowStyle> {
    // The initialisers are only a neutral start. A float that receives no value stays 0, so a size
    // collapses or an offset lands on the row's edge, with no error from this struct.
    float margin = 0;
    float gap = 0;
    float sectionGap = 0;
    float cardCorner = 0;
    float rowCorner = 0;
    float labelInset = 0;
    float labelLift = 0;
    float titleFont = 0;
    float nameFont = 0;
    float infoFont = 0;
    float descriptionFont = 0;
    float markFont = 0;
    float nameLineSpacing = 0;
    float titleHeight = 0;
    float stepWidth = 0;
    float nameLeft = 0;
    float textHeight = 0;
    float captionTop = 0;
    float captionHeight = 0;
    float descriptionTop = 0;
    float descriptionBottom = 0;
    float mapHeight = 0;
    float lockLeft = 0;
    float lockSize = 0;
    float mapTextLeft = 0;
    float sideTitleHeight = 0;
    float sideTitleTop = 0;
    float iconSize = 0;
    float iconInset = 0;
    float textLeft = 0;
    float coinSize = 0;
    float coinGap = 0;
    float barHeight = 0;
    // The two-part sizes and offsets have no initialiser here, so they start at whatever Vec2's
    // own default gives.
    platform::Vec2 markSize;
    float markLockLeft = 0;
    float markLockSize = 0;
    float markLockedLabelLeft = 0;
    float workHeight = 0;
    float workNameTop = 0;
    float workNameBottom = 0;
    float workCoinTop = 0;
    float workSalaryTop = 0;
    platform::Vec2 workSalarySize;
    float workMonthsHeight = 0;
    float workBarTop = 0;
    float workMarkTop = 0;
    float studyHeight = 0;
    float studyNameTop = 0;
    float studyNameBottom = 0;
    float studyDescriptionTop = 0;
    float studyDescriptionBottom = 0;
    float studyDescriptionShrink = 0;
    float studyLineFromBottom = 0;
    float studyCoinLift = 0;
    platform::Vec2 studyFeeSize;
    float studyMonthsLeft = 0;
    platform::Vec2 studyMonthsSize;
    float studyMonthsMinFont = 0;
    float studyMonthsLeftWidth = 0;
    float studyGetTop = 0;
    float studyGetHeight = 0;
    float studyGetLabelInset = 0;
    float studyGetLabelLift = 0;
    platform::Vec2 studyGetLockOffset;
    float studyGetLockSize = 0;
    float studyActiveTop = 0;
    float studyActiveHeight = 0;
    float studyActiveLabelHeight = 0;
    float studyActiveBarTop = 0;
    float studyAdTop = 0;
    float studyAdHeight = 0;
    float studyAdCorner = 0;
    float studyAdIconLeft = 0;
    float studyAdIconSize = 0;
    float studyRewardFont = 0;
    float studyRewardLeft = 0;
    float studyRewardRight = 0;
    float studyCompleteTop = 0;
    // Pictures are held as strings, not as loaded images, so copying this struct duplicates text
    // and nothing heavier.
    std::string workPicture;
    std::string studyPicture;
    std::string lockPicture;
    std::string coinPicture;
    std::string adPicture;
    // Reads the file anew, throwing as Get does.
    static WorkRowStyle Read();
};
