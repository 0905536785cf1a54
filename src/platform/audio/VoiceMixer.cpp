/*
 * Plays clips by keeping one Voice per sound and adding the next sample of each into every output
 * frame. Add fixes a voice's step from the two rates, and Render advances it through NextSample,
 * which marks it ended once its samples run out. An ended voice stays in the list, silent, until
 * RemoveEnded or Remove erases it. Calls with an unknown id change nothing or report a voice that
 * is not playing.
 */
#include "platform/audio/VoiceMixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

VoiceMixer::VoiceMixer(int outputRate) : outputRate_(outputRate > 0 ? outputRate : 44100) {}

void VoiceMixer::Add(VoiceId id, std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    // Read before clip is moved from below. A 22050 Hz clip on a 44100 Hz output steps by 0.5, so
    // each sample is used twice.
    double step = clip->sampleRate > 0 ? static_cast<double>(clip->sampleRate) / outputRate_ : 1.0;
    voices_.push_back({id, std::move(clip), AudioBackend::ClampVolume(volume), loop, step});
}

void VoiceMixer::Remove(VoiceId id) {
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void VoiceMixer::RemoveEnded() {
    std::erase_if(voices_, [](const Voice& v) { return v.ended; });
}

// The pointer is good only until voices_ next changes, as adding or erasing can move the elements.
VoiceMixer::Voice* VoiceMixer::Find(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

const VoiceMixer::Voice* VoiceMixer::Find(VoiceId id) const {
    return const_cast<VoiceMixer*>(this)->Find(id);
}

void VoiceMixer::SetVolume(VoiceId id, float volume) {
    if (Voice* v = Find(id)) v->volume = AudioBackend::ClampVolume(volume);
}

void VoiceMixer::SetPaused(VoiceId id, bool paused) {
    if (Voice* v = Find(id)) v->paused = paused;
}

bool VoiceMixer::IsPlaying(VoiceId id) const {
    const Voice* v = Find(id);
    return v != nullptr && !v->ended;
}

float VoiceMixer::Volume(VoiceId id) const { return IsPlaying(id) ? Find(id)->volume : 0.0f; }

float VoiceMixer::NextSample(Voice& voice) {
    const std::vector<float>& samples = voice.clip->samples;
    auto size = static_cast<double>(samples.size());
    // The end is noticed on the call after the last sample, so IsPlaying stays true until then.
    if (voice.position >= size) {
        if (!voice.loop) {
            voice.ended = true;
            return 0;
        }
        // Keeping the overshoot holds the loop in time: with 100 samples, position 100.5 resumes
        // at 0.5.
        voice.position = std::fmod(voice.position, size);
    }
    float sample = samples[static_cast<std::size_t>(voice.position)];
    voice.position += voice.step;
    return sample * voice.volume;
}

void VoiceMixer::Render(float* out, int frames, int channels) {
    for (int f = 0; f < frames; ++f) {
        float sum = 0;
        for (Voice& voice : voices_) {
            // A paused voice keeps its position and resumes from there.
            if (!voice.paused && !voice.ended) sum += NextSample(voice);
        }
        std::fill_n(out + static_cast<std::ptrdiff_t>(f) * channels, channels,
                    std::clamp(sum, -1.0f, 1.0f));
    }
}

}  // namespace platform
