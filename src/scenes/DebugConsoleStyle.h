#pragma once

#include <array>

#include "platform/data/LoadedOnce.h"
#include "platform/render/Geometry.h"

// The log console's sizes and colours, read from data/ui/debug_console.json.
struct DebugConsoleStyle : platform::LoadedOnce<DebugConsoleStyle> {
    float panelTop = 0;
    float panelHeight = 0;
    float margin = 0;
    float corner = 0;
    float headerHeight = 0;
    float titleFont = 0;
    float closeSize = 0;
    float cheatsHeight = 0;
    float cheatsFont = 0;
    float switchWidth = 0;
    // Between the header, the cheats' row and the log, and between the row's parts.
    float gap = 0;
    float switchArea = 0;
    float labelLeft = 0;
    float labelGap = 0;
    float lineFont = 0;
    float lineSpacing = 0;
    platform::Color panel;
    platform::Color title;
    platform::Color button;
    // By log level: info, warning, error, exception.
    std::array<platform::Color, 4> levels;
    static DebugConsoleStyle Read();
};
