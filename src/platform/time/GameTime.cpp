/*
 * Advances the shared frame clock, counting a negative duration as zero so that no frame moves
 * time backwards.
 */
#include "platform/time/GameTime.h"

namespace platform {

void GameTime::Advance(double seconds) {
    if (seconds < 0) seconds = 0;
    delta_ = seconds;
    unscaledDelta_ = seconds;
    time_ += seconds;
    realtime_ += seconds;
    ++frame_;
}

void GameTime::Reset() {
    delta_ = unscaledDelta_ = time_ = realtime_ = 0;
    frame_ = 0;
}

}  // namespace platform
