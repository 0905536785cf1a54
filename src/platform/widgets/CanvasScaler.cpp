/*
 * Computes one layout scale from two screen ratios, or 1 when a size is not positive.
 */
#include "platform/widgets/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace platform {

float CanvasScaler::ScaleFactor(float screenWidth, float screenHeight) const {
    if (screenWidth <= 0 || screenHeight <= 0 || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0) {
        return 1;
    }
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    float logWidth = std::log2(screenWidth / referenceResolution.x);
    float logHeight = std::log2(screenHeight / referenceResolution.y);
    // Ratios 2 and 0.5 at match 0.5 have logs 1 and -1, which blend to 0: scale 1.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace platform
