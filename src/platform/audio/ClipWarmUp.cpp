/*
 * Makes clips ahead of need on one worker thread, which checks the stop flag before each clip.
 */
#include "platform/audio/ClipWarmUp.h"

#include <utility>

namespace platform {

ClipWarmUp::ClipWarmUp(std::vector<std::shared_ptr<LazyClip>> clips) {
    if (clips.empty()) return;
    worker_ = std::thread([this, clips = std::move(clips)] {
        for (const auto& clip : clips) {
            if (stop_.load()) return;
            clip->Get();
        }
    });
}

ClipWarmUp::~ClipWarmUp() {
    Stop();
    // An empty list started no thread, so there may be nothing to join.
    if (worker_.joinable()) worker_.join();
}

}  // namespace platform
