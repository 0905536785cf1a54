/*
 * Loads the game screen's measures, timings, colours and tab icons from a JSON data file into one
 * struct. Read fetches each value by name through a section reader, and Get calls it on first use
 * and then hands out the same object by reference, so a change to the file shows only after a
 * restart.
 */
#include "scenes/GameScreenStyle.h"

#include "platform/data/DataFile.h"
#include "platform/data/DataSections.h"

using platform::DataFile;
using Json = DataFile::Json;

namespace {

using Reader = platform::DataSections;

}  // namespace

GameScreenStyle GameScreenStyle::Read() {
    const auto file = DataFile::PathOf("ui/game_screen.json");
    const Json root = DataFile::Read(file);
    const Reader r(root, file, "game screen");
    GameScreenStyle s;
    s.timeChangeTabFull = r.Number("tabs", "timeChangeTabFull");
    s.imageOffset = r.Number("tabs", "imageOffset");
    s.widthInactive = r.Number("tabs", "widthInactive");
    s.heightInactive = r.Number("tabs", "heightInactive");
    s.widthActive = r.Number("tabs", "widthActive");
    s.heightActive = r.Number("tabs", "heightActive");
    // The count is part of the call because BuildTab takes one icon per tab, by tab number.
    s.tabIcons = r.Pictures<GameScreenStyle::TabCount>("tabs", "icons");
    s.timeShowHide = r.Number("subTabs", "timeShowHide");
    s.subTabDt = r.Number("subTabs", "dt");
    s.waitTimeBefore = r.Number("antiFreeze", "waitTimeBefore");
    s.waitTime = r.Number("antiFreeze", "waitTime");
    s.focusTimeMove = r.Number("focus", "timeMove");
    s.focusH = r.Number("focus", "h");
    s.profitWorkTime = r.Colour("profitWorkTime");
    s.balancePositive = r.Colour("balancePositive");
    s.balanceNegative = r.Colour("balanceNegative");
    s.tabBar = r.Colour("tabBar");
    s.badge = r.Colour("badge");
    s.card = r.Colour("card");
    s.panel = r.Colour("panel");
    // In canvas units. The header must be higher than the margin, since the close button's side is
    // the difference between them.
    s.statusHeight = r.Number("sizes", "statusHeight");
    s.tabBarHeight = r.Number("sizes", "tabBarHeight");
    s.headerHeight = r.Number("sizes", "headerHeight");
    s.margin = r.Number("sizes", "margin");
    s.titleFont = r.Number("sizes", "titleFont");
    s.captionFont = r.Number("sizes", "captionFont");
    s.smallFont = r.Number("sizes", "smallFont");
    return s;
}

const GameScreenStyle& GameScreenStyle::Get() {
    // Initialized once, on the first call, even if several threads arrive together. If Read
    // throws, nothing is stored and the next call tries again.
    static const GameScreenStyle style = Read();
    return style;
}
