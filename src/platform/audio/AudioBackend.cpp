/*
 * Volume limits and voice numbering shared by the audio backends.
 */
#include "platform/audio/AudioBackend.h"

#include <algorithm>
#include <cmath>

namespace platform {

float AudioBackend::ClampVolume(float volume) {
    // std::clamp would let NaN through, so it is caught first.
    return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

VoiceId AudioBackend::NextVoiceId() {
    // Counting starts at 1, which leaves 0 for no voice.
    static VoiceId last = 0;
    return ++last;
}

}  // namespace platform
