/*
 * Renders single notes and drum hits by layering a few simple waveforms. Voice makes a tone with
 * no glide and Glide one that slides, and the instruments sum these with Synthesizer::Mix or
 * return one alone. Pitched instruments place their layers at multiples or fractions of `hz` and
 * give each a share of `volume`. Struck shapes the parts that die away, while sustained parts use
 * envelopes whose last stage shrinks with short notes.
 */
#include "sound/Timbre.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/audio/Synthesizer.h"

using platform::AudioClip;
using platform::Envelope;
using platform::Synthesizer;
using platform::Tone;
using platform::Waveform;

namespace {

// The end pitch is passed as 0 because the tone does not glide; noise callers pass 0 for `hz` as
// well.
AudioClip Voice(Waveform wave, double hz, double seconds, float volume, Envelope envelope) {
    return Synthesizer::Render({}, Tone{wave, hz, 0, seconds, volume, envelope});
}

AudioClip Glide(Waveform wave, double from, double to, double seconds, float volume,
                Envelope envelope) {
    return Synthesizer::Render({}, Tone{wave, from, to, seconds, volume, envelope});
}

// A hit that starts at full level and falls to nothing over its length.
Envelope Struck(double seconds) { return {0.002, seconds * 0.85, 0.0f, seconds * 0.1}; }

}  // namespace

// Twelve steps double the frequency, so 81 gives 880 Hz and 57 gives 220. Fractions give pitches
// between the keys.
double Timbre::Hz(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0); }

// The shares 0.6, 0.25 and 0.15 add up to 1, so the layers together cannot exceed `volume`. Higher
// partials are shorter: a 0.6 s bell has them for 0.3 and 0.15 s, so it starts bright and ends
// nearly pure.
AudioClip Timbre::Bell(double hz, double seconds, float volume) {
    return Synthesizer::Mix({}, {Voice(Waveform::Sine, hz, seconds, volume * 0.6f, Struck(seconds)),
                                 Voice(Waveform::Sine, hz * 2.76, seconds * 0.5, volume * 0.25f,
                                       Struck(seconds * 0.5)),
                                 Voice(Waveform::Sine, hz * 5.4, seconds * 0.25, volume * 0.15f,
                                       Struck(seconds * 0.25))});
}

AudioClip Timbre::Pluck(double hz, double seconds, float volume) {
    // The last stage is capped at 0.12 s but takes at most 40% of a short note: a 0.2 s note gets
    // 0.08.
    const Envelope body{0.004, 0.18, 0.25f, std::min(0.12, seconds * 0.4)};
    return Synthesizer::Mix({}, {Voice(Waveform::Triangle, hz, seconds, volume * 0.75f, body),
                                 Voice(Waveform::Sine, hz * 2, seconds * 0.5, volume * 0.25f,
                                       Struck(seconds * 0.5))});
}

// The layer at three times the pitch lasts only 40% of the note and colours the attack; the other
// two share one envelope and carry the sustain.
AudioClip Timbre::Keys(double hz, double seconds, float volume) {
    const Envelope body{0.006, 0.3, 0.45f, std::min(0.15, seconds * 0.4)};
    return Synthesizer::Mix({}, {Voice(Waveform::Sine, hz, seconds, volume * 0.7f, body),
                                 Voice(Waveform::Sine, hz * 3, seconds * 0.4, volume * 0.18f,
                                       Struck(seconds * 0.4)),
                                 Voice(Waveform::Triangle, hz * 2, seconds, volume * 0.12f, body)});
}

AudioClip Timbre::Bass(double hz, double seconds, float volume) {
    const Envelope body{0.008, 0.12, 0.7f, std::min(0.08, seconds * 0.3)};
    return Synthesizer::Mix({}, {Voice(Waveform::Sine, hz, seconds, volume * 0.8f, body),
                                 Voice(Waveform::Triangle, hz * 2, seconds, volume * 0.2f, body)});
}

AudioClip Timbre::Pad(double hz, double seconds, float volume) {
    // Both ends scale with the note until their caps. A 1 s note rises over 0.3 s and fades over
    // 0.35, while a 2 s note gets 0.4 and 0.5.
    const Envelope swell{std::min(0.4, seconds * 0.3), 0.2, 0.85f, std::min(0.5, seconds * 0.35)};
    // One voice is raised and the other lowered by this ratio, so the pitch stays centred while
    // they beat slowly, about 2.6 times a second at 440 Hz.
    constexpr double Detune = 1.003;
    return Synthesizer::Mix(
        {}, {Voice(Waveform::Triangle, hz * Detune, seconds, volume * 0.5f, swell),
             Voice(Waveform::Triangle, hz / Detune, seconds, volume * 0.5f, swell)});
}

AudioClip Timbre::Brass(double hz, double seconds, float volume) {
    const Envelope swell{0.035, 0.12, 0.75f, std::min(0.1, seconds * 0.3)};
    return Synthesizer::Mix({}, {Voice(Waveform::Saw, hz, seconds, volume * 0.3f, swell),
                                 Voice(Waveform::Triangle, hz, seconds, volume * 0.6f, swell),
                                 Voice(Waveform::Sine, hz * 2, seconds, volume * 0.12f, swell)});
}

// The square, rich in overtones, gets a much smaller share than the sine at the same pitch, which
// keeps the edge without harshness.
AudioClip Timbre::Lead(double hz, double seconds, float volume) {
    const Envelope body{0.01, 0.1, 0.6f, std::min(0.08, seconds * 0.3)};
    return Synthesizer::Mix({}, {Voice(Waveform::Square, hz, seconds, volume * 0.22f, body),
                                 Voice(Waveform::Sine, hz, seconds, volume * 0.55f, body),
                                 Voice(Waveform::Sine, hz / 2, seconds, volume * 0.2f, body)});
}

AudioClip Timbre::Kick(float volume) {
    return Glide(Waveform::Sine, 150, 42, 0.22, volume, {0.001, 0.18, 0.0f, 0.03});
}

// Starts 15% sharp and settles onto `hz`, as from 126.5 to 110 Hz. The hit lasts 0.5 s whatever
// the tempo.
AudioClip Timbre::Timpani(double hz, float volume) {
    return Synthesizer::Mix({}, {Glide(Waveform::Sine, hz * 1.15, hz, 0.5, volume * 0.8f,
                                       Struck(0.5)),
                                 Voice(Waveform::Noise, 0, 0.05, volume * 0.12f, Struck(0.05))});
}

AudioClip Timbre::Snare(float volume) {
    return Synthesizer::Mix({}, {Voice(Waveform::Noise, 0, 0.16, volume * 0.55f, Struck(0.16)),
                                 Glide(Waveform::Triangle, 230, 170, 0.08, volume * 0.45f,
                                       Struck(0.08))});
}

// The first difference of white noise: the hiss without its low rumble.
AudioClip Timbre::Hat(float volume) {
    AudioClip hiss = Voice(Waveform::Noise, 0, 0.035, volume, Struck(0.035));
    // Runs backwards so that each sample subtracts its neighbour's original value, not one already
    // changed: 0.4, -0.2, 0.6 becomes 0.4, -0.3, 0.4. The first sample stays as it is, and an
    // empty clip skips the loop. Halving keeps the difference within the range of the input.
    for (std::size_t i = hiss.samples.size(); i-- > 1;) {
        hiss.samples[i] = 0.5f * (hiss.samples[i] - hiss.samples[i - 1]);
    }
    return hiss;
}

// The onset is ten times slower than in Struck, which makes a soft swish instead of a hit; the
// three times add up to the full 0.07 s.
AudioClip Timbre::Shaker(float volume) {
    return Voice(Waveform::Noise, 0, 0.07, volume, {0.02, 0.04, 0.0f, 0.01});
}

// The noise lasts 0.01 s and gives the click, while the sine drops to 70% of `hz`, as from 2000 to
// 1400 Hz, and gives the tick its pitch.
AudioClip Timbre::Tick(double hz, float volume) {
    return Synthesizer::Mix({}, {Voice(Waveform::Noise, 0, 0.01, volume * 0.5f, Struck(0.01)),
                                 Glide(Waveform::Sine, hz, hz * 0.7, 0.035, volume * 0.6f,
                                       Struck(0.035))});
}
