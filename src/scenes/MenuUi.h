#pragma once

#include <string>

#include "platform/render/Geometry.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scenes/Palette.h"

// The pieces the lives menu's screens share: labels bound to text keys,
// dimmed layers, scrolling lists and placement from the top-left.
class MenuUi {
public:
    // Card and panel colours of the menu.
    static platform::Color Card() { return Palette::Get().menuCard; }
    static platform::Color Cream() { return Palette::Get().menuCream; }
    static platform::Color Ink() { return Palette::Get().menuInk; }

    // Places an object at a rectangle of its parent given by top-left and size.
    static void Place(platform::GameObject* object, float x, float y, float w, float h);
    static void Place(platform::GameObject* object, platform::Vec2 at, platform::Vec2 size);
    // An empty left-aligned label placed from the top-left.
    static platform::Text* LeftLabel(platform::GameObject* parent, const std::string& name, float fontSize,
                                     platform::Color color, bool bold, float x, float y, float w, float h);
    // A label whose text follows the key in the current language.
    static platform::Text* KeyLabel(platform::GameObject* parent, const std::string& name,
                                    const std::string& key, float fontSize,
                                    platform::Color color = platform::Color::White(),
                                    bool bold = false);
    // A font size above 0 sets a smaller label that keeps to one line.
    static platform::Button* KeyButton(platform::GameObject* parent, const std::string& name,
                                       const std::string& key, platform::Color background,
                                       platform::Color textColor = platform::Color::White(),
                                       float fontSize = 0);
    // A full-screen layer that dims what lies below and takes its taps; an
    // opacity above 0 replaces the menu's usual one.
    static platform::GameObject* Dimmer(platform::GameObject* parent, const std::string& name, float opacity = 0);
    // A clipped, scrolling view; returns its content, hung from the top and
    // as wide as the view.
    static platform::GameObject* ScrollList(platform::GameObject* parent, const std::string& name,
                                            float x, float y, float w, float h,
                                            platform::GameObject** view = nullptr);
};
