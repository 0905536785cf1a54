/*
 * Places UI elements on a 540 by 960 screen and compares the resulting pixel rectangles with
 * values worked out by hand. The tests create elements under the fixture's canvas, set anchors,
 * pivot, offset, size or scale, run UiSystem::Layout and then read ScreenRect. The rectangles come
 * from that layout pass, so a test that changes a transform afterwards runs Layout again before it
 * reads. The screen size is state shared through UiSystem, so the fixture saves it and puts it
 * back.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/render/Geometry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasScaler.h"
#include "platform/widgets/UiSystem.h"
#include "support/EngineTest.h"

namespace platform {

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in the namespace
// of Rect. PrintToString in ExpectRectNear then shows the four numbers.
void PrintTo(const Rect& r, std::ostream* os) {
    *os << "{" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "}";
}

}  // namespace platform

namespace {

using platform::GameObject;
using platform::Rect;
using platform::RectTransform;
using platform::UiSystem;
using platform::Vec2;

constexpr int ScreenW = 540;
constexpr int ScreenH = 960;

// Checks the fields one by one, so a failure names the field that is off, while the attached text
// shows the whole rectangle. The tolerance absorbs float rounding from the anchor and scale
// arithmetic.
void ExpectRectNear(const Rect& actual, const Rect& expected) {
    constexpr float Tolerance = 1e-3f;
    EXPECT_NEAR(actual.x, expected.x, Tolerance) << testing::PrintToString(actual);
    EXPECT_NEAR(actual.y, expected.y, Tolerance) << testing::PrintToString(actual);
    EXPECT_NEAR(actual.w, expected.w, Tolerance) << testing::PrintToString(actual);
    EXPECT_NEAR(actual.h, expected.h, Tolerance) << testing::PrintToString(actual);
}

// Lays out a canvas that covers the whole screen at scale 1.
class RectTransformTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The old size has to be read before SetScreenSize overwrites it, or TearDown would have
        // nothing to restore.
        savedW = UiSystem::ScreenWidth();
        savedH = UiSystem::ScreenHeight();
        UiSystem::SetScreenSize(ScreenW, ScreenH);
        canvas = LoadEmptyScene().CreateRoot("Canvas");
        canvas->AddComponent<platform::Canvas>();
    }

    void TearDown() override {
        UiSystem::SetScreenSize(savedW, savedH);
        EngineTest::TearDown();
    }

    // Pass distinct names when a test makes several elements and looks them up with Find later.
    RectTransform& Element(GameObject* parent, const char* name = "Element") {
        return parent->CreateChild(name)->Transform();
    }

    GameObject* canvas = nullptr;
    int savedW = 0;
    int savedH = 0;
};

TEST_F(RectTransformTest, AnchorsPivotAndPositionPlaceTheRectangleWithYGrowingDown) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect expected;
    };
    // The top left is parent size * anchor + position - pivot * size. For the bottom-right corner,
    // x is 540 - 10 - 100 = 430 and y is 960 - 20 - 50 = 890. With spread anchors, sizeDelta is
    // added to the anchored span: 540 - 20 = 520 wide and 960 - 40 = 920 high, which centred
    // leaves margins of 10 and 20.
    const Case cases[] = {
        {"top-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {"bottom-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50},
         {430, 890, 100, 50}},
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50},
         {220, 455, 100, 50}},
        {"positive y moves down", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 100},
         {100, 50}, {220, 555, 100, 50}},
        {"pivot at the bottom-left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 50},
         {270, 430, 100, 50}},
        {"stretched with a negative size delta", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0},
         {-20, -40}, {10, 20, 520, 920}},
        {"top bar stretched sideways", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 200},
         {0, 0, 540, 200}},
    };
    // The elements are siblings on one canvas and share a single layout pass, so the table also
    // shows that they don't push each other around.
    for (const Case& c : cases) {
        RectTransform& t = Element(canvas, c.name);
        t.anchorMin = c.anchorMin;
        t.anchorMax = c.anchorMax;
        t.pivot = c.pivot;
        t.anchoredPosition = c.position;
        t.sizeDelta = c.sizeDelta;
    }
    UiSystem::Layout();
    // The case name doubles as the object name for Find, so it must be unique within the table.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectRectNear(canvas->Find(c.name)->Transform().ScreenRect(), c.expected);
    }
}

TEST_F(RectTransformTest, StretchLeavesTheGivenMarginsOnEachSide) {
    RectTransform& t = Element(canvas);
    // The margins go left, top, right, bottom: the width is 540 - 10 - 30 = 500 and the height 960
    // - 20 - 40 = 900.
    t.Stretch(10, 20, 30, 40);
    UiSystem::Layout();
    ExpectRectNear(t.ScreenRect(), {10, 20, 500, 900});
}

// The pivot is the point that stays put. The centred box is 100 by 50 around (270, 480), so
// doubling it gives 200 by 100 from (170, 430). The corner box has its pivot at the top left and
// keeps its origin (10, 20) while its size becomes 200 by 150.
TEST_F(RectTransformTest, ScaleGrowsTheRectangleAroundItsPivot) {
    RectTransform& centred = Element(canvas, "Centred");
    centred.SetAnchored({0.5f, 0.5f}, {0, 0}, {100, 50});
    centred.scale = {2, 2};
    RectTransform& corner = Element(canvas, "Corner");
    corner.SetAnchored({0, 0}, {10, 20}, {100, 50}, {0, 0});
    corner.scale = {2, 3};
    UiSystem::Layout();
    ExpectRectNear(centred.ScreenRect(), {170, 430, 200, 100});
    ExpectRectNear(corner.ScreenRect(), {10, 20, 200, 150});
    EXPECT_FLOAT_EQ(corner.ScreenScaleY(), 3);
}

TEST_F(RectTransformTest, ChildrenLayOutInTheScaledUnitsOfTheirParent) {
    GameObject* parent = canvas->CreateChild("Parent");
    parent->Transform().SetAnchored({0, 0}, {10, 20}, {100, 50}, {0, 0});
    parent->Transform().scale = {2, 2};
    RectTransform& inset = Element(parent, "Inset");
    inset.SetAnchored({0, 0}, {5, 5}, {10, 10}, {0, 0});
    RectTransform& fill = Element(parent, "Fill");
    fill.Stretch();
    UiSystem::Layout();

    // The offset and size of the child are multiplied by the parent's scale: x is 10 + 5 * 2 = 20,
    // y is 20 + 5 * 2 = 30, and a side is 10 * 2 = 20.
    ExpectRectNear(inset.ScreenRect(), {20, 30, 20, 20});
    ExpectRectNear(fill.ScreenRect(), {10, 20, 200, 100});
    // Size is in the element's own units, before the scale of the parent, so it stays 100 by 50
    // although the element covers 200 by 100 pixels.
    EXPECT_EQ(fill.Size(), (Vec2{100, 50}));
    EXPECT_FLOAT_EQ(inset.ScreenScaleX(), 2);
}

TEST_F(RectTransformTest, RotationAddsUpButLeavesTheRectanglesInPlace) {
    GameObject* parent = canvas->CreateChild("Parent");
    parent->Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, {200, 200});
    RectTransform& child = Element(parent);
    child.SetAnchored({0, 0}, {0, 0}, {50, 50}, {0, 0});
    UiSystem::Layout();
    const Rect unrotated = child.ScreenRect();

    parent->Transform().rotation = 30;
    child.rotation = 15;
    UiSystem::Layout();
    // The angles of parent and child add up, 30 + 15 = 45, but ScreenRect describes the rectangle
    // before it is turned. Code that needs the turned outline has to apply ScreenRotation itself.
    EXPECT_FLOAT_EQ(child.ScreenRotation(), 45);
    ExpectRectNear(child.ScreenRect(), unrotated);
}

TEST_F(RectTransformTest, CanvasScalerMapsReferenceUnitsToScreenPixels) {
    auto* scaler = canvas->AddComponent<platform::CanvasScaler>();
    // Both axes give the same factor, 540 / 1080 = 960 / 1920 = 0.5, so the result doesn't depend
    // on which axis the scaler follows. The box at 100 therefore lands at 50 and its 200 by 100
    // become 100 by 50.
    scaler->referenceResolution = {1080, 1920};
    RectTransform& fill = Element(canvas, "Fill");
    fill.Stretch();
    RectTransform& box = Element(canvas, "Box");
    box.SetAnchored({0, 0}, {100, 100}, {200, 100}, {0, 0});
    UiSystem::Layout();
    ExpectRectNear(fill.ScreenRect(), {0, 0, 540, 960});
    EXPECT_EQ(fill.Size(), (Vec2{1080, 1920}));
    ExpectRectNear(box.ScreenRect(), {50, 50, 100, 50});
}

TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsKeepsTheStretchAndHitsTheSize) {
    RectTransform& t = Element(canvas);
    t.Stretch();
    UiSystem::Layout();
    // True picks the horizontal axis. The anchors keep spanning the 540 pixels, so the width of
    // 300 has to come from a size delta of 300 - 540 = -240, and the centred box starts at (540 -
    // 300) / 2 = 120.
    t.SetSizeWithCurrentAnchors(true, 300);
    UiSystem::Layout();
    EXPECT_EQ(t.anchorMin, (Vec2{0, 0}));
    EXPECT_EQ(t.anchorMax, (Vec2{1, 1}));
    ExpectRectNear(t.ScreenRect(), {120, 0, 300, 960});
}

}  // namespace
