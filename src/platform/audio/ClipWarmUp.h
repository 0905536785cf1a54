#pragma once

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "platform/audio/LazyClip.h"

namespace platform {

// Makes the given clips one after another on a worker thread, for a run that
// plays sound. Stop (and the end of the warm-up) lets the worker finish the
// clip in hand and make no more.
class ClipWarmUp {
public:
    explicit ClipWarmUp(std::vector<std::shared_ptr<LazyClip>> clips);
    ~ClipWarmUp();
    ClipWarmUp(const ClipWarmUp&) = delete;
    ClipWarmUp& operator=(const ClipWarmUp&) = delete;
    void Stop() { stop_.store(true); }

private:
    std::atomic<bool> stop_{false};
    std::thread worker_;
};

}  // namespace platform
