/*
 * Checks how VoiceMixer blends its voices into an output buffer. Voices are added under an id
 * chosen by the caller, and that id is then used to change, pause, query or remove them. Rendering
 * moves the playing voices forward, so successive Render calls on one mixer continue where the
 * last one stopped. The clips are a few samples long, so each output frame can be worked out by
 * hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/audio/VoiceMixer.h"

namespace {

using platform::AudioClip;
using platform::VoiceMixer;

constexpr int Rate = 44100;

std::shared_ptr<const AudioClip> Clip(std::vector<float> samples, int rate = Rate) {
    return std::make_shared<const AudioClip>(AudioClip{"clip", std::move(samples), rate});
}

void ExpectSamples(const std::vector<float>& actual, const std::vector<float>& expected) {
    // A size mismatch leaves this helper before the loop can read past the shorter vector; the
    // calling test still goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i], expected[i], 1e-6f) << "sample " << i;
    }
}

// Renders mono frames.
std::vector<float> Render(VoiceMixer& mixer, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames));
    mixer.Render(out.data(), frames, 1);
    return out;
}

TEST(VoiceMixerTest, OverlappingVoicesAreSummed) {
    VoiceMixer mixer(Rate);
    mixer.Add(1, Clip({0.25f, 0.25f, 0.25f}), 1, false);
    mixer.Add(2, Clip({0.5f, 0.5f}), 1, false);
    // Both voices sound for two frames, the longer one alone for the third, and the fourth is
    // filled with silence.
    ExpectSamples(Render(mixer, 4), {0.75f, 0.75f, 0.25f, 0});
}

TEST(VoiceMixerTest, EachVoiceIsScaledByItsVolumeAndTheSumIsClipped) {
    VoiceMixer mixer(Rate);
    mixer.Add(1, Clip({0.8f, -0.8f, 0.4f}), 0.5f, false);
    mixer.Add(2, Clip({0.9f, -0.9f, 0.1f}), 1, false);
    mixer.SetVolume(2, 2);  // kept to 1
    // The frames are 0.4 + 0.9 = 1.3, clipped to 1, its negative clipped to -1, and 0.2 + 0.1 =
    // 0.3.
    ExpectSamples(Render(mixer, 3), {1, -1, 0.3f});
}

TEST(VoiceMixerTest, OneShotEndsAndALoopWrapsAround) {
    VoiceMixer mixer(Rate);
    mixer.Add(1, Clip({0.1f, 0.2f}), 1, false);
    mixer.Add(2, Clip({0.5f, -0.5f}), 1, true);
    const std::vector<float> out = Render(mixer, 5);
    EXPECT_FLOAT_EQ(out[0], 0.6f);
    EXPECT_FLOAT_EQ(out[1], -0.3f);
    EXPECT_FLOAT_EQ(out[2], 0.5f);
    EXPECT_FLOAT_EQ(out[3], -0.5f);
    // The ended voice already reads as stopped, with volume 0, before RemoveEnded is called.
    EXPECT_FALSE(mixer.IsPlaying(1));
    EXPECT_TRUE(mixer.IsPlaying(2));
    EXPECT_EQ(mixer.Volume(1), 0);

    mixer.RemoveEnded();
    EXPECT_TRUE(mixer.IsPlaying(2));
}

TEST(VoiceMixerTest, PausedVoiceIsSilentAndKeepsItsPlace) {
    VoiceMixer mixer(Rate);
    mixer.Add(1, Clip({0.1f, 0.2f, 0.3f}), 1, false);
    EXPECT_FLOAT_EQ(Render(mixer, 1)[0], 0.1f);
    mixer.SetPaused(1, true);
    ExpectSamples(Render(mixer, 2), {0, 0});
    mixer.SetPaused(1, false);
    ExpectSamples(Render(mixer, 2), {0.2f, 0.3f});
}

TEST(VoiceMixerTest, ClipAtAnotherRateIsSteppedToTheOutputRate) {
    VoiceMixer mixer(Rate);
    mixer.Add(1, Clip({0.1f, 0.2f}, Rate / 2), 1, false);
    // Each source sample is held for two frames, with no blending between them, and then the voice
    // ends.
    ExpectSamples(Render(mixer, 5), {0.1f, 0.1f, 0.2f, 0.2f, 0});
}

TEST(VoiceMixerTest, EveryChannelOfAFrameGetsTheSameSample) {
    VoiceMixer mixer(Rate);
    mixer.Add(1, Clip({0.1f, 0.2f}), 1, false);
    // The buffer needs frames times channels, here 2 x 2 floats, with the channels of a frame side
    // by side.
    std::vector<float> out(4);
    mixer.Render(out.data(), 2, 2);
    ExpectSamples(out, {0.1f, 0.1f, 0.2f, 0.2f});
}

TEST(VoiceMixerTest, RemovedVoiceStopsAtOnce) {
    VoiceMixer mixer(Rate);
    // A loop never ends by itself, so the silence below can only come from Remove.
    mixer.Add(1, Clip({0.5f, 0.5f}), 1, true);
    mixer.Remove(1);
    EXPECT_FALSE(mixer.IsPlaying(1));
    EXPECT_EQ(Render(mixer, 1)[0], 0);
}

}  // namespace
