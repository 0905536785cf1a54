/*
 * Moves one spin through two phases: after Launch, Run is called until the braking ball has
 * matched the wheel's backward speed, then BeginSettle once, then Settle until the wheel stands
 * still.
 */
#include "minigames/RouletteWheel.h"

#include <cmath>

namespace {
constexpr float Deceleration = 200;
constexpr float WheelPockets = 21;
constexpr float Sink = 50;
}  // namespace

void RouletteWheel::Launch(float ballSpeed) {
    ballAngle = 0;
    holderHeight = BallRadius;
    speedA = ballSpeed;
    speedB = -WheelPockets * angle;
    offset = 0;
}

void RouletteWheel::Turn(float ball, float wheel) {
    ballAngle = std::fmod(ballAngle + ball, 360.0f);
    wheelAngle = std::fmod(wheelAngle + wheel, 360.0f);
}

bool RouletteWheel::Run(float dt) {
    if (speedA <= speedB) return false;
    speedA -= Deceleration * dt;
    Turn(speedA * dt, speedB * dt);
    return true;
}

float RouletteWheel::Relative() const {
    float d = std::fmod(ballAngle - wheelAngle, 360.0f);
    if (d < 0) d += 360;
    return d;
}

void RouletteWheel::BeginSettle() {
    if (speedA < speedB) speedA = speedB;
    const float d = Relative();
    offset = 0;
    // Even steps are pocket centres, 2 * angle2 apart. Step 74 lies at about 360, so d = 358 gives
    // an offset near -2 and the ball is drawn on to pocket 0.
    for (int i = 0; i <= 78; i += 2) {
        if (angle2 * static_cast<float>(i - 1) <= d && d < angle2 * static_cast<float>(i + 1)) {
            offset = d - angle2 * static_cast<float>(i);
            break;
        }
    }
}

bool RouletteWheel::Settle(float dt) {
    if (speedB >= 0) return false;
    // The wheel needs about one second to stop, so taking off offset degrees per second ends at
    // the pocket's centre.
    ballAngle -= offset * dt;
    holderHeight -= Sink * dt;
    speedB += WheelPockets * angle * dt;
    Turn(speedB * dt, speedB * dt);
    return true;
}

int RouletteWheel::PocketAt(float d) {
    for (int i = 0; i < Pockets; ++i) {
        if (angle2 * static_cast<float>(2 * i - 1) <= d && d < angle2 * static_cast<float>(2 * i + 1)) {
            return i;
        }
    }
    return 0;
}

int RouletteWheel::GetNumber(float d) { return numbers[static_cast<std::size_t>(PocketAt(d))]; }
