#pragma once

#include "platform/render/Geometry.h"
#include "platform/scene/GameObject.h"

// What the casino's panels share: their colours and a top-left placement.
struct CasinoStyle {
    static platform::Color Gold() { return platform::Color::FromHex("#F4C542"); }
    static platform::Color DarkGold() { return platform::Color::FromHex("#A8741A"); }
    static platform::Color Crimson() { return platform::Color::FromHex("#8C1424"); }
    static platform::Color Wine() { return platform::Color::FromHex("#5A0C18"); }
    static platform::Color Felt() { return platform::Color::FromHex("#0F5A33"); }
    static platform::Color DarkFelt() { return platform::Color::FromHex("#0A4026"); }
    static platform::Color Wood() { return platform::Color::FromHex("#5B3418"); }
    static platform::Color Display() { return platform::Color::FromHex("#1A0A0E"); }
    static platform::Color Cream() { return platform::Color::FromHex("#FFF7E6"); }
    static platform::Color Red() { return platform::Color::FromHex("#C8283C"); }
    static platform::Color Black() { return platform::Color::FromHex("#1D1F2B"); }
    static platform::Color Green() { return platform::Color::FromHex("#1F8A4C"); }

    // A rectangle hanging from its parent's top-left corner.
    static void Place(platform::GameObject* object, float x, float y, float w, float h) {
        object->Transform().SetAnchored({0, 0}, {x, y}, {w, h}, {0, 0});
    }
};
