#pragma once

#include "platform/render/Geometry.h"

namespace platform {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// How a text is set: sizes in target pixels.
struct TextStyle {
    int size = 32;
    bool bold = false;
    Color color;
    HAlign align = HAlign::Left;
    VAlign valign = VAlign::Top;
    bool wrap = true;
    float lineSpacing = 1.0f;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

}  // namespace platform
