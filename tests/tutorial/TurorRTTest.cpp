/*
 * Checks how TurorRT::Apply places a RectTransform. The first test runs a table of anchors, pivots
 * and offsets and resolves each result against the same parent size; the second asks for a copy of
 * an object that does not exist and expects a refusal that leaves the size alone.
 */
#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "tutorial/TurorRT.h"

using platform::Vec2;

namespace {

// A placement by anchors: offsetMin moves the near corner out from the near
// anchors, offsetMax moves the far corner in from the far anchors, whatever
// the pivot.
struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, offsetMin, offsetMax;
    // What is expected, measured from the parent's top-left corner with y growing downwards.
    Vec2 topLeft, size;
};

TEST(TurorRTTest, AnchorsAndOffsetsGiveTheRectangle) {
    // The sides differ, so swapped axes would show.
    const Vec2 parent{1000, 2000};
    // Stretched, the width is 1000 - 10 - 30 = 960. Round the centre, x runs from 500 - 100 = 400
    // to 500 + 100 = 600, because a negative offsetMax moves the far corner outwards.
    const AnchorCase cases[] = {
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {10, 20}, {30, 40}, {10, 20}, {960, 1940}},
        {"the same from the far pivot", {0, 0}, {1, 1}, {1, 1}, {10, 20}, {30, 40}, {10, 20}, {960, 1940}},
        {"a box round the centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-100, -50}, {-100, -50}, {400, 950}, {200, 100}},
        {"the bottom strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -300}, {0, 0}, {0, 1700}, {1000, 300}},
    };
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so nothing carries over from the one before.
        TurorRT rt;
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.offsetMin = c.offsetMin;
        rt.offsetMax = c.offsetMax;
        platform::GameObject layer("Layer");
        platform::RectTransform rect;
        ASSERT_TRUE(rt.Apply(rect, layer));
        EXPECT_EQ(rect.TopLeftIn(parent), c.topLeft);
        EXPECT_EQ(rect.SizeIn(parent), c.size);
    }
}

TEST(TurorRTTest, ACopyOfNothingInTheSceneIsNotPlaced) {
    TurorRT rt;
    rt.CopyThis = "Canvas/Nowhere";
    platform::GameObject layer("Layer");
    platform::RectTransform rect;
    // A recognisable size, so that a write by the refused Apply would be noticed.
    rect.sizeDelta = {12, 34};
    EXPECT_FALSE(rt.Apply(rect, layer));
    EXPECT_EQ(rect.sizeDelta, (Vec2{12, 34})) << "left as it was";
}

}  // namespace
