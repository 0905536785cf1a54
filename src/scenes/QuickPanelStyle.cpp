/*
 * Reads the quick panel's measures, font sizes and picture names from its JSON file into a fresh
 * QuickPanelStyle. Read opens the file, hands Fill a table that ties a section and key to a
 * member, and returns the filled struct by value. That table is the whole link between the JSON
 * and the struct, so a member without an entry keeps the default it has in the header.
 */
#include "scenes/QuickPanelStyle.h"

#include "platform/data/StyleFile.h"

// Works on a local struct and returns it only after Fill is done, so an exception on the way never
// leaves a caller holding a half-filled style. Nothing is kept between calls.
QuickPanelStyle QuickPanelStyle::Read() {
    // The path is relative to the data folder.
    const platform::StyleFile file("ui/quick_panel.json", "quick panel");
    using S = QuickPanelStyle;
    // Starts from the header's defaults: zero for the plain floats and empty for the picture
    // names.
    QuickPanelStyle s;
    // An entry reads section, key, member: costSize is looked up under "row" and lands in
    // s.costSize. The strings are not checked by the compiler, so renaming a member leaves its key
    // as it was, and renaming a key means changing the JSON as well. Float, Vec2 and std::string
    // members share the one list.
    file.Fill(s, {
                     {"header", "margin", &S::margin},
                     {"header", "headerHeight", &S::headerHeight},
                     {"header", "buttonLift", &S::buttonLift},
                     {"header", "listGap", &S::listGap},
                     {"header", "tabIconLeft", &S::tabIconLeft},
                     {"header", "tabIconSize", &S::tabIconSize},
                     {"header", "tabLabelLeft", &S::tabLabelLeft},
                     {"header", "tabLabelRight", &S::tabLabelRight},
                     {"header", "tabLabelShrink", &S::tabLabelShrink},
                     {"header", "underlineCorner", &S::underlineCorner},
                     {"header", "underlineTop", &S::underlineTop},
                     {"header", "underlineInset", &S::underlineInset},
                     {"header", "underlineHeight", &S::underlineHeight},
                     {"header", "adWidth", &S::adWidth},
                     {"header", "adIconLeft", &S::adIconLeft},
                     {"header", "adIconSize", &S::adIconSize},
                     {"header", "adStatRight", &S::adStatRight},
                     {"header", "adStatSize", &S::adStatSize},
                     {"header", "adLabelLeft", &S::adLabelLeft},
                     {"header", "adLabelRight", &S::adLabelRight},
                     {"row", "rowHeight", &S::rowHeight},
                     {"row", "rowGap", &S::rowGap},
                     {"row", "rowCorner", &S::rowCorner},
                     {"row", "iconSize", &S::iconSize},
                     {"row", "iconInset", &S::iconInset},
                     {"row", "textLeft", &S::textLeft},
                     {"row", "nameTop", &S::nameTop},
                     {"row", "nameBottom", &S::nameBottom},
                     {"row", "nameLineSpacing", &S::nameLineSpacing},
                     {"row", "smallIcon", &S::smallIcon},
                     {"row", "smallIconTop", &S::smallIconTop},
                     {"row", "costGap", &S::costGap},
                     {"row", "costTop", &S::costTop},
                     {"row", "costSize", &S::costSize},
                     {"row", "statLeft", &S::statLeft},
                     {"row", "statValueGap", &S::statValueGap},
                     {"row", "statValueSize", &S::statValueSize},
                     {"use", "useSize", &S::useSize},
                     {"use", "useLabelInset", &S::useLabelInset},
                     {"use", "useLabelLift", &S::useLabelLift},
                     {"use", "waitTextHeight", &S::waitTextHeight},
                     {"use", "barTop", &S::barTop},
                     {"use", "barHeight", &S::barHeight},
                     {"fonts", "nameFont", &S::nameFont},
                     {"fonts", "buttonFont", &S::buttonFont},
                     {"fonts", "infoFont", &S::infoFont},
                     {"pictures", "healthPicture", &S::healthPicture},
                     {"pictures", "moodPicture", &S::moodPicture},
                     {"pictures", "adPicture", &S::adPicture},
                     {"pictures", "coinPicture", &S::coinPicture},
                 });
    return s;
}
