#pragma once

#include "platform/render/Geometry.h"
#include "platform/scene/Component.h"

namespace platform {

class Renderer;

// Something drawn in its rectangle. Graphics with raycastTarget catch taps.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    // Set by a button or toggle to show its state; multiplies the colour.
    Color tint = Color::White();

    Color DrawColor() const { return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a}; }

    virtual void Draw(Renderer& renderer) = 0;
};

}  // namespace platform
