/*
 * Checks the generated audio by measuring the samples of the clips that Synthesizer returns.
 * Tones, sequences, mixes and joins are rendered to an AudioClip and judged by length, peak, RMS
 * level or exact sample values. The Envelope tests ask for the level at chosen times directly,
 * without rendering. The expected numbers follow from the sample rate, so a duration in seconds
 * times Rate gives a clip's sample count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/Synthesizer.h"

namespace {

using platform::AudioClip;
using platform::Envelope;
using platform::Note;
using platform::Synthesizer;
using platform::Tone;
using platform::Waveform;

constexpr int Rate = Synthesizer::SampleRate;

float Peak(const AudioClip& clip) {
    float peak = 0;
    for (float s : clip.samples) peak = std::max(peak, std::abs(s));
    return peak;
}

// The squares are summed in double so that thousands of small terms do not lose precision. An
// empty clip gives 0 instead of dividing by its size.
float Rms(const AudioClip& clip) {
    double sum = 0;
    for (float s : clip.samples) sum += static_cast<double>(s) * s;
    return clip.samples.empty() ? 0 : static_cast<float>(std::sqrt(sum / clip.samples.size()));
}

TEST(SynthesizerTest, EveryWaveformIsAudibleAndStaysWithinItsVolume) {
    const Waveform waveforms[] = {Waveform::Sine, Waveform::Square, Waveform::Triangle,
                                  Waveform::Saw, Waveform::Noise};
    for (Waveform waveform : waveforms) {
        Tone tone;
        tone.waveform = waveform;
        tone.frequency = 440;
        tone.duration = 0.2;
        tone.volume = 0.6f;
        const AudioClip clip = Synthesizer::Render("tone", tone);
        const int kind = static_cast<int>(waveform);
        EXPECT_EQ(clip.samples.size(), static_cast<std::size_t>(0.2 * Rate)) << kind;
        EXPECT_EQ(clip.sampleRate, Rate);
        // The margin above 0.6 allows for float rounding. The two lower bounds work together: the
        // peak alone would accept a single spike in an otherwise silent clip, which the RMS check
        // rejects.
        EXPECT_LE(Peak(clip), 0.6f + 1e-5f) << kind;
        EXPECT_GT(Peak(clip), 0.3f) << kind;
        EXPECT_GT(Rms(clip), 0.1f) << kind;
    }
}

TEST(SynthesizerTest, ToneStartsAndEndsInSilenceSoItDoesNotClick) {
    Tone tone;
    // A square wave has no quiet samples of its own, so silence at both ends has to come from the
    // envelope.
    tone.waveform = Waveform::Square;
    const AudioClip clip = Synthesizer::Render("tone", tone);
    EXPECT_NEAR(clip.samples.front(), 0, 1e-6f);
    EXPECT_NEAR(clip.samples.back(), 0, 1e-6f);
}

TEST(SynthesizerTest, SineHasTheAskedPitch) {
    Tone tone;
    tone.frequency = 441;  // 100 samples a cycle
    tone.duration = 1;
    // No attack, decay or release and a sustain of 1: the level stays flat, so the sign changes
    // counted below are those of the wave itself.
    tone.envelope = {0, 0, 1, 0};
    const AudioClip clip = Synthesizer::Render("a", tone);
    // Counts the steps from negative to non-negative, one for each cycle. The first cycle has no
    // negative sample before it, so the count can fall short by one, hence the tolerance.
    int rises = 0;
    for (std::size_t i = 1; i < clip.samples.size(); ++i) {
        rises += clip.samples[i - 1] < 0 && clip.samples[i] >= 0 ? 1 : 0;
    }
    EXPECT_NEAR(rises, 441, 2);
}

TEST(SynthesizerTest, NoiseIsTheSameEveryTime) {
    Tone tone;
    tone.waveform = Waveform::Noise;
    EXPECT_EQ(Synthesizer::Render("a", tone).samples, Synthesizer::Render("b", tone).samples);
}

TEST(SynthesizerTest, DurationsOutOfRangeAreCutOrEmpty) {
    struct Case {
        double seconds;
        std::size_t samples;
    };
    // Zero, negative and NaN lengths give an empty clip. A huge length is cut to MaxSeconds, so it
    // cannot ask for an enormous buffer. Silence has to follow the same limits as Render.
    const Case cases[] = {{0, 0}, {-1, 0}, {std::nan(""), 0},
                          {1e9, static_cast<std::size_t>(Synthesizer::MaxSeconds * Rate)}};
    for (const Case& c : cases) {
        Tone tone;
        tone.duration = c.seconds;
        EXPECT_EQ(Synthesizer::Render("t", tone).samples.size(), c.samples) << c.seconds;
        EXPECT_EQ(Synthesizer::Silence("s", c.seconds).samples.size(), c.samples) << c.seconds;
    }
}

TEST(SynthesizerTest, SequencePlaysNotesAndRestsInTurn) {
    // A frequency of 0 makes a rest. Each entry lasts 0.1 s, so the clip is three equal parts of
    // Rate / 10 samples.
    const std::vector<Note> notes = {{440, 0.1, 0.5f}, {0, 0.1, 0.5f}, {660, 0.1, 0.5f}};
    const AudioClip clip = Synthesizer::Sequence("tune", notes, Waveform::Triangle, Envelope{});
    ASSERT_EQ(clip.samples.size(), 3u * Rate / 10);
    const std::size_t part = Rate / 10;
    // Copies one part of the tune: index 1 covers the samples from part up to 2 * part. The size
    // assertion above keeps these iterators inside the clip.
    auto slice = [&](std::size_t index) {
        return AudioClip{"", {clip.samples.begin() + index * part,
                              clip.samples.begin() + (index + 1) * part}, Rate};
    };
    EXPECT_GT(Rms(slice(0)), 0.05f);
    EXPECT_EQ(Peak(slice(1)), 0) << "the rest is silent";
    EXPECT_GT(Rms(slice(2)), 0.05f);
}

TEST(SynthesizerTest, MixLastsAsTheLongestLayerAndIsClipped) {
    const AudioClip loud{"", {0.8f, 0.8f, -0.8f}, Rate};
    const AudioClip short_{"", {0.5f}, Rate};
    // Layers are added sample by sample, then clipped: 0.8 + 0.5 + 0.8 = 2.1 becomes 1, 1.6
    // becomes 1 and -1.6 becomes -1. The short layer adds nothing past its end.
    const AudioClip mix = Synthesizer::Mix("mix", {loud, short_, loud});
    EXPECT_EQ(mix.samples, (std::vector<float>{1, 1, -1}));
    EXPECT_EQ(mix.name, "mix");
}

TEST(SynthesizerTest, ClipsAtAnotherRateAreResampledToTheFirst) {
    const AudioClip full{"", {0.1f, 0.1f}, Rate};
    // At half the rate each sample fills two output places, so 2 samples become 4 and the joined
    // clip has 6. Index 3 falls halfway between 0.2 and 0.4.
    const AudioClip half{"", {0.2f, 0.4f}, Rate / 2};
    const AudioClip joined = Synthesizer::Concat("joined", {full, half});
    EXPECT_EQ(joined.sampleRate, Rate);
    ASSERT_EQ(joined.samples.size(), 6u);
    EXPECT_FLOAT_EQ(joined.samples[2], 0.2f);
    EXPECT_FLOAT_EQ(joined.samples[3], 0.3f) << "between the two, linearly";
    EXPECT_FLOAT_EQ(joined.samples[4], 0.4f);
}

TEST(SynthesizerTest, NormalizeBringsThePeakToTheTarget) {
    AudioClip clip{"", {0.1f, -0.2f, 0.05f}, Rate};
    // The gain is target over largest magnitude, 0.9 / 0.2 = 4.5. It applies to every sample and
    // keeps the sign, so 0.1 becomes 0.45.
    Synthesizer::Normalize(clip, 0.9f);
    EXPECT_FLOAT_EQ(clip.samples[1], -0.9f);
    EXPECT_FLOAT_EQ(clip.samples[0], 0.45f);

    // With a peak of 0 no gain can reach the target, so a silent clip has to stay silent.
    AudioClip silent = Synthesizer::Silence("s", 0.01);
    Synthesizer::Normalize(silent);
    EXPECT_EQ(Peak(silent), 0);
}

TEST(SynthesizerTest, ClickIsShortAudibleAndBuiltOnce) {
    const auto click = Synthesizer::Click();
    ASSERT_NE(click, nullptr);
    // Compares pointers, so a second clip with equal samples would fail.
    EXPECT_EQ(click, Synthesizer::Click());
    EXPECT_GT(Peak(*click), 0.05f);
    EXPECT_LE(Peak(*click), 1);
    EXPECT_LT(click->Length(), 0.1);
}

TEST(EnvelopeTest, RisesDecaysHoldsAndReleasesToSilence) {
    const Envelope envelope{0.1, 0.1, 0.5f, 0.2};
    struct Case {
        double time;
        float level;
    };
    // The release takes the last 0.2 s, from 0.8 on, so 0.9 is halfway from 0.5 down to 0.
    // Likewise 0.15 is halfway through the decay from 1 to 0.5.
    const Case cases[] = {{0, 0},      {0.05, 0.5f}, {0.1, 1},   {0.15, 0.75f},
                          {0.2, 0.5f}, {0.5, 0.5f},  {0.9, 0.25f}, {1.0, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(envelope.Level(c.time, 1.0), c.level, 1e-5f) << "at " << c.time;
    }
}

TEST(EnvelopeTest, StagesLongerThanTheToneShrinkInProportion) {
    // All stages shrink by 1/4: attack 0.25 s, decay 0.25 s and release 0.5 s, which leaves no
    // time to hold.
    const Envelope envelope{1, 1, 0.5f, 2};  // 4 s of stages in a 1 s tone
    EXPECT_NEAR(envelope.Level(0.25, 1), 1, 1e-5f) << "the attack now ends at a quarter";
    EXPECT_NEAR(envelope.Level(1, 1), 0, 1e-5f);
    for (double t = 0; t <= 1; t += 0.01) {
        const float level = envelope.Level(t, 1);
        EXPECT_GE(level, 0);
        EXPECT_LE(level, 1);
    }
}

TEST(EnvelopeTest, NoAttackStartsAtFullAndBadValuesAreKeptInRange) {
    EXPECT_FLOAT_EQ((Envelope{0, 0.1, 0.5f, 0.1}).Level(0, 1), 1);
    const Envelope odd{-1, -1, 3, -1};
    EXPECT_FLOAT_EQ(odd.Level(0.5, 1), 1) << "sustain is kept to 1";
}

}  // namespace
