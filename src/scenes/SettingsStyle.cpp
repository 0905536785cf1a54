/*
 * Fills a SettingsStyle from the "settings" style file by means of one table. Each row ties a
 * section and key of the file to the member that takes the value, so numbers, pairs and the knob
 * colour go through the same call. The names in the file and in the struct need not match: "size"
 * occurs in several sections, and only section and key together pick the member.
 */
#include "scenes/SettingsStyle.h"

#include "platform/data/StyleFile.h"

SettingsStyle SettingsStyle::Read() {
    const platform::StyleFile file("ui/settings.json", "settings");
    using S = SettingsStyle;
    SettingsStyle s;
    // Keys are plain strings, so the compiler checks the member names but not the section and key
    // names. Renaming a key in the JSON file means renaming it here too. For example, the row
    // "rows", "step" feeds rowStep, while "switch", "size" feeds switchSize and leaves cardSize
    // alone. A member without a row is not touched by this call and stays as SettingsStyle s made
    // it.
    file.Fill(s, {
                     {"card", "size", &S::cardSize},
                     {"card", "corner", &S::cardCorner},
                     {"card", "titleFont", &S::titleFont},
                     {"card", "titleTop", &S::titleTop},
                     {"card", "titleSize", &S::titleSize},
                     {"card", "closeOffset", &S::closeOffset},
                     {"card", "closeSize", &S::closeSize},
                     {"card", "closeFont", &S::closeFont},
                     {"rows", "width", &S::rowWidth},
                     {"rows", "height", &S::rowHeight},
                     {"rows", "top", &S::rowsTop},
                     {"rows", "step", &S::rowStep},
                     {"rows", "corner", &S::rowCorner},
                     {"rows", "font", &S::rowFont},
                     {"rows", "labelLeft", &S::labelLeft},
                     {"rows", "labelGap", &S::labelGap},
                     {"switch", "size", &S::switchSize},
                     {"switch", "knobInset", &S::knobInset},
                     {"switch", "right", &S::switchRight},
                     {"language", "labelTop", &S::languageLabelTop},
                     {"language", "labelHeight", &S::languageLabelHeight},
                     {"language", "choiceOffset", &S::choiceOffset},
                     {"language", "choiceBottom", &S::choiceBottom},
                     {"language", "choiceSize", &S::choiceSize},
                     {"buttons", "smallFont", &S::smallButtonFont},
                     {"buttons", "wideFont", &S::wideButtonFont},
                     {"buttons", "wideBottom", &S::wideButtonBottom},
                     {"buttons", "wideHeight", &S::wideButtonHeight},
                     {"confirm", "size", &S::confirmSize},
                     {"confirm", "titleFont", &S::confirmTitleFont},
                     {"confirm", "titleTop", &S::confirmTitleTop},
                     {"confirm", "titleSize", &S::confirmTitleSize},
                     {"confirm", "textFont", &S::confirmTextFont},
                     {"confirm", "lineSpacing", &S::confirmLineSpacing},
                     {"confirm", "textSide", &S::confirmTextSide},
                     {"confirm", "textTop", &S::confirmTextTop},
                     {"confirm", "textBottom", &S::confirmTextBottom},
                     {"confirm", "buttonOffset", &S::confirmButtonOffset},
                     {"confirm", "buttonBottom", &S::confirmButtonBottom},
                     {"confirm", "buttonSize", &S::confirmButtonSize},
                     {"colors", "knob", &S::knob},
                 });
    return s;
}
