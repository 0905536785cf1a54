#pragma once

#include <string>

#include "platform/widgets/Graphic.h"

namespace platform {

// A picture from data/art, or a plain colour when it has none; the colour
// tints the picture and its alpha is the opacity.
class Image : public Graphic {
public:
    std::string sprite;  // path below data/art, empty for a plain colour
    float cornerRadius = 0;
    bool preserveAspect = false;

    void Draw(Renderer& renderer) override;
};

}  // namespace platform
