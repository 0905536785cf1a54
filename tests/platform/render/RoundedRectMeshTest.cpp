/*
 * Checks the geometry of a rounded rectangle's outline without drawing it. The helpers work out
 * the area and bounds of a list of points, and the tests use them to show that the outline fills
 * its rectangle, keeps one direction of turn and copes with radii that are too large or zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/render/RoundedRectMesh.h"

namespace {

using platform::Rect;
using platform::RoundedRectMesh;
using platform::Vec2;

constexpr float Tolerance = 1e-3f;

// Twice the signed area; positive for a clockwise outline with y down.
float DoubleArea(const std::vector<Vec2>& points) {
    float sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The remainder joins the last point back to the first, closing the outline.
        const Vec2 a = points[i], b = points[(i + 1) % points.size()];
        // For a unit square listed as (0,0), (1,0), (1,1), (0,1) the four terms are 0, 1, 1 and 0:
        // twice its area, and positive.
        sum += a.x * b.y - b.x * a.y;
    }
    return sum;
}

// Needs at least one point, as the first one seeds all four bounds.
Rect Bounds(const std::vector<Vec2>& points) {
    float left = points[0].x, right = left, top = points[0].y, bottom = top;
    for (const Vec2& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    return {left, top, right - left, bottom - top};
}

void ExpectRectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance);
    EXPECT_NEAR(actual.y, expected.y, Tolerance);
    EXPECT_NEAR(actual.w, expected.w, Tolerance);
    EXPECT_NEAR(actual.h, expected.h, Tolerance);
}

TEST(RoundedRectMeshTest, SegmentsGrowWithTheRadiusWithinLimits) {
    struct Case {
        float radius;
        int expected;
    };
    // The values fit half the radius, with 2.5 going up to 3, held between 2 and 24.
    const Case cases[] = {{0, 2}, {3, 2}, {5, 3}, {10, 5}, {48, 24}, {1000, 24}};
    for (const Case& c : cases) {
        EXPECT_EQ(RoundedRectMesh::SegmentsFor(c.radius), c.expected) << "radius " << c.radius;
    }
}

TEST(RoundedRectMeshTest, OutlineIsAConvexClockwisePolygonFillingTheRectangle) {
    const Rect rect{10, 20, 100, 50};
    const float radius = 10;
    const int segments = 6;
    const std::vector<Vec2> points = RoundedRectMesh::Outline(rect, radius, segments);
    // An arc of 6 segments has 7 points, both ends included, so four arcs give 28.
    ASSERT_EQ(points.size(), 4u * (segments + 1));
    EXPECT_NEAR(points.front().x, 10, Tolerance) << "starts on the left edge, top arc";
    EXPECT_NEAR(points.front().y, 30, Tolerance);
    ExpectRectNear(Bounds(points), rect);

    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = points[i], b = points[(i + 1) % points.size()],
                   c = points[(i + 2) % points.size()];
        // The cross product of two edges in a row: positive for a clockwise turn with y down, and
        // zero where they run straight on, which the tolerance lets pass.
        const float turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
        EXPECT_GE(turn, -Tolerance) << "turns the other way at point " << i + 1;
    }
    // Close to the true area of the shape: the box less the corners outside the arcs.
    const float area = rect.w * rect.h - (4 - std::numbers::pi_v<float>) * radius * radius;
    // The box is 5000 and its corners lose about 86, leaving about 4914. Straight segments cut
    // slightly inside the arcs, hence the one per cent allowance.
    EXPECT_NEAR(DoubleArea(points) / 2, area, 0.01f * area);
}

TEST(RoundedRectMeshTest, RadiusIsCutToHalfTheShorterSide) {
    const Rect rect{0, 0, 100, 40};
    // The shorter side is 40, so 500 is cut to 20 and must give the same points as asking for 20.
    const auto capped = RoundedRectMesh::Outline(rect, 500, 8);
    const auto half = RoundedRectMesh::Outline(rect, 20, 8);
    ASSERT_EQ(capped.size(), half.size());
    for (std::size_t i = 0; i < capped.size(); ++i) {
        EXPECT_NEAR(capped[i].x, half[i].x, Tolerance);
        EXPECT_NEAR(capped[i].y, half[i].y, Tolerance);
    }
    ExpectRectNear(Bounds(capped), rect);
}

TEST(RoundedRectMeshTest, ZeroRadiusGivesTheCornersOfThePlainRectangle) {
    const Rect rect{5, 5, 30, 20};
    const auto points = RoundedRectMesh::Outline(rect, 0, 3);
    // The arcs shrink to points but keep their count: 4 * (3 + 1) = 16, so corners repeat in the
    // list.
    ASSERT_EQ(points.size(), 16u);
    EXPECT_NEAR(DoubleArea(points) / 2, rect.w * rect.h, Tolerance);
    for (const Vec2& p : points) {
        EXPECT_TRUE(std::abs(p.x - 5) < Tolerance || std::abs(p.x - 35) < Tolerance);
        EXPECT_TRUE(std::abs(p.y - 5) < Tolerance || std::abs(p.y - 25) < Tolerance);
    }
}

}  // namespace
