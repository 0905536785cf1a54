/*
 * Checks the circular motion that Epileptic gives a rectangle, by stepping quarter-second frames
 * and reading anchored positions. The fixture rests one object at (100, 200); Circle attaches the
 * component to it and wakes it, after which a test moves time on and compares places. The cases
 * cover the path itself, a separate target, and a target that disappears.
 */
#include "ui/Epileptic.h"

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "support/EngineTest.h"
#include "support/FrameStepper.h"

using platform::GameObject;
using platform::Vec2;
using testsupport::FrameStepper;

namespace {

constexpr double Quarter = 0.25;
constexpr float Near = 1e-4f;

class EpilepticTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        self_ = LoadEmptyScene().CreateRoot("Badge");
        self_->Transform().anchoredPosition = {100, 200};
    }

    Epileptic* Circle(GameObject* rt) {
        // The object sleeps while the fields are filled in, so the component wakes with its
        // target, radius and period already set.
        self_->SetActive(false);
        auto* circle = self_->AddComponent<Epileptic>();
        circle->RT = rt;
        circle->radius = 10;
        circle->period = 1;
        self_->SetActive(true);
        return circle;
    }

    static void ExpectAt(const GameObject* object, Vec2 expected) {
        const Vec2 at = object->Transform().anchoredPosition;
        EXPECT_NEAR(at.x, expected.x, Near);
        EXPECT_NEAR(at.y, expected.y, Near);
    }

    GameObject* self_ = nullptr;
};

// One circle takes two periods: a quarter of it every half period.
TEST_F(EpilepticTest, CirclesItsStartingPlaceOnceEveryTwoPeriods) {
    Circle(nullptr);
    const Vec2 start{100, 200};
    // The path runs clockwise from straight above the start: 0.25 s turns it by 45 degrees, which
    // gives (10 sin 45, 10 cos 45) = (7.0711, 7.0711).
    const Vec2 offsets[] = {{7.0711f, 7.0711f}, {10, 0}, {7.0711f, -7.0711f}, {0, -10},
                            {-7.0711f, -7.0711f}, {-10, 0}, {-7.0711f, 7.0711f}, {0, 10}};
    for (const Vec2 offset : offsets) {
        FrameStepper::Step(1, Quarter);
        ExpectAt(self_, start + offset);
    }
}

TEST_F(EpilepticTest, MovesTheGivenRectangleAndLeavesItsOwnObjectAlone) {
    GameObject* other = self_->CreateChild("Star");
    other->Transform().anchoredPosition = {-40, 5};
    Circle(other);
    FrameStepper::Step(2, Quarter);
    ExpectAt(other, {-30, 5});
    ExpectAt(self_, {100, 200});
}

TEST_F(EpilepticTest, SwitchesItselfOffWhenItsRectangleIsGone) {
    GameObject* other = self_->CreateChild("Star");
    Epileptic* circle = Circle(other);
    FrameStepper::Step(1, Quarter);
    // One frame has already run, so the target vanishes during the motion and not before it.
    platform::Destroy(other);
    FrameStepper::Step(2, Quarter);
    EXPECT_FALSE(circle->enabled());
}

}  // namespace
