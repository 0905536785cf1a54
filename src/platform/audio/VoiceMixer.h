#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"

namespace platform {

// The voices of a backend and the summing of them into an output buffer.
// Not locked: the owner serialises calls. Render never frees anything (it
// runs on the audio thread); ended voices are let go by RemoveEnded.
class VoiceMixer {
public:
    explicit VoiceMixer(int outputRate);

    // The clip must be non-null and hold samples.
    void Add(VoiceId id, std::shared_ptr<const AudioClip> clip, float volume, bool loop);
    void Remove(VoiceId id);
    void SetVolume(VoiceId id, float volume);
    void SetPaused(VoiceId id, bool paused);
    bool IsPlaying(VoiceId id) const;
    float Volume(VoiceId id) const;
    void RemoveEnded();

    // Writes `frames` interleaved frames of `channels` floats: the sum of the
    // voices, the same on every channel, clipped to -1..1.
    void Render(float* out, int frames, int channels);

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        float volume;
        bool loop;
        double step;
        double position = 0;
        bool paused = false;
        bool ended = false;
    };

    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    float NextSample(Voice& voice);

    int outputRate_;
    std::vector<Voice> voices_;
};

}  // namespace platform
