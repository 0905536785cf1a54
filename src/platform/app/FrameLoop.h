#pragma once

namespace platform {

class FramePresenter;
class Renderer;

// One frame of the game, in a fixed order: (input already delivered) →
// Update of every component → timed sequences → layout → draw → commit the
// store → deferred destroys → a requested scene switch.
class FrameLoop {
public:
    static void RunFrame(double seconds, Renderer* renderer);
    // The window's frame: drawn into the presenter's recording and shown
    // only if its picture changed. True when it was presented.
    static bool RunFrame(double seconds, FramePresenter& presenter);
    // The colour behind everything.
    static constexpr float ClearGrey = 0.08f;
};

}  // namespace platform
