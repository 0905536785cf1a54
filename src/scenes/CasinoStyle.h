#pragma once

#include <string>

#include "platform/render/Geometry.h"
#include "platform/scene/GameObject.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

// What the casino's panels share: their colours, a top-left placement and
// their two kinds of label and face.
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
    // A one-line label bound to a text key, shrunk to fit its box.
    static platform::Text* Caption(platform::GameObject* parent, const std::string& name,
                                   const std::string& key, float size, platform::Color color);
    // A large rounded face over its whole parent, built of opaque plain
    // rectangles and four small corner discs: the software renderer fills
    // those at a fraction of the cost of blending one big rounded picture.
    static void Slab(platform::GameObject* parent, const std::string& name, platform::Color color,
                     float corner, float inset = 0);
    // A face that is only there to be seen: taps pass through it.
    static platform::Image* Face(platform::GameObject* parent, const std::string& name,
                                 platform::Color color, float corner);
};
