#include "platform/app/FramePacer.h"

#include <algorithm>

namespace platform {

FramePacer::FramePacer(double period, double maxStep) : period_(period), maxStep_(maxStep) {}

double FramePacer::Start(double now) {
    const double step = started_ ? std::clamp(now - last_, 0.0, maxStep_) : 0.0;
    // Due times follow a fixed grid so the rate does not drift; a frame later
    // than a whole period starts a new grid instead of hurrying to catch up.
    next_ = started_ && now - next_ < period_ ? next_ + period_ : now + period_;
    last_ = now;
    started_ = true;
    return step;
}

double FramePacer::Left(double now) const { return std::max(0.0, next_ - now); }

}  // namespace platform
