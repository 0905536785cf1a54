#include "platform/audio/LazyClip.h"

namespace platform {

LazyClip::LazyClip(Maker make) : make_(std::move(make)) {}

const std::shared_ptr<const AudioClip>& LazyClip::Get() {
    std::call_once(once_, [this] {
        clip_ = std::make_shared<const AudioClip>(make_());
        make_ = nullptr;  // let go of what the recipe held
        ready_.store(true, std::memory_order_release);
    });
    return clip_;
}

}  // namespace platform
