/*
 * Keeps the track's clip, volume and pause state here and only an id for the voice that sounds, so
 * a volume or pause set while nothing plays still applies to the next Play.
 */
#include "platform/audio/MusicPlayer.h"

#include "platform/audio/AudioSystem.h"

namespace platform {

MusicPlayer::~MusicPlayer() { Stop(); }

void MusicPlayer::Play(std::shared_ptr<const AudioClip> clip, bool loop) {
    Stop();
    clip_ = std::move(clip);
    voice_ = AudioSystem::Backend().Play(clip_, volume_, loop, AudioBackend::MusicChannel);
    // Play takes no pause state, so the new voice is paused right after it starts.
    if (paused_) AudioSystem::Backend().SetVoicePaused(voice_, true);
}

void MusicPlayer::Stop() {
    AudioSystem::Backend().Stop(voice_);
    // With the id back at 0, later calls can't reach the old voice.
    voice_ = 0;
}

void MusicPlayer::SetPaused(bool paused) {
    paused_ = paused;
    if (voice_ != 0) AudioSystem::Backend().SetVoicePaused(voice_, paused);
}

void MusicPlayer::SetVolume(float volume) {
    volume_ = AudioBackend::ClampVolume(volume);
    AudioSystem::Backend().SetVoiceVolume(voice_, volume_);
}

bool MusicPlayer::IsPlaying() const { return !paused_ && AudioSystem::Backend().IsPlaying(voice_); }

}  // namespace platform
