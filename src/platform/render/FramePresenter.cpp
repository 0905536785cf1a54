#include "platform/render/FramePresenter.h"

#include <utility>

namespace platform {

FramePresenter::FramePresenter(Renderer& target, std::function<void()> present)
    : target_(target), present_(std::move(present)) {}

bool FramePresenter::Finish() {
    if (!stale_ && current_ == shown_) return false;
    current_.Replay(target_);
    if (present_) present_();
    // The old recording's storage is reused by the next frame.
    std::swap(current_, shown_);
    stale_ = false;
    ++presented_;
    return true;
}

}  // namespace platform
