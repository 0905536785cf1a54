#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"

namespace platform {

// The music track: one at a time, on the audio system's current backend.
class MusicPlayer {
public:
    MusicPlayer() = default;
    ~MusicPlayer();
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;

    // Replaces the current track and starts it from the beginning.
    void Play(std::shared_ptr<const AudioClip> clip, bool loop = true);
    // The track stays set, as Clip() shows.
    void Stop();
    // Holds for whatever plays: a track started while paused starts paused.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    // 0..1, applied at once to the playing track; 0 is silence.
    void SetVolume(float volume);
    float Volume() const { return volume_; }
    // False when stopped, paused or at the end of a track that does not loop.
    bool IsPlaying() const;
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }

private:
    std::shared_ptr<const AudioClip> clip_;
    VoiceId voice_ = 0;
    float volume_ = 1;
    bool paused_ = false;
};

}  // namespace platform
