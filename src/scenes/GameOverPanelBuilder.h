#pragma once

#include <string>

#include "platform/render/Geometry.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform
class GameOver;

// The notices of a life in danger: the low-stat warning and the bankruptcy
// card, each a modal card over a veil with an icon, a title, a text and an OK
// button, and the GameOver component that shows them.
class GameOverPanelBuilder {
public:
    // Builds onto the canvas; add it last so the cards cover the whole screen.
    static GameOver* Build(platform::GameObject* canvas);

private:
    struct Card {
        platform::GameObject* panel;
        platform::Text* body;
        platform::Button* ok;
    };
    static Card BuildCard(platform::GameObject* parent, const std::string& name,
                          const std::string& glyph, platform::Color face,
                          const std::string& titleKey);
    static void BuildIcon(platform::GameObject* card, const std::string& glyph,
                          platform::Color color);
};
