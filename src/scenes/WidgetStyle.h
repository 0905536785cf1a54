#pragma once

#include "platform/data/LoadedOnce.h"
#include "platform/render/Geometry.h"

// The shared buttons' corners, font and insets, from data/ui/widgets.json.
struct WidgetStyle : platform::LoadedOnce<WidgetStyle> {
    float buttonCorner = 0;
    float buttonFont = 0;
    float iconInset = 0;
    platform::Vec2 labelInset;
    float symbolInset = 0;
    // Reads the file anew, throwing as Get does.
    static WidgetStyle Read();
};
