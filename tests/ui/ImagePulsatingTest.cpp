/*
 * Checks how ImagePulsating swings the alpha of a text or image, and when it stops. A test adds
 * its graphics to a sleeping object, then calls Pulse, which sets the fields and wakes the object;
 * from there the frame stepper drives the component's timer and the test reads the alpha back.
 * Graphics have to be added before Pulse, because waking is the last thing it does.
 */
#include "ui/ImagePulsating.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "support/EngineTest.h"
#include "support/FrameStepper.h"

using platform::GameObject;
using testsupport::FrameStepper;

namespace {

// An eighth is exact in binary, so eight steps make exactly one second and a test can name the
// very frame on which deathT is reached.
constexpr double Eighth = 0.125;

class ImagePulsatingTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene_ = &LoadEmptyScene();
        NewObject();
    }

    // A fresh sleeping object, for tests that try several cases.
    void NewObject() {
        // Just the pointer moves on to the new object; the one from an earlier case is not
        // destroyed here.
        object_ = scene_->CreateRoot("Hint");
        object_->SetActive(false);
    }

    // Wired while asleep; a graphic left null is found on the object.
    ImagePulsating* Pulse(bool from0, float T, float deathT = 0) {
        auto* pulse = object_->AddComponent<ImagePulsating>();
        pulse->from0 = from0;
        pulse->T = T;
        pulse->deep = 0.4f;
        pulse->deathT = deathT;
        object_->SetActive(true);
        return pulse;
    }

    platform::Text* AddText() { return object_->AddComponent<platform::Text>(); }
    platform::Image* AddImage() { return object_->AddComponent<platform::Image>(); }

    platform::Scene* scene_ = nullptr;
    GameObject* object_ = nullptr;
};

// Alpha after each eighth of a second with T = 0.5: the first half-period goes
// one way, the frame past its end overshoots by a step, and the next comes back.
TEST_F(ImagePulsatingTest, SwingsTheAlphaByDeepEachHalfPeriod) {
    struct Case {
        bool from0;
        float alphas[6];
    };
    // A frame is a quarter of T, so it moves alpha by 0.25 * 0.4 = 0.1. The fifth frame is at
    // 0.625 s and overshoots to 0.5. The sixth reads 0.7, which is 0.6 + 0.1: the way back is
    // counted from the proper end with a timer that starts again at zero, and the overshoot is
    // dropped.
    for (const Case c : {Case{false, {0.9f, 0.8f, 0.7f, 0.6f, 0.5f, 0.7f}},
                         Case{true, {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.3f}}}) {
        SCOPED_TRACE(c.from0 ? "from 0" : "from 1");
        NewObject();
        platform::Text* label = AddText();
        Pulse(c.from0, 0.5f);
        for (const float expected : c.alphas) {
            FrameStepper::Step(1, Eighth);
            EXPECT_NEAR(label->color.a, expected, 1e-5);
        }
    }
}

TEST_F(ImagePulsatingTest, ALabelPulsesBetweenOneAndSixTenthsEveryEightTenthsOfASecond) {
    platform::Text* label = AddText();
    label->color = platform::Color::FromHex("#F4C542");
    Pulse(false, 0.4f);
    constexpr double Hundredth = 0.01;
    float lowest = 1, highest = 0;
    // Sampled at the middle and the ends of the half-periods of two cycles.
    const float expected[] = {0.8f, 0.6f, 0.8f, 1, 0.8f, 0.6f, 0.8f, 1};
    for (const float alpha : expected) {
        for (int frame = 0; frame < 20; ++frame) {
            FrameStepper::Step(1, Hundredth);
            lowest = std::min(lowest, label->color.a);
            highest = std::max(highest, label->color.a);
        }
        // A frame moves alpha by 0.01, and a half-period can run a frame past its end, so the
        // samples slip slightly later with each turn. The tolerance leaves room for that slip over
        // four half-periods.
        EXPECT_NEAR(label->color.a, alpha, 0.05f);
    }
    // One frame of overshoot reaches about 0.59 or 1.01, which the 0.015 margin admits.
    EXPECT_NEAR(lowest, 0.6f, 0.015f);
    EXPECT_NEAR(highest, 1, 0.015f);
    EXPECT_FLOAT_EQ(label->color.r, platform::Color::FromHex("#F4C542").r);
}

TEST_F(ImagePulsatingTest, WithALabelAndAPictureTheTimerRunsTwiceAFrame) {
    platform::Text* label = AddText();
    platform::Image* picture = AddImage();
    Pulse(false, 0.5f);
    FrameStepper::Step(1, Eighth);
    // The label is served first, with the timer at 0.125 s, and the picture next, at 0.25 s. One
    // frame later they see 0.375 s and 0.5 s, hence 0.7 and 0.6.
    EXPECT_FLOAT_EQ(label->color.a, 0.9f);
    EXPECT_FLOAT_EQ(picture->color.a, 0.8f);
    FrameStepper::Step(1, Eighth);
    EXPECT_FLOAT_EQ(label->color.a, 0.7f);
    EXPECT_FLOAT_EQ(picture->color.a, 0.6f);
}

TEST_F(ImagePulsatingTest, SettlesAndSwitchesOffAfterDeathT) {
    struct Case {
        bool from0;
        float settled;
    };
    for (const Case c : {Case{false, 1}, Case{true, 0}}) {
        SCOPED_TRACE(c.from0 ? "from 0" : "from 1");
        NewObject();
        platform::Image* picture = AddImage();
        ImagePulsating* pulse = Pulse(c.from0, 0.5f, 1);
        // Seven frames make 0.875 s, short of deathT. The eighth reaches 1 s, where the swing
        // alone would give 0.9 (or 0.1 from 0); the settled value shows that alpha jumps to the
        // end it started from.
        FrameStepper::Step(7, Eighth);
        EXPECT_TRUE(pulse->enabled());
        EXPECT_NE(picture->color.a, c.settled);
        FrameStepper::Step(1, Eighth);
        EXPECT_FALSE(pulse->enabled());
        EXPECT_FLOAT_EQ(picture->color.a, c.settled);
        FrameStepper::Step(5, Eighth);
        EXPECT_FLOAT_EQ(picture->color.a, c.settled);
    }
}

TEST_F(ImagePulsatingTest, EnablingAgainRestartsThePulseAndItsEnd) {
    platform::Image* picture = AddImage();
    ImagePulsating* pulse = Pulse(false, 0.5f, 1);
    // The first run is left at 0.75 s. Counting from the second enabling, seven frames make 0.875
    // s and the eighth reaches deathT, so the old time must not carry over.
    FrameStepper::Step(6, Eighth);
    pulse->SetEnabled(false);
    pulse->SetEnabled(true);
    FrameStepper::Step(1, Eighth);
    EXPECT_FLOAT_EQ(picture->color.a, 0.9f);
    FrameStepper::Step(6, Eighth);  // past the first end, short of the new one
    EXPECT_TRUE(pulse->enabled());
    FrameStepper::Step(1, Eighth);
    EXPECT_FALSE(pulse->enabled());
}

TEST_F(ImagePulsatingTest, AGivenGraphicIsUsedInsteadOfTheObjectsOwn) {
    platform::Image* own = AddImage();
    platform::Image* other = object_->CreateChild("Glow")->AddComponent<platform::Image>();
    auto* pulse = object_->AddComponent<ImagePulsating>();
    pulse->image = other;
    object_->SetActive(true);
    FrameStepper::Step(1, Eighth);
    EXPECT_FLOAT_EQ(own->color.a, 1);
    EXPECT_LT(other->color.a, 1);
}

}  // namespace
