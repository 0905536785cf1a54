#pragma once

#include "platform/data/LoadedOnce.h"
#include "platform/render/Geometry.h"

// The colours the screens share, read once from data/ui/palette.json: the
// game's own, the lives menu's cards and the casino's.
struct Palette : platform::LoadedOnce<Palette> {
    platform::Color night;
    platform::Color deep;
    platform::Color gold;
    platform::Color mint;
    platform::Color slate;
    platform::Color mist;
    platform::Color chip;
    platform::Color heart;
    platform::Color sky;
    platform::Color track;
    // A tapped row's tint.
    platform::Color pressed;
    // What the speech bubbles are made of.
    platform::Color bubble;
    platform::Color menuCard;
    platform::Color menuCream;
    platform::Color menuInk;
    platform::Color casinoGold;
    platform::Color casinoDarkGold;
    platform::Color casinoCrimson;
    platform::Color casinoWine;
    platform::Color casinoFelt;
    platform::Color casinoDarkFelt;
    platform::Color casinoWood;
    platform::Color casinoDisplay;
    platform::Color casinoCream;
    platform::Color casinoRed;
    platform::Color casinoBlack;
    platform::Color casinoGreen;
    // Under a modal card: it dims the screen and takes its taps.
    platform::Color veil;
    // Reads the file anew, throwing as Get does.
    static Palette Read();

    static platform::Color Night() { return Get().night; }
    static platform::Color Deep() { return Get().deep; }
    static platform::Color Gold() { return Get().gold; }
    static platform::Color Mint() { return Get().mint; }
    static platform::Color Slate() { return Get().slate; }
    static platform::Color Mist() { return Get().mist; }
    static platform::Color Chip() { return Get().chip; }
    static platform::Color Heart() { return Get().heart; }
    static platform::Color Sky() { return Get().sky; }
    static platform::Color Track() { return Get().track; }
    static platform::Color Veil() { return Get().veil; }
    static platform::Color Pressed() { return Get().pressed; }
    static platform::Color Bubble() { return Get().bubble; }
};
