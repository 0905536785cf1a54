#pragma once

#include <cstddef>
#include <deque>
#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"

namespace platform {

// One-shot sounds: each is its own voice, so sounds overlap instead of
// cutting each other off. Past MaxVoices the oldest still playing is dropped.
class SoundPlayer {
public:
    static constexpr std::size_t MaxVoices = 16;

    SoundPlayer() = default;
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Plays at Volume() × volumeScale (the scale is kept to 0..1).
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    // 0..1; applies to the sounds already playing too.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    void StopAll();
    std::size_t PlayingCount() const;

private:
    struct Shot {
        VoiceId voice;
        float scale;
    };

    void DropEnded();

    std::deque<Shot> shots_;
    float volume_ = 1;
};

}  // namespace platform
