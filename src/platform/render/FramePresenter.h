#pragma once

#include <cstdint>
#include <functional>

#include "platform/render/RecordedFrame.h"

namespace platform {

// Puts a frame on the screen only when its picture differs from the one
// shown: the frame is drawn into a recording, compared with the recording
// last presented, and replayed to the real renderer only when they differ or
// the shown picture was lost (an expose, a resize, a restore).
class FramePresenter {
public:
    FramePresenter(Renderer& target, std::function<void()> present);

    // What the frame draws into.
    Renderer& Recorder() { return current_; }
    // The window lost or scaled its pixels: the next frame is presented.
    void Invalidate() { stale_ = true; }
    // After the frame is drawn: presents it if needed. True when presented.
    bool Finish();
    std::uint64_t Presented() const { return presented_; }

private:
    Renderer& target_;
    std::function<void()> present_;
    RecordedFrame current_;
    RecordedFrame shown_;
    bool stale_ = true;
    std::uint64_t presented_ = 0;
};

}  // namespace platform
