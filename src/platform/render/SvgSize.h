#pragma once

#include <optional>
#include <string_view>

#include "platform/render/Geometry.h"

namespace platform {

// The natural size of an SVG document: its root's width and height in
// pixels, else the size of its viewBox (scaled to keep the aspect when only
// one of width and height is given).
class SvgSize {
public:
    static std::optional<Vec2> Parse(std::string_view document);
};

}  // namespace platform
