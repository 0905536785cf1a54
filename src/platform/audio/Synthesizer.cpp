/*
 * Builds clips by evaluating a waveform one sample at a time and scaling it by an envelope and a
 * volume. Sequence turns its notes into clips through Render and Silence and joins them with
 * Concat, while Click layers two rendered tones with Mix. Mix and Concat take their rate from the
 * first clip and pass each input through Resampled before combining it. Each Render call starts
 * its own phase and noise generator, so equal tones give equal samples whatever was rendered
 * before.
 */
#include "platform/audio/Synthesizer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace platform {

namespace {

// The negated test also catches NaN, so zero, negative and NaN durations all give no samples. The
// cap comes before the multiplication, so even an infinite duration at 44100 Hz stops at 60 ×
// 44100 = 2,646,000 samples.
std::size_t SampleCount(double seconds, int rate) {
    if (!(seconds > 0)) return 0;
    return static_cast<std::size_t>(std::lround(std::min(seconds, Synthesizer::MaxSeconds) * rate));
}

// xorshift32: cheap, and the same noise every time.
class NoiseSource {
public:
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // Dividing by 2^31 maps the 32-bit state to 0..2, and subtracting 1 centres it on zero.
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    // The seed must not be 0: shifts and xors of 0 stay 0, and the noise would be a constant -1.
    std::uint32_t state_ = 0x2545F491u;
};

float Wave(Waveform waveform, double phase, NoiseSource& noise) {
    switch (waveform) {
        case Waveform::Sine: return static_cast<float>(std::sin(2 * std::numbers::pi * phase));
        case Waveform::Square: return phase < 0.5 ? 1.0f : -1.0f;
        // Rises from -1 at phase 0 through 0 at 0.25 to 1 at 0.5, then falls back the same way.
        case Waveform::Triangle: return static_cast<float>(1 - 4 * std::abs(phase - 0.5));
        case Waveform::Saw: return static_cast<float>(2 * phase - 1);
        case Waveform::Noise: return noise.Next();
    }
    return 0;
}

// Frequency at `progress` 0..1 of the tone; glides move evenly in pitch.
double FrequencyAt(const Tone& tone, double progress) {
    // A glide needs both ends positive, since their ratio is raised to a power. Otherwise the
    // start frequency holds throughout, with a negative one taken as 0.
    if (tone.endFrequency <= 0 || tone.frequency <= 0) return std::max(tone.frequency, 0.0);
    // Equal steps of progress multiply the frequency by equal factors: a glide from 400 to 1600 Hz
    // passes 800 halfway, not 1000.
    return tone.frequency * std::pow(tone.endFrequency / tone.frequency, progress);
}

// Linear resampling, for the rare clip that was not made at the mix's rate.
std::vector<float> Resampled(const AudioClip& clip, int rate) {
    // An empty clip has to leave here, because size() - 1 below would wrap around. A clip without
    // a positive rate is passed on sample for sample.
    if (clip.sampleRate == rate || clip.sampleRate <= 0 || clip.samples.empty()) {
        return clip.samples;
    }
    std::size_t count = SampleCount(clip.Length(), rate);
    std::vector<float> out(count);
    // Source samples per output sample: from 22050 to 44100 Hz it is 0.5, so output 3 reads at
    // 1.5, halfway between samples 1 and 2.
    double step = static_cast<double>(clip.sampleRate) / rate;
    std::size_t last = clip.samples.size() - 1;
    for (std::size_t i = 0; i < count; ++i) {
        double at = i * step;
        // Past the last sample both indexes stop there, so their difference is 0 and the last
        // value is held.
        std::size_t lo = std::min(static_cast<std::size_t>(at), last);
        std::size_t hi = std::min(lo + 1, last);
        float t = static_cast<float>(at - lo);
        out[i] = clip.samples[lo] + (clip.samples[hi] - clip.samples[lo]) * t;
    }
    return out;
}

int RateOf(const std::vector<AudioClip>& clips) {
    return clips.empty() ? Synthesizer::SampleRate : clips.front().sampleRate;
}

}  // namespace

AudioClip Synthesizer::Render(std::string name, const Tone& tone) {
    AudioClip clip{std::move(name), std::vector<float>(SampleCount(tone.duration, SampleRate)),
                   SampleRate};
    std::size_t count = clip.samples.size();
    NoiseSource noise;
    double phase = 0;
    // A single-sample tone would divide by zero in the progress below, so it stays at 0.
    for (std::size_t i = 0; i < count; ++i) {
        // The last sample sits exactly on the tone's end, where the release reaches 0.
        double progress = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
        float level = tone.envelope.Level(progress * tone.duration, tone.duration);
        clip.samples[i] = tone.volume * level * Wave(tone.waveform, phase, noise);
        // Phase counts cycles and is accumulated, not computed from the time, so a glide bends the
        // pitch without jumps in the wave. At 441 Hz it grows by 0.01 a sample, one cycle every
        // 100 samples.
        phase += FrequencyAt(tone, progress) / SampleRate;
        // Wave expects the fraction of a cycle, from 0 up to 1.
        phase -= std::floor(phase);
    }
    return clip;
}

AudioClip Synthesizer::Silence(std::string name, double seconds) {
    return {std::move(name), std::vector<float>(SampleCount(seconds, SampleRate)), SampleRate};
}

AudioClip Synthesizer::Sequence(std::string name, const std::vector<Note>& notes,
                                Waveform waveform, const Envelope& envelope) {
    std::vector<AudioClip> parts;
    parts.reserve(notes.size());
    for (const Note& note : notes) {
        if (note.frequency > 0) {
            parts.push_back(Render({}, {waveform, note.frequency, 0, note.duration, note.volume,
                                        envelope}));
        } else {
            // A rest still takes up its duration, which keeps the later notes in time.
            parts.push_back(Silence({}, note.duration));
        }
    }
    return Concat(std::move(name), parts);
}

AudioClip Synthesizer::Mix(std::string name, const std::vector<AudioClip>& layers) {
    AudioClip mix{std::move(name), {}, RateOf(layers)};
    for (const AudioClip& layer : layers) {
        std::vector<float> samples = Resampled(layer, mix.sampleRate);
        // Growing fills the new tail with zeros, so a longer layer adds onto silence there.
        if (samples.size() > mix.samples.size()) mix.samples.resize(samples.size());
        for (std::size_t i = 0; i < samples.size(); ++i) mix.samples[i] += samples[i];
    }
    // Clamping waits for the full sum: 0.8 + 0.7 - 0.6 gives 0.9, while clamping after each layer
    // would give 0.4.
    for (float& s : mix.samples) s = std::clamp(s, -1.0f, 1.0f);
    return mix;
}

AudioClip Synthesizer::Concat(std::string name, const std::vector<AudioClip>& parts) {
    AudioClip joined{std::move(name), {}, RateOf(parts)};
    for (const AudioClip& part : parts) {
        std::vector<float> samples = Resampled(part, joined.sampleRate);
        joined.samples.insert(joined.samples.end(), samples.begin(), samples.end());
    }
    return joined;
}

void Synthesizer::Normalize(AudioClip& clip, float peak) {
    float loudest = 0;
    for (float s : clip.samples) loudest = std::max(loudest, std::abs(s));
    // An empty or silent clip would divide by zero below.
    if (loudest <= 0) return;
    float gain = std::clamp(peak, 0.0f, 1.0f) / loudest;
    for (float& s : clip.samples) s *= gain;
}

std::shared_ptr<const AudioClip> Synthesizer::Click() {
    // A quick downward chirp for the body and a pinch of noise for the edge.
    static const auto click = [] {
        // The chirp sets the length of the click, 0.03 s or 1323 samples; the tick ends after 529.
        Tone chirp{Waveform::Sine, 2200, 700, 0.03, 0.35f, {0.001, 0.02, 0.0f, 0.005}};
        Tone tick{Waveform::Noise, 0, 0, 0.012, 0.06f, {0.0005, 0.008, 0.0f, 0.002}};
        return std::make_shared<const AudioClip>(
            Mix("Click", {Render({}, chirp), Render({}, tick)}));
    }();
    // Callers share this one clip, so it is const.
    return click;
}

}  // namespace platform
