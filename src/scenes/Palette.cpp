/*
 * Fills a Palette from a JSON file through a table that pairs a section and entry name with the
 * struct field they set. Get keeps one shared result for the whole run, while Read parses the file
 * on every call and leaves that shared copy alone.
 */
#include "scenes/Palette.h"

#include "platform/data/DataFile.h"
#include "platform/data/DataSections.h"

using platform::DataFile;

Palette Palette::Read() {
    const auto file = DataFile::PathOf("ui/palette.json");
    const DataFile::Json root = DataFile::Read(file);
    const platform::DataSections r(root, file, "palette");
    // Pointers to members let one loop fill the struct: {"casino", "gold"} lands in casinoGold,
    // {"shared", "gold"} in gold. A colour added to the struct needs a row here, or its entry in
    // the file is not read.
    const struct {
        const char* section;
        const char* member;
        platform::Color Palette::*field;
    } colours[] = {
        {"shared", "night", &Palette::night},
        {"shared", "deep", &Palette::deep},
        {"shared", "gold", &Palette::gold},
        {"shared", "mint", &Palette::mint},
        {"shared", "slate", &Palette::slate},
        {"shared", "mist", &Palette::mist},
        {"shared", "chip", &Palette::chip},
        {"shared", "heart", &Palette::heart},
        {"shared", "sky", &Palette::sky},
        {"shared", "track", &Palette::track},
        {"menu", "card", &Palette::menuCard},
        {"menu", "cream", &Palette::menuCream},
        {"menu", "ink", &Palette::menuInk},
        {"casino", "gold", &Palette::casinoGold},
        {"casino", "darkGold", &Palette::casinoDarkGold},
        {"casino", "crimson", &Palette::casinoCrimson},
        {"casino", "wine", &Palette::casinoWine},
        {"casino", "felt", &Palette::casinoFelt},
        {"casino", "darkFelt", &Palette::casinoDarkFelt},
        {"casino", "wood", &Palette::casinoWood},
        {"casino", "display", &Palette::casinoDisplay},
        {"casino", "cream", &Palette::casinoCream},
        {"casino", "red", &Palette::casinoRed},
        {"casino", "black", &Palette::casinoBlack},
        {"casino", "green", &Palette::casinoGreen},
    };
    Palette p;
    for (const auto& c : colours) p.*c.field = r.HexColour(c.section, c.member);
    return p;
}

const Palette& Palette::Get() {
    // The static is set up on the first call; if Read throws, it stays unset and the next call
    // reads the file again.
    static const Palette palette = Read();
    return palette;
}
