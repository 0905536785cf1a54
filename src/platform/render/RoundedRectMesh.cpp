/*
 * Works out the corner points of a rounded rectangle, arc by arc, for callers that fill or stitch
 * the shape.
 */
#include "platform/render/RoundedRectMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

int RoundedRectMesh::SegmentsFor(float radius) {
    // One segment per two pixels of radius, within limits: 10 gives 5, 3 gives 2 and 100 gives 24.
    return std::clamp(static_cast<int>(std::ceil(radius / 2)), 2, 24);
}

std::vector<Vec2> RoundedRectMesh::Outline(Rect rect, float radius, int segments) {
    // The sides must not be negative, since std::clamp needs a lower bound no greater than the
    // upper.
    radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) / 2);
    // Corner centres clockwise from the top left, and the angle each arc starts at.
    const Vec2 centres[] = {{rect.x + radius, rect.y + radius},
                            {rect.Right() - radius, rect.y + radius},
                            {rect.Right() - radius, rect.Bottom() - radius},
                            {rect.x + radius, rect.Bottom() - radius}};
    constexpr float quarter = std::numbers::pi_v<float> / 2;
    std::vector<Vec2> points;
    points.reserve(4 * (segments + 1));
    for (int corner = 0; corner < 4; ++corner) {
        // Corner 0 starts at pi, pointing left, and turns to three halves of pi, which is up
        // because y grows downwards.
        const float start = quarter * static_cast<float>(corner + 2);
        // Both ends of an arc are included, so 5 segments give 24 points; `segments` must be above
        // zero because it divides.
        for (int i = 0; i <= segments; ++i) {
            const float angle = start + quarter * static_cast<float>(i) / static_cast<float>(segments);
            points.push_back({centres[corner].x + radius * std::cos(angle), centres[corner].y + radius * std::sin(angle)});
        }
    }
    return points;
}

}  // namespace platform
