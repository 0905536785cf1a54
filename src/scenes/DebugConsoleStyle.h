#pragma once

#include <array>

#include "platform/render/Geometry.h"

// The log console's sizes and colours, read from data/ui/debug_console.json.
struct DebugConsoleStyle {
    float panelTop = 90;
    float panelHeight = 1340;
    float margin = 24;
    float corner = 32;
    float headerHeight = 110;
    float titleFont = 50;
    float closeSize = 100;
    float cheatsHeight = 110;
    float cheatsFont = 36;
    float switchWidth = 170;
    float lineFont = 30;
    float lineSpacing = 8;
    platform::Color panel;
    platform::Color title;
    platform::Color button;
    // By log level: info, warning, error, exception.
    std::array<platform::Color, 4> levels;

    // Loads once; a broken file throws a DataError naming it and the entry.
    static const DebugConsoleStyle& Get();
    static DebugConsoleStyle Read();
};
