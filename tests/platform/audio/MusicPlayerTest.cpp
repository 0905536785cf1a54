/*
 * Drives MusicPlayer and checks it against the silent backend's record, where Played() lists the
 * plays in order and each entry's voice id tells whether that voice still goes on. The volume and
 * the pause belong to the player, not to a track, so both carry over to whatever is played next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/MusicPlayer.h"
#include "support/NullAudioTest.h"

namespace {

using platform::AudioBackend;
using platform::MusicPlayer;

class MusicPlayerTest : public testsupport::NullAudioTest {
protected:
    // GoogleTest builds a new fixture for each test, so no volume or pause leaks from one to
    // another.
    MusicPlayer music;
};

TEST_F(MusicPlayerTest, TrackLoopsOnTheMusicChannelByDefault) {
    music.Play(Clip("Menu"));
    ASSERT_EQ(backend().Played().size(), 1u);
    EXPECT_TRUE(backend().Played()[0].loop);
    EXPECT_EQ(backend().Played()[0].channel, AudioBackend::MusicChannel);
    EXPECT_TRUE(music.IsPlaying());

    music.Play(Clip("Jingle"), false);
    EXPECT_FALSE(backend().Played()[1].loop);
}

TEST_F(MusicPlayerTest, NewTrackReplacesTheOldOne) {
    music.Play(Clip("Menu"));
    music.Play(Clip("Game"));
    // Entry 0 is the Menu play and entry 1 the Game play; starting the second has to stop the
    // first voice.
    EXPECT_FALSE(backend().IsPlaying(backend().Played()[0].voice));
    EXPECT_TRUE(backend().IsPlaying(backend().Played()[1].voice));
    EXPECT_EQ(music.Clip()->name, "Game");
}

TEST_F(MusicPlayerTest, StopSilencesButKeepsTheTrack) {
    music.Play(Clip("Menu"));
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(backend().IsPlaying(backend().Played()[0].voice));
    EXPECT_EQ(music.Clip()->name, "Menu");
}

TEST_F(MusicPlayerTest, PauseHoldsTheTrackAndResumeGoesOn) {
    music.Play(Clip("Menu"));
    music.SetPaused(true);
    EXPECT_TRUE(music.IsPaused());
    // Player and backend differ here on purpose: a held voice still exists in the backend, but the
    // player reports silence.
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(backend().IsPlaying(backend().Played()[0].voice)) << "the voice keeps its place";
    music.SetPaused(false);
    EXPECT_TRUE(music.IsPlaying());
}

// Tracks are made late: one that becomes ready under a video must wait too.
TEST_F(MusicPlayerTest, ATrackStartedWhilePausedStartsPaused) {
    music.SetPaused(true);
    music.Play(Clip("Menu"));
    EXPECT_TRUE(music.IsPaused());
    EXPECT_FALSE(music.IsPlaying());
    music.Stop();
    music.Play(Clip("Game"));
    EXPECT_FALSE(music.IsPlaying()) << "a stop does not end the pause";
    music.SetPaused(false);
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(MusicPlayerTest, VolumeAppliesToThePlayingTrackAndTheNext) {
    music.Play(Clip("Menu"));
    music.SetVolume(0.3f);
    EXPECT_FLOAT_EQ(backend().VoiceVolume(backend().Played()[0].voice), 0.3f);
    music.Play(Clip("Game"));
    // The record shows the volume handed over at the start, so the new track never begins at full
    // volume.
    EXPECT_FLOAT_EQ(backend().Played()[1].volume, 0.3f);
    // NaN fails every comparison, so a simple clamp would let it through; it has to end as
    // silence.
    music.SetVolume(std::nanf(""));
    EXPECT_EQ(music.Volume(), 0);
    music.SetVolume(7);
    EXPECT_EQ(music.Volume(), 1);
}

TEST_F(MusicPlayerTest, DestroyingThePlayerStopsItsTrack) {
    {
        MusicPlayer scoped;
        scoped.Play(Clip("Menu"));
    }
    // The record outlives the player, so its voice can still be looked up.
    EXPECT_FALSE(backend().IsPlaying(backend().Played()[0].voice));
}

}  // namespace
