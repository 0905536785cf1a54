/*
 * Checks that a mask limits both the drawing and the tapping of its children, while the masked
 * object itself is not clipped. Taps go through Input or UiSystem::HitTest, and drawing goes to a
 * recording renderer that tells which clip was in force when a colour was drawn. Both are tested
 * against the same rectangles, so what can be seen and what can be tapped have to agree.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/UiSystem.h"
#include "support/RecordingRenderer.h"
#include "support/UiTest.h"

namespace {

using platform::Color;
using platform::Rect;
using platform::UiSystem;

// The renderer finds a draw by its colour, so each image in a scene needs a colour of its own.
constexpr Color ViewportColour{0, 0, 1, 1};
constexpr Color ChildColour{1, 0, 0, 1};
constexpr Color InnerColour{0, 1, 0, 1};

// A 200x200 masked viewport at (100, 100) with a button that sticks out of
// its right side by 150 units.
class MaskTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        viewport = Place(canvas, "Viewport", {100, 100, 200, 200});
        viewport->AddComponent<platform::Image>()->color = ViewportColour;
        mask = viewport->AddComponent<platform::Mask>();
        // The position is relative to the viewport, so on screen the child covers 150..450 by
        // 100..200.
        child = Place(viewport, "Child", {50, 0, 300, 100});
        child->AddComponent<platform::Image>()->color = ChildColour;
        auto* button = child->AddComponent<platform::Button>();
        button->onClick.AddListener(button, [this] { ++clicks; });
    }

    platform::GameObject* viewport = nullptr;
    platform::Mask* mask = nullptr;
    platform::GameObject* child = nullptr;
    int clicks = 0;
};

TEST_F(MaskTest, ChildTakesTapsOnlyInsideTheMask) {
    platform::Input::Tap({200, 150});
    EXPECT_EQ(clicks, 1);
    // At x 400 the tap is inside the button but past the right edge of the mask at 300. The
    // viewport ends there too, so nothing at all is hit.
    platform::Input::Tap({400, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(UiSystem::HitTest({400, 150}), nullptr);
}

TEST_F(MaskTest, DisabledMaskClipsNothing) {
    mask->SetEnabled(false);
    // This is the point that missed in the test above; with the mask off it reaches the button.
    platform::Input::Tap({400, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(MaskTest, DrawingClipsTheChildrenButNotTheMaskItself) {
    testsupport::RecordingRenderer renderer;
    UiSystem::Draw(renderer);
    const Rect screen{0, 0, ScreenW, ScreenH};
    // The mask takes effect after its own object is drawn, so the viewport still has the whole
    // screen as its clip.
    EXPECT_EQ(renderer.ClipAtDrawOf(ViewportColour), screen);
    EXPECT_EQ(renderer.ClipAtDrawOf(ChildColour), (Rect{100, 100, 200, 200}));
}

TEST_F(MaskTest, NestedMasksClipToTheirOverlap) {
    child->AddComponent<platform::Mask>();
    // On screen this covers 50..450 by 150..250, so it sticks out of both masks.
    platform::GameObject* inner = Place(child, "Inner", {-100, 50, 400, 100});
    inner->AddComponent<platform::Image>()->color = InnerColour;
    testsupport::RecordingRenderer renderer;
    UiSystem::Draw(renderer);
    // Viewport 100..300 x 100..300, child 150..450 x 100..200.
    EXPECT_EQ(renderer.ClipAtDrawOf(InnerColour), (Rect{150, 100, 150, 100}));
    // Inner reaches this point, but x 120 is left of the child's mask at 150, so the tap falls
    // through to the viewport behind.
    EXPECT_EQ(UiSystem::HitTest({120, 170}), viewport->GetComponent<platform::Image>())
        << "outside the child's mask";
    EXPECT_EQ(UiSystem::HitTest({200, 170}), inner->GetComponent<platform::Image>());
}

}  // namespace
