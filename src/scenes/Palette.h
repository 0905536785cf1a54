#pragma once

#include "platform/render/Geometry.h"

// The colours the screens share.
struct Palette {
    static platform::Color Night() { return platform::Color::FromHex("#14283C"); }
    static platform::Color Deep() { return platform::Color::FromHex("#0E1E2E"); }
    static platform::Color Gold() { return platform::Color::FromHex("#F4C542"); }
    static platform::Color Mint() { return platform::Color::FromHex("#3FBF7F"); }
    static platform::Color Slate() { return platform::Color::FromHex("#2E4A66"); }
    static platform::Color Mist() { return platform::Color::FromHex("#C9D6E3"); }
    static platform::Color Chip() { return platform::Color::FromHex("#1B3550"); }
    static platform::Color Heart() { return platform::Color::FromHex("#E5566B"); }
    static platform::Color Sky() { return platform::Color::FromHex("#5AB4E8"); }
    static platform::Color Track() { return platform::Color::FromHex("#0A1622"); }
};
