#pragma once

#include <string>

#include "platform/render/Geometry.h"
#include "platform/scene/GameObject.h"
#include "scenes/Palette.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

// What the casino's panels share: their colours and their two kinds of
// label and face.
struct CasinoStyle {
    static platform::Color Gold() { return Palette::Get().casinoGold; }
    static platform::Color DarkGold() { return Palette::Get().casinoDarkGold; }
    static platform::Color Crimson() { return Palette::Get().casinoCrimson; }
    static platform::Color Wine() { return Palette::Get().casinoWine; }
    static platform::Color Felt() { return Palette::Get().casinoFelt; }
    static platform::Color DarkFelt() { return Palette::Get().casinoDarkFelt; }
    static platform::Color Wood() { return Palette::Get().casinoWood; }
    static platform::Color Display() { return Palette::Get().casinoDisplay; }
    static platform::Color Cream() { return Palette::Get().casinoCream; }
    static platform::Color Red() { return Palette::Get().casinoRed; }
    static platform::Color Black() { return Palette::Get().casinoBlack; }
    static platform::Color Green() { return Palette::Get().casinoGreen; }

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
