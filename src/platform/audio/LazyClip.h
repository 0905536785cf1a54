#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "platform/audio/AudioClip.h"

namespace platform {

// A clip made when it is first needed rather than at start: ahead of time by
// a worker thread, or at once by whoever asks first. It is made exactly once
// (a second caller waits for the first) and the clip handed out is whole and
// never changes, so a mixer can never read one half made.
class LazyClip {
public:
    using Maker = std::function<AudioClip()>;

    explicit LazyClip(Maker make);

    // Makes the clip now if no one has yet.
    const std::shared_ptr<const AudioClip>& Get();
    bool IsReady() const { return ready_.load(std::memory_order_acquire); }

private:
    Maker make_;
    std::once_flag once_;
    std::shared_ptr<const AudioClip> clip_;
    std::atomic<bool> ready_{false};
};

}  // namespace platform
