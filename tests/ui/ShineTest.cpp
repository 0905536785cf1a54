/*
 * Checks Shine, which turns an object steadily while its image blinks between a faint colour,
 * color1, and the colour the image had when the component took it over. SetUp wires everything on
 * a sleeping object and wakes it, which starts both motions. The tests then step frames and read
 * alpha and angle, also across restarting, stopping, disabling and enabling. Throughout, a restart
 * begins the blink again but leaves the angle as it was.
 */
#include "ui/Shine.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/widgets/Image.h"
#include "support/EngineTest.h"
#include "support/FrameStepper.h"

using platform::Color;
using platform::GameObject;
using testsupport::FrameStepper;

namespace {

// Frames of an eighth of a second add up exactly, so fades land on their ends.
constexpr double Eighth = 0.125;
const Color Gold = Color::FromHex("#F4C542");

void ExpectColour(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5);
    EXPECT_NEAR(actual.g, expected.g, 1e-5);
    EXPECT_NEAR(actual.b, expected.b, 1e-5);
    EXPECT_NEAR(actual.a, expected.a, 1e-5);
}

class ShineTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        glow_ = LoadEmptyScene().CreateRoot("Glow");
        glow_->SetActive(false);
        image_ = glow_->AddComponent<platform::Image>();
        // Set before waking, because this is the colour that becomes the bright end of the blink.
        image_->color = Gold;
        shine_ = glow_->AddComponent<Shine>();
        shine_->RT = glow_;
        shine_->image = image_;
        shine_->rotSpeed = 90;
        shine_->timeAlphaTo1 = 0.5f;
        shine_->timeWait = 0.25f;
        glow_->SetActive(true);
    }

    float Alpha() const { return image_->color.a; }
    float Angle() const { return glow_->Transform().rotation; }

    GameObject* glow_ = nullptr;
    platform::Image* image_ = nullptr;
    Shine* shine_ = nullptr;
};

TEST_F(ShineTest, BlinksFromFaintToTheWokenColourAndBackThenRests) {
    EXPECT_EQ(image_->color, shine_->color1);
    // Up over 0.5 s, down over 0.5 s, 0.25 s of rest, then the next blink.
    const std::vector<float> expected{0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0,
                                      0,     0,    0.25f};
    for (std::size_t frame = 0; frame < expected.size(); ++frame) {
        FrameStepper::Step(1, Eighth);
        EXPECT_FLOAT_EQ(Alpha(), expected[frame]) << "frame " << frame + 1;
    }
}

TEST_F(ShineTest, BlendsEveryChannelBetweenTheTwoColours) {
    FrameStepper::Step(2, Eighth);
    const Color white = shine_->color1;
    // Two of the four rising frames have passed, so each channel is midway; alpha runs from 0 to 1
    // and stands at 0.5.
    ExpectColour(image_->color, {(white.r + Gold.r) / 2, (white.g + Gold.g) / 2,
                                 (white.b + Gold.b) / 2, 0.5f});
    FrameStepper::Step(2, Eighth);
    ExpectColour(image_->color, Gold);
}

TEST_F(ShineTest, TurnsByItsSpeedTimesTheFrameTime) {
    FrameStepper::Step(4, Eighth);
    EXPECT_FLOAT_EQ(Angle(), 45);
}

TEST_F(ShineTest, RestartingDoesNotStackTheSequences) {
    FrameStepper::Step(2, Eighth);
    shine_->StartActions();
    shine_->StartActions();
    EXPECT_EQ(image_->color, shine_->color1);
    FrameStepper::Step(2, Eighth);
    // 22.5 degrees from before the restart plus 22.5 after it. Two sequences running together
    // would have turned the object twice as fast, to 67.5.
    EXPECT_FLOAT_EQ(Angle(), 45);
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
}

TEST_F(ShineTest, DisablingFreezesItAndEnablingStartsTheBlinkAfresh) {
    FrameStepper::Step(3, Eighth);
    shine_->SetEnabled(false);
    FrameStepper::Step(4, Eighth);
    // Three frames at 90 degrees a second: 0.375 * 90 = 33.75. The four frames spent disabled add
    // nothing.
    EXPECT_FLOAT_EQ(Angle(), 33.75f);
    EXPECT_FLOAT_EQ(Alpha(), 0.75f);

    shine_->SetEnabled(true);
    // Enabling puts the faint colour back at once, before a frame runs, while the angle goes on
    // from 33.75 to 45.
    EXPECT_FLOAT_EQ(Alpha(), 0);
    FrameStepper::Step(1, Eighth);
    EXPECT_FLOAT_EQ(Alpha(), 0.25f);
    EXPECT_FLOAT_EQ(Angle(), 45);
}

TEST_F(ShineTest, AnImageGivenAfterWakingBlinksToItsColourOnceStarted) {
    GameObject* late = glow_->CreateChild("Late");
    // The parent is awake, so the component wakes here, before it has an image; StartActions is
    // what later picks up the picture's colour.
    auto* shine = late->AddComponent<Shine>();
    auto* picture = late->AddComponent<platform::Image>();
    picture->color = Color::FromHex("#5AB4E8");
    shine->image = picture;
    shine->timeAlphaTo1 = 0.25f;
    shine->StartActions();
    EXPECT_FLOAT_EQ(picture->color.a, 0);
    FrameStepper::Step(2, Eighth);
    ExpectColour(picture->color, Color::FromHex("#5AB4E8"));
    FrameStepper::Step(1, Eighth);
    // At this moment the picture is halfway down. Taking its current colour as the bright end
    // would make later blinks dimmer, so the first colour has to be remembered.
    shine->StartActions();  // mid-blink: the bright end stays the picture's own
    FrameStepper::Step(2, Eighth);
    ExpectColour(picture->color, Color::FromHex("#5AB4E8"));
}

TEST_F(ShineTest, StopActionsLeavesTheShineWhereItIs) {
    FrameStepper::Step(2, Eighth);
    shine_->StopActions();
    FrameStepper::Step(4, Eighth);
    // Both values are those of the second frame: 0.25 * 90 = 22.5 degrees and half the rise.
    EXPECT_FLOAT_EQ(Angle(), 22.5f);
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
}

}  // namespace
