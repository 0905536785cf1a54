#pragma once

#include <string>

#include "platform/render/Geometry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/CustomLayoutGroup.h"

// The pieces the scene builders put screens together from: what a scene
// editor would place by hand.
class UiBuilder {
public:
    // The reference layout every screen is placed in, fitted to the screen.
    static constexpr platform::Vec2 Reference{1080, 1920};

    // A root that fits the reference layout to the screen.
    static platform::GameObject* Canvas(platform::Scene& scene, const std::string& name,
                                        int sortingOrder = 0);
    static platform::Image* Panel(platform::GameObject* parent, const std::string& name,
                                  platform::Color color, float cornerRadius = 0);
    static platform::Text* Label(platform::GameObject* parent, const std::string& name,
                                 const std::string& text, float fontSize,
                                 platform::Color color = platform::Color::White(),
                                 bool bold = false);
    // An empty label aligned to the left, for a value set later.
    static platform::Text* LeftLabel(platform::GameObject* parent, const std::string& name, float fontSize,
                                     platform::Color color, bool bold);
    // The label of a text button.
    static platform::Text* ButtonLabel(platform::Button* button);
    // Stacks an object's children; a horizontal line starts at the left.
    static CustomLayoutGroup* Stack(platform::GameObject* object, CustomLayoutGroup::CustomLayoutType type,
                                    float spacing);
    // A picture from data/art, drawn in white (untinted) and kept in shape.
    static platform::Image* Picture(platform::GameObject* parent, const std::string& name,
                                    const std::string& sprite);
    // A round button showing a picture.
    static platform::Button* IconButton(platform::GameObject* parent, const std::string& name,
                                        const std::string& sprite, platform::Color background);
    // A clipped, scrolling view over the whole parent; returns its content,
    // which hangs from the top and is stacked by whoever fills it.
    static platform::GameObject* ScrollList(platform::GameObject* parent, const std::string& viewName,
                                            const std::string& contentName = "Content");
    // Spans the parent's width less the margins, a fixed height from its top.
    static void HangFromTop(platform::RectTransform& rect, float left, float right, float height);
    // Binds a label to a text key of the common table, following the language.
    static void Localize(platform::Text* label, const std::string& key);
    static platform::Button* TextButton(platform::GameObject* parent, const std::string& name,
                                        const std::string& text, platform::Color background,
                                        platform::Color textColor = platform::Color::White());
    // A small square button with one symbol ("×"), which needs more of the
    // face than a word's insets leave.
    static platform::Button* SymbolButton(platform::GameObject* parent, const std::string& name,
                                          const std::string& symbol, platform::Color background,
                                          platform::Color textColor = platform::Color::White());
};
