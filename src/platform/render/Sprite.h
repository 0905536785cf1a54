#pragma once

#include <string>

namespace platform {

// A picture from the art folder. An invalid sprite (a missing or broken
// file) draws nothing.
struct Sprite {
    std::string path;  // below the art folder, as asked for
    int width = 0;     // natural size in pixels
    int height = 0;
    bool vector = false;  // SVG: rasterised at the size it is drawn at

    bool Valid() const { return width > 0 && height > 0; }
};

}  // namespace platform
