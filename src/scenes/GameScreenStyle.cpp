/*
 * Loads the numbers, colours and picture names of the game screen from ui/game_screen.json into
 * one value. Most of them go through a table that pairs a section and a key with a pointer to the
 * field, so the file object can fill them in one pass. The tab icons and the figure's rectangles
 * do not fit that table and are read afterwards through the file's sections. Nothing is stored
 * here: each call of Read opens the file again and hands back its own result.
 */
#include "scenes/GameScreenStyle.h"

#include <utility>

#include "platform/data/StyleFile.h"

namespace {

// Each part of the figure is x, y, width and height from the stage's top-left.
GameScreenStyle::Figure ReadFigure(const platform::DataSections& sections) {
    using F = GameScreenStyle::Figure;
    // The string is the key inside the "figure" section and the pointer says which rectangle it
    // fills, so one loop serves all eight parts. Rows may stand in any order, since each is read
    // by its key. A part added to Figure needs a row here too; without one it compiles but keeps
    // its default rectangle.
    static constexpr std::pair<const char*, platform::Rect F::*> Parts[] = {
        {"home", &F::home}, {"car", &F::car}, {"family", &F::family}, {"cloth", &F::cloth},
        {"head", &F::head}, {"cat", &F::cat}, {"dog", &F::dog},       {"food", &F::food}};
    F figure;
    for (const auto& [member, part] : Parts) {
        const auto rect = sections.Numbers<4>("figure", member);
        // The four numbers are taken by position, so 40, 10, 200, 90 in the file puts a part 40
        // across and 10 down, 200 wide and 90 high. Swapping two of them in the file gives no type
        // error, only a misplaced part.
        figure.*part = {rect[0], rect[1], rect[2], rect[3]};
    }
    return figure;
}

}  // namespace

GameScreenStyle GameScreenStyle::Read() {
    // The file lives only as long as this call. The names in the result are std::string values of
    // their own, so they do not depend on it afterwards.
    const platform::StyleFile file("ui/game_screen.json", "game screen");
    using S = GameScreenStyle;
    // Starts with the initialisers from the header, which the steps below then overwrite.
    GameScreenStyle s;
    // Each row is section, key, field. The field's type varies from row to row: float, Vec2, Color
    // or string. Keys need not match field names: "dt" under "subTabs" fills subTabDt, and
    // "height" under "tiles" fills tileHeight. One section may be spread over several places, as
    // "subTabs" is at both ends. A new field needs a row here besides its declaration, or it
    // silently stays at its initial value, which is 0 for many of them.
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
                     {"saveFail", "top", &S::saveFailTop},
                     {"saveFail", "size", &S::saveFailSize},
                     {"saveFail", "corner", &S::saveFailCorner},
                     {"saveFail", "font", &S::saveFailFont},
                     {"saveFail", "inset", &S::saveFailInset},
                     {"tabButton", "corner", &S::tabCorner},
                     {"tabButton", "top", &S::tabTop},
                     {"tabButton", "iconSize", &S::tabIconSize},
                     {"tabButton", "iconHeight", &S::tabIconHeight},
                     {"tabButton", "labelTop", &S::tabLabelTop},
                     {"tabButton", "labelSize", &S::tabLabelSize},
                     {"tabButton", "badgeCorner", &S::tabBadgeCorner},
                     {"tabButton", "badgeOffset", &S::tabBadgeOffset},
                     {"tabButton", "badgeSize", &S::tabBadgeSize},
                     {"tabButton", "badgeFont", &S::tabBadgeFont},
                     {"tiles", "top", &S::tileTop},
                     {"tiles", "corner", &S::tileCorner},
                     {"tiles", "captionTop", &S::tileCaptionTop},
                     {"tiles", "captionInset", &S::tileCaptionInset},
                     {"tiles", "captionHeight", &S::tileCaptionHeight},
                     {"tiles", "thingsHeight", &S::thingsTileHeight},
                     {"tiles", "thingsPicture", &S::thingsPictureInset},
                     {"tiles", "thingsPictureTrim", &S::thingsPictureTrim},
                     {"tiles", "height", &S::tileHeight},
                     {"tiles", "familyPicture", &S::familyPictureSize},
                     {"tiles", "familyPictureTop", &S::familyPictureTop},
                     {"tiles", "petSize", &S::petSize},
                     {"tiles", "petGap", &S::petGap},
                     {"tiles", "petTop", &S::petTop},
                     {"tiles", "healthPictureSize", &S::healthPictureSize},
                     {"tiles", "healthPictureTop", &S::healthPictureTop},
                     {"tiles", "health", &S::healthPicture},
                     {"tiles", "mood", &S::moodPicture},
                     {"stage", "top", &S::stageTop},
                     {"stage", "size", &S::stageSize},
                     {"balance", "corner", &S::balanceCorner},
                     {"balance", "height", &S::balanceHeight},
                     {"balance", "captionTop", &S::balanceCaptionTop},
                     {"balance", "captionHeight", &S::balanceCaptionHeight},
                     {"balance", "valueTop", &S::balanceValueTop},
                     {"balance", "valueHeight", &S::balanceValueHeight},
                     {"balance", "columnInset", &S::balanceColumnInset},
                     {"careerBlock", "corner", &S::careerCorner},
                     {"careerBlock", "size", &S::careerSize},
                     {"careerBlock", "splashLeft", &S::careerSplashLeft},
                     {"careerBlock", "splashSize", &S::careerSplashSize},
                     {"careerBlock", "captionLeft", &S::careerCaptionLeft},
                     {"careerBlock", "captionRight", &S::careerCaptionRight},
                     {"careerBlock", "splash", &S::careerSplash},
                     {"careerBlock", "studiesHeight", &S::studiesHeight},
                     {"careerBlock", "financesHeight", &S::financesHeight},
                     {"subTabs", "titleWidth", &S::subTabTitleWidth},
                     {"subTabs", "back", &S::backPicture},
                 });
    // The count is a template argument, so the result has exactly the type of tabIcons. The order
    // in the file matters: icon 0 belongs to the things tab and icon 4 to the health tab,
    // following the tab numbers of GameScreenBuilder.
    s.tabIcons = file.Sections().Pictures<GameScreenStyle::TabCount>("tabs", "icons");
    // The rectangles sit one level down, inside Figure, where a pointer to a member of
    // GameScreenStyle cannot reach them, so they have their own reader.
    s.figure = ReadFigure(file.Sections());
    return s;
}
