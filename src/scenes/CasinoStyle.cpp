#include "scenes/CasinoStyle.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scenes/UiBuilder.h"

using platform::Color;

platform::Text* CasinoStyle::Caption(platform::GameObject* parent, const std::string& name,
                                     const std::string& key, float size, Color color) {
    platform::Text* label = UiBuilder::Label(parent, name, "", size, color, true);
    label->wrap = false;
    label->fit = platform::TextFit::Shrink;
    UiBuilder::Localize(label, key);
    return label;
}

platform::Image* CasinoStyle::Face(platform::GameObject* parent, const std::string& name, Color color,
                                   float corner) {
    platform::Image* face = UiBuilder::Panel(parent, name, color, corner);
    face->raycastTarget = false;
    return face;
}
