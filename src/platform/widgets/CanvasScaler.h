#pragma once

#include "platform/render/Geometry.h"
#include "platform/scene/Component.h"

namespace platform {

// Fits a reference layout to the screen: the scale is a blend, in log space,
// of the width ratio and the height ratio (match 0 = width, 1 = height).
class CanvasScaler : public Component {
public:
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;

    float ScaleFactor(float screenWidth, float screenHeight) const;
};

}  // namespace platform
