/*
 * Turns ui/palette.json into the Palette whose colours the screens share. One table ties a section
 * and a key to a member, and the static getters in the header then read the loaded object through
 * Get.
 */
#include "scenes/Palette.h"

#include "platform/data/StyleFile.h"

Palette Palette::Read() {
    const platform::StyleFile file("ui/palette.json", "palette");
    Palette p;
    // The section is part of the lookup, so the same key can serve twice: "gold" under "shared"
    // fills gold, while "gold" under "casino" fills casinoGold. Moving a colour to another section
    // means changing its row too.
    file.Fill(p, {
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
        {"shared", "pressed", &Palette::pressed},
        {"shared", "bubble", &Palette::bubble},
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
        {"cards", "veil", &Palette::veil},
                 });
    return p;
}
