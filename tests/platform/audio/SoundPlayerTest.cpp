/*
 * Checks how SoundPlayer turns one-shot requests into backend voices, and how volume, the voice
 * limit and stopping act on them. The tests drive the player and then read the outcome from the
 * backend's Played() list. An entry stays in that list after its voice has stopped, so an index
 * keeps naming the same shot and its voice can still be asked about.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/SoundPlayer.h"
#include "support/NullAudioTest.h"

namespace {

using platform::AudioBackend;
using platform::SoundPlayer;

class SoundPlayerTest : public testsupport::NullAudioTest {
protected:
    SoundPlayer sounds;
};

TEST_F(SoundPlayerTest, OneShotsOverlapInsteadOfCuttingEachOtherOff) {
    sounds.PlayOneShot(Clip("Click"));
    sounds.PlayOneShot(Clip("Coin"));
    // Asserted, not expected: the references below would index past the end if fewer sounds had
    // been played.
    ASSERT_EQ(backend().Played().size(), 2u);
    const auto& first = backend().Played()[0];
    const auto& second = backend().Played()[1];
    EXPECT_NE(first.voice, second.voice);
    EXPECT_TRUE(backend().IsPlaying(first.voice));
    EXPECT_TRUE(backend().IsPlaying(second.voice));
    EXPECT_EQ(sounds.PlayingCount(), 2u);
    EXPECT_EQ(first.channel, AudioBackend::SoundChannel);
    EXPECT_FALSE(first.loop);
}

TEST_F(SoundPlayerTest, VolumeIsThePlayersVolumeTimesTheShotsScale) {
    sounds.SetVolume(0.8f);
    sounds.PlayOneShot(Clip("Quiet"), 0.5f);
    sounds.PlayOneShot(Clip("Loud"), 3);  // the scale is kept to 1
    EXPECT_FLOAT_EQ(backend().Played()[0].volume, 0.4f);
    EXPECT_FLOAT_EQ(backend().Played()[1].volume, 0.8f);

    // A new volume reaches voices already playing, and each keeps its own scale: 0.5 x 0.5 = 0.25
    // and 0.5 x 1 = 0.5.
    sounds.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(backend().VoiceVolume(backend().Played()[0].voice), 0.25f);
    EXPECT_FLOAT_EQ(backend().VoiceVolume(backend().Played()[1].voice), 0.5f);
    sounds.SetVolume(-2);
    EXPECT_EQ(sounds.Volume(), 0);
}

TEST_F(SoundPlayerTest, PastTheVoiceLimitTheOldestSoundGoes) {
    // The <= starts MaxVoices + 1 sounds, one more than fits, so just the first is dropped.
    for (std::size_t i = 0; i <= SoundPlayer::MaxVoices; ++i) sounds.PlayOneShot(Clip("Tick"));
    EXPECT_EQ(sounds.PlayingCount(), SoundPlayer::MaxVoices);
    EXPECT_FALSE(backend().IsPlaying(backend().Played().front().voice));
    EXPECT_TRUE(backend().IsPlaying(backend().Played()[1].voice));
    EXPECT_TRUE(backend().IsPlaying(backend().Played().back().voice));
}

TEST_F(SoundPlayerTest, EndedSoundsFreeTheirPlaceBeforeAnyIsDropped) {
    for (std::size_t i = 0; i < SoundPlayer::MaxVoices; ++i) sounds.PlayOneShot(Clip("Tick"));
    const auto keep = backend().Played().front().voice;
    // The player is not told of this stop, so the next shot has to find the free place itself
    // instead of dropping the oldest voice.
    backend().Stop(backend().Played()[1].voice);  // as if it had played out
    sounds.PlayOneShot(Clip("Coin"));
    EXPECT_TRUE(backend().IsPlaying(keep));
    EXPECT_EQ(sounds.PlayingCount(), SoundPlayer::MaxVoices);
}

TEST_F(SoundPlayerTest, StopAllAndDestructionSilenceEverySound) {
    sounds.PlayOneShot(Clip("A"));
    sounds.StopAll();
    EXPECT_EQ(sounds.PlayingCount(), 0u);
    EXPECT_FALSE(backend().IsPlaying(backend().Played()[0].voice));
    {
        // No StopAll here: the silence checked after the scope is the destructor's work.
        SoundPlayer scoped;
        scoped.PlayOneShot(Clip("B"));
    }
    EXPECT_FALSE(backend().IsPlaying(backend().Played()[1].voice));
}

TEST_F(SoundPlayerTest, MissingClipTakesNoVoice) {
    sounds.PlayOneShot(nullptr);
    EXPECT_EQ(sounds.PlayingCount(), 0u);
    EXPECT_TRUE(backend().Played().empty());
}

}  // namespace
