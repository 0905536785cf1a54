#pragma once

namespace platform {

// Keeps frames at a steady rate against a clock in seconds: how much time a
// frame starting now covers, and how long the loop may wait for the next.
class FramePacer {
public:
    // `maxStep` caps a frame after a long stall (a dragged window, a
    // breakpoint) so the game does not jump.
    FramePacer(double period, double maxStep);

    // A frame starts at `now`: the seconds since the previous one, capped
    // (0 for the first).
    double Start(double now);
    // Seconds from `now` until the next frame is due; 0 when it is due.
    double Left(double now) const;

private:
    double period_;
    double maxStep_;
    double last_ = 0;
    double next_ = 0;
    bool started_ = false;
};

}  // namespace platform
