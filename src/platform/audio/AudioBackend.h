#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace platform {

// 0 is no voice. Ids are unique for the whole run, across backends, so an id
// kept from a backend that was replaced can never reach another voice.
using VoiceId = std::uint64_t;

// Where sound goes: each played clip is its own voice until it ends (or,
// looping, until it is stopped). Unknown or ended ids are ignored.
class AudioBackend {
public:
    static constexpr int MusicChannel = 0;
    static constexpr int SoundChannel = 1;

    virtual ~AudioBackend() = default;

    // Returns 0 and plays nothing for a null or empty clip.
    virtual VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                         int channel) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
    // A paused voice keeps its place and still counts as playing.
    virtual void SetVoicePaused(VoiceId voice, bool paused) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // 0 for a voice that is not playing.
    virtual float VoiceVolume(VoiceId voice) const = 0;
    // For the log, e.g. "SDL (pulseaudio)".
    virtual std::string Name() const = 0;

    // Volumes are 0..1; NaN reads as silence.
    static float ClampVolume(float volume);

protected:
    static VoiceId NextVoiceId();
};

}  // namespace platform
