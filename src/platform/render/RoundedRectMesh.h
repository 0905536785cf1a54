#pragma once

#include <vector>

#include "platform/render/Geometry.h"

namespace platform {

// The outline of a rectangle with round corners, as a convex polygon.
class RoundedRectMesh {
public:
    // Corner points for a radius: enough that the arc looks round.
    static int SegmentsFor(float radius);
    // Points clockwise (y down) from the top-left arc; `radius` is cut to half
    // the shorter side. Every outline with the same `segments` has the same
    // number of points, so two of them can be stitched into a band.
    static std::vector<Vec2> Outline(Rect rect, float radius, int segments);
};

}  // namespace platform
