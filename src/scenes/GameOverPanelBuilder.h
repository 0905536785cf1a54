#pragma once

#include <string>

#include "platform/render/Geometry.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform
class GameOver;

// The notices of a life in danger and of its end: the low-stat warning, the
// bankruptcy card and the first death notice (each a modal card over a veil
// with an icon, a title, a text and a button), the revival screen with its
// two offers, the screen of a death by age, and the GameOver component that
// shows them.
class GameOverPanelBuilder {
public:
    // Builds onto the canvas; add it last so the screens cover everything.
    static GameOver* Build(platform::GameObject* canvas);
    // The place on the revival screen where the health and mood quick actions go.
    static platform::GameObject* QuickSlot(const GameOver& gameOver);

private:
    struct Card {
        platform::GameObject* panel;
        platform::Text* body;
        platform::Button* ok;
    };
    struct Offer {
        platform::GameObject* panel;
        platform::Text* money;
        platform::Button* button;
    };
    static Card BuildCard(platform::GameObject* parent, const std::string& name,
                          const std::string& glyph, platform::Color face,
                          const std::string& titleKey, const std::string& okKey);
    static void BuildIcon(platform::GameObject* card, const std::string& glyph,
                          platform::Color color);
    static void BuildPreDeath(platform::GameObject* root, GameOver& gameOver);
    static void BuildField(platform::GameObject* root, GameOver& gameOver);
    static void BuildAdOffer(platform::GameObject* content, GameOver& gameOver);
    static void BuildPremiumOffer(platform::GameObject* content, GameOver& gameOver);
    static Offer BuildOffer(platform::GameObject* content, const std::string& name, float top,
                            float height, const std::string& textKey, int stat,
                            float gainsTop);
    static void BuildAdProgress(platform::GameObject* offer, GameOver& gameOver);
    static void BuildDieAge(platform::GameObject* root, GameOver& gameOver);
    static platform::GameObject* Screen(platform::GameObject* root, const std::string& name);
    static platform::Button* MenuButton(platform::GameObject* parent, const std::string& name,
                                        const std::string& key, platform::Color color,
                                        float fontSize);
};
