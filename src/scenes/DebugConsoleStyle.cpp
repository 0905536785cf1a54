/*
 * Loads the console's sizes and colours from a JSON data file on the first call to Get and hands
 * out that same copy for the rest of the run.
 */
#include "scenes/DebugConsoleStyle.h"

#include "platform/data/DataFile.h"
#include "platform/data/DataSections.h"

using platform::DataFile;

DebugConsoleStyle DebugConsoleStyle::Read() {
    const auto file = DataFile::PathOf("ui/debug_console.json");
    const DataFile::Json root = DataFile::Read(file);
    const platform::DataSections r(root, file, "debug console");
    DebugConsoleStyle s;
    s.panelTop = r.Number("panel", "top");
    s.panelHeight = r.Number("panel", "height");
    s.margin = r.Number("panel", "margin");
    s.corner = r.Number("panel", "corner");
    s.headerHeight = r.Number("header", "height");
    s.titleFont = r.Number("header", "titleFont");
    s.closeSize = r.Number("header", "closeSize");
    s.cheatsHeight = r.Number("cheats", "height");
    s.cheatsFont = r.Number("cheats", "font");
    s.switchWidth = r.Number("cheats", "switchWidth");
    s.lineFont = r.Number("lines", "font");
    s.lineSpacing = r.Number("lines", "spacing");
    // Sizes are looked up by section and key, colours by one key, so "panel" is a section above
    // and a colour here.
    s.panel = r.Colour("panel");
    s.title = r.Colour("title");
    s.button = r.Colour("button");
    // Handed on as the log's level colours by position, so this order has to be kept.
    s.levels = {r.Colour("info"), r.Colour("warning"), r.Colour("error"), r.Colour("exception")};
    return s;
}

const DebugConsoleStyle& DebugConsoleStyle::Get() {
    static const DebugConsoleStyle style = Read();
    return style;
}
