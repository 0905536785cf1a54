#pragma once

#include <array>

// The motion of the ball and the wheel during one spin, frame by frame.
// Angles are degrees, positive counter-clockwise; speeds degrees per second.
// The pocket is whatever the motion leaves under the ball.
class RouletteWheel {
public:
    static constexpr int Pockets = 37;
    // Pocket 0 first, in the direction of increasing angle.
    static constexpr std::array<int, Pockets> numbers{0,  26, 3,  35, 12, 28, 7,  29, 18, 22, 9,  31, 14,
                                                      20, 1,  33, 16, 24, 5,  10, 23, 8,  30, 11, 36, 13,
                                                      27, 6,  34, 17, 25, 2,  21, 4,  19, 15, 32};
    static constexpr float angle = 9.729729f;
    static constexpr float angle2 = 4.864864f;
    static constexpr float BallRadius = 389;
    static constexpr int MinBallSpeed = 350;
    static constexpr int MaxBallSpeed = 800;  // excluded

    float ballAngle = 0;
    float wheelAngle = 0;
    float holderHeight = BallRadius;
    float speedA = 0;
    float speedB = 0;
    float offset = 0;

    // A new spin: the ball back at 0 on the rim, thrown at speedA; the
    // wheel keeps its angle.
    void Launch(float ballSpeed);
    // One frame of the run phase; false once the ball moves with the wheel.
    bool Run(float dt);
    // Between the phases: how far the ball lies from its pocket's centre.
    void BeginSettle();
    // One frame of the settle phase; false once the wheel has stopped.
    bool Settle(float dt);

    // The ball's angle on the wheel, within 0 to 360.
    float Relative() const;
    static int GetNumber(float d);
    // The pocket index under a relative angle; the last half pocket is pocket 0.
    static int PocketAt(float d);

private:
    void Turn(float ball, float wheel);
};
