/*
 * Accepts plays without a sound device: the voices sit in a mixer that nothing here renders, and
 * each accepted play is also noted in a bounded record. Stopping a voice takes it out of the mixer
 * but leaves its record.
 */
#include "platform/audio/NullAudioBackend.h"

#include "platform/audio/Synthesizer.h"

namespace platform {

NullAudioBackend::NullAudioBackend() : voices_(Synthesizer::SampleRate) {}

VoiceId NullAudioBackend::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop,
                               int channel) {
    if (!clip || clip->samples.empty()) return 0;
    VoiceId voice = NextVoiceId();
    // Play number 1025 pushes out the first.
    if (played_.size() == RecordCapacity) played_.pop_front();
    // Noted before the clip is moved into the mixer, since the name is read from it here.
    played_.push_back({voice, clip->name, channel, ClampVolume(volume), loop});
    voices_.Add(voice, std::move(clip), volume, loop);
    return voice;
}

void NullAudioBackend::Stop(VoiceId voice) { voices_.Remove(voice); }

void NullAudioBackend::SetVoiceVolume(VoiceId voice, float volume) {
    voices_.SetVolume(voice, volume);
}

void NullAudioBackend::SetVoicePaused(VoiceId voice, bool paused) {
    voices_.SetPaused(voice, paused);
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const { return voices_.IsPlaying(voice); }

float NullAudioBackend::VoiceVolume(VoiceId voice) const { return voices_.Volume(voice); }

}  // namespace platform
