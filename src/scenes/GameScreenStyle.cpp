#include "scenes/GameScreenStyle.h"

#include "platform/data/DataFile.h"

using platform::DataFile;
using Json = DataFile::Json;

namespace {

struct Reader {
    const Json& root;
    const std::filesystem::path& file;

    Json Entry(const char* name) const {
        return DataFile::Get<Json>(root, name, file, "game screen");
    }
    float Number(const char* entry, const char* member) const {
        return DataFile::Get<float>(Entry(entry), member, file, entry);
    }
    platform::Color Colour(const char* member) const {
        const auto c = DataFile::Get<std::array<float, 4>>(Entry("colors"), member, file, "colors");
        return {c[0], c[1], c[2], c[3]};
    }
};

GameScreenStyle Load() {
    const auto file = DataFile::PathOf("ui/game_screen.json");
    const Json root = DataFile::Read(file);
    const Reader r{root, file};
    GameScreenStyle s;
    s.timeChangeTabFull = r.Number("tabs", "timeChangeTabFull");
    s.imageOffset = r.Number("tabs", "imageOffset");
    s.widthInactive = r.Number("tabs", "widthInactive");
    s.heightInactive = r.Number("tabs", "heightInactive");
    s.widthActive = r.Number("tabs", "widthActive");
    s.heightActive = r.Number("tabs", "heightActive");
    s.tabIcons = DataFile::Get<std::array<std::string, GameScreenStyle::TabCount>>(
        r.Entry("tabs"), "icons", file, "tabs");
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
    s.statusHeight = r.Number("sizes", "statusHeight");
    s.tabBarHeight = r.Number("sizes", "tabBarHeight");
    s.headerHeight = r.Number("sizes", "headerHeight");
    s.margin = r.Number("sizes", "margin");
    s.titleFont = r.Number("sizes", "titleFont");
    s.captionFont = r.Number("sizes", "captionFont");
    s.smallFont = r.Number("sizes", "smallFont");
    return s;
}

}  // namespace

const GameScreenStyle& GameScreenStyle::Get() {
    static const GameScreenStyle style = Load();
    return style;
}
