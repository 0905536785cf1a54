/*
 * Fits the game's screen to the window at full height: 1080 by 960 gives width 540 and x 270.
 */
#include "platform/app/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace platform {

Letterbox::Letterbox(int windowWidth, int windowHeight) {
    // A size of zero or less counts as one pixel.
    const float w = static_cast<float>(std::max(1, windowWidth));
    const float h = static_cast<float>(std::max(1, windowHeight));
    const float width = std::min(w, std::round(h * WidestShape));
    picture_ = {std::floor((w - width) / 2), 0, width, h};
}

}  // namespace platform
