/*
 * Plays short sounds that may overlap, up to MaxVoices at once. Each shot keeps its voice id and
 * its own scale in a queue, oldest first, so a change of the overall volume can reach the shots
 * already sounding.
 */
#include "platform/audio/SoundPlayer.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"

namespace platform {

SoundPlayer::~SoundPlayer() { StopAll(); }

void SoundPlayer::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    AudioBackend& backend = AudioSystem::Backend();
    // Ended shots go first, so that only those still playing count towards the limit; if it is
    // still reached, the oldest is cut off.
    DropEnded();
    if (shots_.size() >= MaxVoices) {
        backend.Stop(shots_.front().voice);
        shots_.pop_front();
    }
    float scale = AudioBackend::ClampVolume(volumeScale);
    // The scale is stored apart from the volume: a shot at scale 0.5 and volume 0.8 plays at 0.4,
    // and SetVolume(0.4) takes it to 0.2.
    VoiceId voice = backend.Play(std::move(clip), volume_ * scale, false, AudioBackend::SoundChannel);
    // A null or empty clip gives voice 0 and takes no place in the queue.
    if (voice != 0) shots_.push_back({voice, scale});
}

void SoundPlayer::SetVolume(float volume) {
    volume_ = AudioBackend::ClampVolume(volume);
    AudioBackend& backend = AudioSystem::Backend();
    for (const Shot& shot : shots_) backend.SetVoiceVolume(shot.voice, volume_ * shot.scale);
}

void SoundPlayer::StopAll() {
    AudioBackend& backend = AudioSystem::Backend();
    for (const Shot& shot : shots_) backend.Stop(shot.voice);
    shots_.clear();
}

// Asks the backend about each shot, since ended ones stay in the queue until the next PlayOneShot.
std::size_t SoundPlayer::PlayingCount() const {
    const AudioBackend& backend = AudioSystem::Backend();
    return static_cast<std::size_t>(std::count_if(
        shots_.begin(), shots_.end(), [&](const Shot& s) { return backend.IsPlaying(s.voice); }));
}

void SoundPlayer::DropEnded() {
    const AudioBackend& backend = AudioSystem::Backend();
    std::erase_if(shots_, [&](const Shot& s) { return !backend.IsPlaying(s.voice); });
}

}  // namespace platform
