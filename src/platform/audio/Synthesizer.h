#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Envelope.h"

namespace platform {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

struct Tone {
    Waveform waveform = Waveform::Sine;
    // Hz at the start; a positive endFrequency glides to it over the tone.
    double frequency = 440;
    double endFrequency = 0;
    double duration = 0.2;
    // Peak amplitude, 0..1.
    float volume = 0.5f;
    Envelope envelope;
};

// One step of a melody; a frequency of 0 or less is a rest.
struct Note {
    double frequency = 0;
    double duration = 0.25;
    float volume = 0.5f;
};

// Builds clips in code, so the game needs no recorded sound files. Output is
// deterministic: the noise comes from a fixed private sequence, never from
// the game's random source.
class Synthesizer {
public:
    static constexpr int SampleRate = 44100;
    // Longer requests are cut to this, so a bad duration cannot eat memory.
    static constexpr double MaxSeconds = 60;

    static AudioClip Render(std::string name, const Tone& tone);
    static AudioClip Silence(std::string name, double seconds);
    // Each note is a tone of `waveform` shaped by `envelope`, one after another.
    static AudioClip Sequence(std::string name, const std::vector<Note>& notes, Waveform waveform,
                              const Envelope& envelope);
    // Layers start together and are summed; the sum is clipped to -1..1 and
    // lasts as long as the longest layer. Clips at another rate are resampled
    // to the first one's.
    static AudioClip Mix(std::string name, const std::vector<AudioClip>& layers);
    static AudioClip Concat(std::string name, const std::vector<AudioClip>& parts);
    // Scales the clip so that its loudest sample reaches `peak`; a silent clip
    // stays silent.
    static void Normalize(AudioClip& clip, float peak = 0.9f);

    // The short soft click of every button, built once.
    static std::shared_ptr<const AudioClip> Click();
};

}  // namespace platform
