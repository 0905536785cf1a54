#pragma once

#include "platform/render/Geometry.h"

// The shared buttons' corners, font and insets, from data/ui/widgets.json.
struct WidgetStyle {
    float buttonCorner = 0;
    float buttonFont = 0;
    float iconInset = 0;
    platform::Vec2 labelInset;
    float symbolInset = 0;

    // Loads once; a broken file throws a DataError naming it and the entry.
    static const WidgetStyle& Get();
    // Reads the file anew, throwing as Get does.
    static WidgetStyle Read();
};
