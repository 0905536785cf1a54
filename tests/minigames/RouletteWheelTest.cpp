/*
 * Checks the roulette wheel's motion and the payout rules without a scene. A spin is driven by
 * hand: Launch, Run until it returns false, BeginSettle, then Settle until it returns false, and
 * only after that is the ball's place relative to the wheel turned into a number. The tests hold
 * this path to its timing, its repeatability and the pocket layout.
 */
#include <gtest/gtest.h>
#include <cmath>

#include "minigames/Roulette.h"
#include "minigames/RouletteWheel.h"

namespace {

constexpr float Pocket = RouletteWheel::angle;
constexpr float Half = RouletteWheel::angle2;

TEST(RouletteWheelTest, PocketsAreReadFromTheBallsPlaceOnTheWheel) {
    const std::pair<float, int> cases[] = {
        {0, 0},                      // the centre of pocket 0
        {Half - 0.01f, 0},           // still pocket 0
        {Half + 0.01f, 26},          // the next pocket counter-clockwise
        {Pocket * 2, 3},
        {Pocket * 36, 32},           // the last pocket
        {360 - Half + 0.01f, 0},     // the last half pocket belongs to 0
        {359.99f, 0},
    };
    for (auto [d, number] : cases) EXPECT_EQ(RouletteWheel::GetNumber(d), number) << d;
}

// Runs one whole spin at a fixed frame time; returns the number it lands on.
int Spin(RouletteWheel& wheel, float ballSpeed, float dt, int& frames) {
    wheel.Launch(ballSpeed);
    // The call that returns false in each loop is not counted, so frames ends two short of the
    // steps made.
    frames = 0;
    while (wheel.Run(dt)) ++frames;
    wheel.BeginSettle();
    while (wheel.Settle(dt)) ++frames;
    return RouletteWheel::GetNumber(wheel.Relative());
}

TEST(RouletteWheelTest, TheRunAndTheSettleLastAsLongAsTheSpeedsSay) {
    for (float speed : {350.0f, 575.0f, 799.0f}) {
        RouletteWheel wheel;
        int frames = 0;
        Spin(wheel, speed, 1.0f / 600, frames);
        const float seconds = static_cast<float>(frames) / 600;
        // For 350, with 37 pockets to the circle, 21 pockets are about 204.3, so (350 + 204.3) /
        // 200 + 1 is about 3.77 seconds.
        EXPECT_NEAR(seconds, (speed + 21 * Pocket) / 200 + 1, 0.01f) << speed;
        EXPECT_NEAR(wheel.holderHeight, RouletteWheel::BallRadius - 50, 0.5f);
        // The ball ends on a pocket's centre.
        const float d = wheel.Relative();
        // The remainder is the signed distance to the nearest centre, so a ball just short of one
        // reads slightly negative, not almost a whole pocket.
        const float fromCentre = std::remainder(d, Pocket);
        EXPECT_NEAR(fromCentre, 0, 0.2f) << speed;
    }
}

TEST(RouletteWheelTest, TheSameThrowAtTheSameFrameTimeLandsTheSameWay) {
    RouletteWheel a, b;
    a.wheelAngle = b.wheelAngle = 123;
    int frames = 0;
    EXPECT_EQ(Spin(a, 612, 1.0f / 60, frames), Spin(b, 612, 1.0f / 60, frames));
    EXPECT_FLOAT_EQ(a.ballAngle, b.ballAngle);
    EXPECT_FLOAT_EQ(a.wheelAngle, b.wheelAngle);
}

TEST(RouletteWheelTest, PayoutsAndStakeTiers) {
    // 100 × 2 × 1.2 is 240, and the flag adds a tenth: 264.
    EXPECT_EQ(Roulette::Payout(100, 2, false), 240);
    EXPECT_EQ(Roulette::Payout(100, 2, true), 264);
    EXPECT_EQ(Roulette::Payout(50, 36, false), 2160);
    const std::pair<int, int> tiers[] = {{0, 0}, {5, 0}, {6, 1}, {10, 1}, {11, 2}, {20, 3},
                                         {25, 4}, {30, 5}, {35, 6}, {36, 7}, {45, 7}};
    for (auto [power, tier] : tiers) EXPECT_EQ(Roulette::TierFor(power), tier) << power;
}

}  // namespace
