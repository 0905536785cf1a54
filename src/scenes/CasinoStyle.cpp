/*
 * Builds the casino's labels and faces on top of UiBuilder with the settings its panels share.
 * Slab composes a large rounded face out of several Faces, so the whole of it lets taps through.
 */
#include "scenes/CasinoStyle.h"

#include <string>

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

void CasinoStyle::Slab(platform::GameObject* parent, const std::string& name, Color color, float corner,
                       float inset) {
    platform::GameObject* slab = parent->CreateChild(name);
    slab->Transform().Stretch(inset, inset, inset, inset);
    // With a corner of 40 in a 400 by 200 parent and no inset, this bar is 400 by 120 and the next
    // 320 by 200. They overlap in the middle, which does not show while the colour is opaque.
    Face(slab, "Middle", color, 0)->gameObject().Transform().Stretch(0, corner, 0, corner);
    Face(slab, "Band", color, 0)->gameObject().Transform().Stretch(corner, 0, corner, 0);
    const platform::Vec2 corners[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        platform::Image* disc = Face(slab, "Corner" + std::to_string(i), color, corner);
        // The anchor doubles as the pivot, which tucks each disc into its own corner; its side is
        // twice the radius.
        disc->gameObject().Transform().SetAnchored(corners[i], {0, 0}, {2 * corner, 2 * corner}, corners[i]);
    }
}
