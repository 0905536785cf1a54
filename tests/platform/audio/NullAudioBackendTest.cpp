/*
 * Checks the backend that makes no sound but keeps the books the other audio tests rely on. Play
 * returns a voice id and adds a record; Stop, the volume and the pause then act on that id. With
 * no sound there is no natural end, so a voice plays until it is stopped.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/audio/NullAudioBackend.h"
#include "support/NullAudioTest.h"

namespace {

using platform::AudioBackend;
using platform::AudioClip;
using platform::NullAudioBackend;
using platform::VoiceId;

class NullAudioBackendTest : public testsupport::NullAudioTest {};

TEST_F(NullAudioBackendTest, RecordsEveryPlayAndKeepsItPlayingUntilStopped) {
    const VoiceId music = backend().Play(Clip("Theme"), 0.6f, true, AudioBackend::MusicChannel);
    const VoiceId click = backend().Play(Clip("Click"), 1, false, AudioBackend::SoundChannel);
    ASSERT_EQ(backend().Played().size(), 2u);
    const auto& first = backend().Played()[0];
    EXPECT_EQ(first.voice, music);
    EXPECT_EQ(first.clip, "Theme");
    EXPECT_EQ(first.channel, AudioBackend::MusicChannel);
    EXPECT_FLOAT_EQ(first.volume, 0.6f);
    EXPECT_TRUE(first.loop);
    EXPECT_EQ(backend().Played()[1].clip, "Click");
    EXPECT_FALSE(backend().Played()[1].loop);

    EXPECT_TRUE(backend().IsPlaying(click)) << "a silent backend never reaches the end";
    backend().Stop(click);
    EXPECT_FALSE(backend().IsPlaying(click));
    EXPECT_TRUE(backend().IsPlaying(music));
    // A voice that is gone reports volume 0 instead of its last one.
    EXPECT_EQ(backend().VoiceVolume(click), 0);
}

TEST_F(NullAudioBackendTest, NothingPlaysForAMissingOrEmptyClip) {
    // Id 0 means no voice. A clip that is null or has no samples gets it and leaves no record.
    EXPECT_EQ(backend().Play(nullptr, 1, false, AudioBackend::SoundChannel), 0u);
    auto empty = std::make_shared<const AudioClip>(AudioClip{"Empty", {}, 44100});
    EXPECT_EQ(backend().Play(empty, 1, false, AudioBackend::SoundChannel), 0u);
    EXPECT_TRUE(backend().Played().empty());
    EXPECT_FALSE(backend().IsPlaying(0));
}

TEST_F(NullAudioBackendTest, VolumesAreKeptToZeroToOne) {
    struct Case {
        float asked, kept;
    };
    // Above the range goes to 1, below it to 0, and NaN counts as 0.
    const Case cases[] = {{0.25f, 0.25f}, {1.5f, 1}, {-1, 0}, {std::nanf(""), 0}};
    for (const Case& c : cases) {
        const VoiceId voice = backend().Play(Clip("Tone"), c.asked, false, 1);
        EXPECT_FLOAT_EQ(backend().Played().back().volume, c.kept) << c.asked;
        EXPECT_FLOAT_EQ(backend().VoiceVolume(voice), c.kept) << c.asked;
        // Doubling sends each value through the later setter as well: 0.25 becomes 0.5 and stays
        // in range, 1.5 becomes 3 and is cut to 1.
        backend().SetVoiceVolume(voice, c.asked * 2);
        EXPECT_FLOAT_EQ(backend().VoiceVolume(voice), AudioBackend::ClampVolume(c.asked * 2));
    }
}

TEST_F(NullAudioBackendTest, PausedVoiceStillCountsAsPlaying) {
    const VoiceId voice = backend().Play(Clip("Theme"), 1, true, 0);
    backend().SetVoicePaused(voice, true);
    EXPECT_TRUE(backend().IsPlaying(voice));
}

TEST_F(NullAudioBackendTest, VoiceIdsAreNeverReusedAcrossBackends) {
    const VoiceId first = backend().Play(Clip("A"), 1, false, 1);
    NullAudioBackend other;
    const VoiceId second = other.Play(Clip("A"), 1, false, 1);
    // Ids have to differ between backends, or an id kept from one could stop an unrelated voice in
    // another.
    EXPECT_NE(first, second);
    other.Stop(first);
    EXPECT_TRUE(backend().IsPlaying(first)) << "another backend's id reaches nothing here";
}

TEST_F(NullAudioBackendTest, RecordKeepsOnlyTheLatestPlays) {
    const auto clip = Clip("Tick");
    const VoiceId first = backend().Play(clip, 1, false, 1);
    // Together with the play above this makes one more than the record holds, so exactly the
    // oldest entry has to go.
    for (std::size_t i = 0; i < NullAudioBackend::RecordCapacity; ++i) {
        backend().Play(clip, 1, false, 1);
    }
    EXPECT_EQ(backend().Played().size(), NullAudioBackend::RecordCapacity);
    // Ids count up by one, so first + 1 is the second play, now the oldest one kept.
    EXPECT_EQ(backend().Played().front().voice, first + 1);
}

}  // namespace
