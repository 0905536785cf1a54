#pragma once

#include <vector>

#include "platform/render/Geometry.h"

namespace platform {

// Nested clip rectangles: each one pushed is cut to the one below it, and the
// bottom is the whole frame.
class ClipStack {
public:
    void Reset(Rect frame);
    void Push(Rect rect);
    // False (and no change) when only the frame is left.
    bool Pop();
    Rect Current() const { return stack_.back(); }
    // Nothing drawn now would be visible.
    bool Closed() const { return Current().Empty(); }
    std::size_t Depth() const { return stack_.size() - 1; }

private:
    std::vector<Rect> stack_{Rect{}};
};

}  // namespace platform
