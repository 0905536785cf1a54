/*
 * Sums clips into a buffer whose length is fixed at construction, then gives it out as one clip.
 * Finish moves the name and samples away, so it must be the last call.
 */
#include "sound/Mixdown.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Synthesizer.h"

Mixdown::Mixdown(std::string name, double seconds, bool loop)
    : name_(std::move(name)),
      samples_(static_cast<std::size_t>(
          std::lround(std::max(seconds, 0.0) * platform::Synthesizer::SampleRate))),
      loop_(loop) {}

// Clip samples are copied one for one at SampleRate. A negative start adds nothing.
void Mixdown::Add(const platform::AudioClip& clip, double at, float gain) {
    const std::size_t size = samples_.size();
    if (size == 0 || at < 0) return;
    const auto start =
        static_cast<std::size_t>(std::lround(at * platform::Synthesizer::SampleRate));
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        std::size_t to = start + i;
        if (to >= size) {
            if (!loop_) return;
            // In a loop of 100 samples, one due at 130 lands at 30; the size check above rules out
            // a modulo by zero.
            to %= size;
        }
        samples_[to] += gain * clip.samples[i];
    }
}

double Mixdown::Length() const {
    return static_cast<double>(samples_.size()) / platform::Synthesizer::SampleRate;
}

platform::AudioClip Mixdown::Finish(float peak) && {
    platform::AudioClip clip{std::move(name_), std::move(samples_),
                             platform::Synthesizer::SampleRate};
    platform::Synthesizer::Normalize(clip, peak);
    return clip;
}
