#pragma once

#include <functional>

namespace testsupport {

// Runs the non-drawing steps of one frame of the real loop, in its order, so
// tests see what a frame does to objects, sequences and scene loads.
class FrameStepper {
public:
    static constexpr double DefaultSeconds = 1.0 / 60;

    static void Step(int frames = 1, double seconds = DefaultSeconds);
    // Steps until the condition holds; false if it still fails after the limit.
    static bool StepUntil(const std::function<bool()>& condition, int frameLimit,
                          double seconds = DefaultSeconds);
};

}  // namespace testsupport
