/*
 * Checks how RTSizeController fits a rectangle to its children: adding them up with spacing, or
 * taking the largest, then applying extra length and limits. Box builds a sleeping parent with
 * children of given heights; a test adjusts the fields, wakes the box and reads its height. Later
 * tests change children while the box is awake, to see when it measures again and how a nested box
 * passes its new size up to its parent.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/GameObject.h"
#include "support/FrameStepper.h"
#include "support/UiTest.h"
#include "ui/RTSizeController.h"

using platform::GameObject;

namespace {

class RTSizeControllerTest : public testsupport::UiTest {
protected:
    // A box whose children of these heights it sums, or measures the largest of.
    RTSizeController* Box(GameObject* parent, const std::vector<float>& heights,
                          float spacing = 5) {
        GameObject* box = parent->CreateChild("Box");
        // The box starts 1 high, a height no sum in these tests gives, so a size that was never
        // set is easy to tell.
        box->Transform().SetAnchored({0, 0}, {0, 0}, {500, 1}, {0, 0});
        box->SetActive(false);
        for (float h : heights) {
            box->CreateChild("Child")->Transform().SetAnchored({0, 0}, {0, 0}, {500, h}, {0, 0});
        }
        auto* controller = box->AddComponent<RTSizeController>();
        controller->checkAllChild = true;
        controller->needCheckHeight = true;
        controller->spacing = spacing;
        // Returned asleep on purpose: the caller can still change fields before the first
        // measurement, which happens on waking.
        return controller;
    }
    static float Height(const RTSizeController* c) {
        return c->gameObject().Transform().sizeDelta.y;
    }
};

TEST_F(RTSizeControllerTest, SumsWithSpacingOnlyAfterTheFirstNonZeroSize) {
    struct Case {
        std::vector<float> heights;
        float maxSize;
        float expected;
    };
    // A leading zero adds no gap: 40 + 5 + 60 = 105. A zero after the first real size does: 40 + 5
    // + 0 + 5 + 60 = 110. The last case caps that 110 at maxSize, while a maxSize of 0 means no
    // cap.
    for (const Case& c :
         {Case{{0, 40, 60}, 0, 105}, Case{{40, 0, 60}, 0, 110}, Case{{40, 0, 60}, 100, 100}}) {
        RTSizeController* box = Box(canvas, c.heights);
        box->maxSize = c.maxSize;
        box->gameObject().SetActive(true);
        EXPECT_FLOAT_EQ(Height(box), c.expected);
    }
}

TEST_F(RTSizeControllerTest, TheBiggestChildWithExtraLengthAndAMinimum) {
    RTSizeController* box = Box(canvas, {30, 80, 50});
    box->checkAllChild = false;
    box->checkTheBiggestChild = true;
    // With checkAllChild off, the children to measure have to be listed by hand.
    for (const auto& child : box->gameObject().Children())
        box->ChildsRTToCheck.emplace_back(child.get());
    box->additionalLength = 20;
    box->gameObject().SetActive(true);
    // The largest child, 80, plus the extra 20.
    EXPECT_FLOAT_EQ(Height(box), 100);

    RTSizeController* empty = Box(canvas, {});
    empty->additionalLength = 20;
    empty->minSize = 12;
    empty->gameObject().SetActive(true);
    // Had the extra length been added to an empty box, the result would be 20, above the minimum
    // of 12.
    EXPECT_FLOAT_EQ(Height(empty), 12) << "no extra length around nothing";
}

TEST_F(RTSizeControllerTest, FollowsAChildThatGrowsOrHidesAndTellsItsParent) {
    RTSizeController* outer = Box(canvas, {100});
    outer->gameObject().SetActive(true);
    RTSizeController* inner = Box(&outer->gameObject(), {40, 60});
    inner->gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(Height(inner), 105);
    // No frame has run since the inner box woke, so the new height reached the parent during that
    // waking.
    EXPECT_FLOAT_EQ(Height(outer), 100 + 5 + 105) << "the parent checked again at once";

    GameObject* first = inner->gameObject().Children()[0].get();
    first->Transform().sizeDelta.y = 90;
    Frame();
    // 90 + 5 + 60 = 155 inside, and 100 + 5 + 155 = 260 outside, both within one frame.
    EXPECT_FLOAT_EQ(Height(inner), 155);
    EXPECT_FLOAT_EQ(Height(outer), 260);

    first->SetActive(false);
    Frame();
    // A hidden child loses its gap along with its height, leaving 60 inside and 100 + 5 + 60 = 165
    // outside.
    EXPECT_FLOAT_EQ(Height(inner), 60);
    EXPECT_FLOAT_EQ(Height(outer), 165);
}

TEST_F(RTSizeControllerTest, WithoutEveryUpdateItWaitsForItsDelay) {
    RTSizeController* box = Box(canvas, {40});
    box->checkEveryUpdate = false;
    box->secondsDelay = 0.5f;
    box->gameObject().SetActive(true);
    // Changed after waking, so the first measurement has already given 40. Two steps make 0.4 s,
    // short of the delay; the third makes 0.6 s and brings the new height.
    box->gameObject().Children()[0]->Transform().sizeDelta.y = 70;
    testsupport::FrameStepper::Step(2, 0.2);
    EXPECT_FLOAT_EQ(Height(box), 40);
    testsupport::FrameStepper::Step(1, 0.2);
    EXPECT_FLOAT_EQ(Height(box), 70);
}

TEST_F(RTSizeControllerTest, AWidthControllerSetsOnlyTheWidth) {
    RTSizeController* box = Box(canvas, {40});
    box->needCheckHeight = false;
    box->needCheckWidth = true;
    box->gameObject().SetActive(true);
    EXPECT_FLOAT_EQ(box->gameObject().Transform().sizeDelta.x, 500);
    // The child is 40 high, yet the box keeps the height of 1 it was built with.
    EXPECT_FLOAT_EQ(Height(box), 1);
}

}  // namespace
