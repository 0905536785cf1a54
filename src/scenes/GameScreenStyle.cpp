#include "scenes/GameScreenStyle.h"

#include "platform/data/StyleFile.h"

GameScreenStyle GameScreenStyle::Read() {
    const platform::StyleFile file("ui/game_screen.json", "game screen");
    using S = GameScreenStyle;
    GameScreenStyle s;
    file.Fill(s, {
                     {"tabs", "timeChangeTabFull", &S::timeChangeTabFull},
                     {"tabs", "imageOffset", &S::imageOffset},
                     {"tabs", "widthInactive", &S::widthInactive},
                     {"tabs", "heightInactive", &S::heightInactive},
                     {"tabs", "widthActive", &S::widthActive},
                     {"tabs", "heightActive", &S::heightActive},
                     {"subTabs", "timeShowHide", &S::timeShowHide},
                     {"subTabs", "dt", &S::subTabDt},
                     {"antiFreeze", "waitTimeBefore", &S::waitTimeBefore},
                     {"antiFreeze", "waitTime", &S::waitTime},
                     {"focus", "timeMove", &S::focusTimeMove},
                     {"focus", "h", &S::focusH},
                     {"colors", "profitWorkTime", &S::profitWorkTime},
                     {"colors", "balancePositive", &S::balancePositive},
                     {"colors", "balanceNegative", &S::balanceNegative},
                     {"colors", "tabBar", &S::tabBar},
                     {"colors", "badge", &S::badge},
                     {"colors", "card", &S::card},
                     {"colors", "panel", &S::panel},
                     {"sizes", "statusHeight", &S::statusHeight},
                     {"sizes", "tabBarHeight", &S::tabBarHeight},
                     {"sizes", "headerHeight", &S::headerHeight},
                     {"sizes", "margin", &S::margin},
                     {"sizes", "titleFont", &S::titleFont},
                     {"sizes", "captionFont", &S::captionFont},
                     {"sizes", "smallFont", &S::smallFont},
                 });
    s.tabIcons = file.Sections().Pictures<GameScreenStyle::TabCount>("tabs", "icons");
    return s;
}

const GameScreenStyle& GameScreenStyle::Get() {
    static const GameScreenStyle style = Read();
    return style;
}
