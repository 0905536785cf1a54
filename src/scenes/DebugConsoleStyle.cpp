/*
 * Fills the console's style from its JSON file in one pass. Most values go through a table that
 * ties a section and an entry to a field, and the four level colours are then read one by one into
 * their array. Read makes a new copy at each call; the builders share one through Get, which comes
 * from LoadedOnce.
 */
#include "scenes/DebugConsoleStyle.h"

#include "platform/data/StyleFile.h"

DebugConsoleStyle DebugConsoleStyle::Read() {
    const platform::StyleFile file("ui/debug_console.json", "debug console");
    DebugConsoleStyle s;
    // Entry names need not match the fields: "font" under "lines" fills lineFont, and "font" under
    // "cheats" fills cheatsFont. A field without a row here keeps its default.
    file.Fill(s, {
                     {"panel", "top", &DebugConsoleStyle::panelTop},
                     {"panel", "height", &DebugConsoleStyle::panelHeight},
                     {"panel", "margin", &DebugConsoleStyle::margin},
                     {"panel", "corner", &DebugConsoleStyle::corner},
                     {"header", "height", &DebugConsoleStyle::headerHeight},
                     {"header", "titleFont", &DebugConsoleStyle::titleFont},
                     {"header", "closeSize", &DebugConsoleStyle::closeSize},
                     {"cheats", "height", &DebugConsoleStyle::cheatsHeight},
                     {"cheats", "font", &DebugConsoleStyle::cheatsFont},
                     {"cheats", "switchWidth", &DebugConsoleStyle::switchWidth},
                     {"cheats", "gap", &DebugConsoleStyle::gap},
                     {"cheats", "switchArea", &DebugConsoleStyle::switchArea},
                     {"cheats", "labelLeft", &DebugConsoleStyle::labelLeft},
                     {"cheats", "labelGap", &DebugConsoleStyle::labelGap},
                     {"lines", "font", &DebugConsoleStyle::lineFont},
                     {"lines", "spacing", &DebugConsoleStyle::lineSpacing},
                     {"colors", "panel", &DebugConsoleStyle::panel},
                     {"colors", "title", &DebugConsoleStyle::title},
                     {"colors", "button", &DebugConsoleStyle::button},
                 });
    const auto& r = file.Sections();
    // A member pointer cannot name one element of an array, so these stay out of the table. Their
    // order is the index by log level and must match the one given at the field.
    s.levels = {r.Colour("info"), r.Colour("warning"), r.Colour("error"), r.Colour("exception")};
    return s;
}
