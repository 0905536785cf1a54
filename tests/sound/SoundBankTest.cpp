// The synthesized clips: each exists, is shaped as a sound should be, and the
// music loops join; set COINSPIRE_WAV_DIR to get them as WAV files to listen to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "sound/SoundBank.h"
#include "support/WavFile.h"

namespace {

using Clip = std::shared_ptr<const platform::AudioClip>;

// A clip with the shortest and longest length it may have, both limits included.
struct Expect {
    Clip clip;
    double minSeconds;
    double maxSeconds;
};

Clip Made(const SoundBank::Clip& lazy) { return lazy->Get(); }

// The loudest sample in either direction, so -0.8 counts as 0.8. A NaN never compares greater and
// is passed over, which is why the effects test looks for non-finite samples separately.
float Peak(const platform::AudioClip& clip) {
    float peak = 0;
    for (float s : clip.samples) peak = std::max(peak, std::abs(s));
    return peak;
}

// Root mean square of one window: samples of 0.5 and -0.5 give 0.5, where a plain mean would give
// 0. The window must lie inside the samples and count must not be zero.
double Rms(const std::vector<float>& samples, std::size_t from, std::size_t count) {
    double sum = 0;
    for (std::size_t i = from; i < from + count; ++i) sum += samples[i] * samples[i];
    return std::sqrt(sum / static_cast<double>(count));
}

// Asks for the clip behind each entry, so the callers get finished samples. The ranges are set per
// sound, while the parrots share one, so a parrot added to the bank is checked without a change
// here.
std::vector<Expect> Effects(const SoundBank& bank) {
    std::vector<Expect> effects{
        {Made(bank.back), 0.03, 0.2},          {Made(bank.noReward), 0.5, 1.5},
        {Made(bank.smallReward), 0.2, 1},      {Made(bank.mediumReward), 0.4, 1.5},
        {Made(bank.bigReward), 1, 2.5},        {Made(bank.moneySpend), 0.3, 1},
        {Made(bank.chip), 0.05, 0.3},          {Made(bank.applause), 1.5, 3},
        {Made(bank.bad), 0.3, 1.2},            {Made(bank.good), 0.3, 1},
        {Made(bank.openPoint), 0.2, 1},        {Made(bank.rouletteRotate), 0.5, 3},
        {Made(bank.rouletteStop), 0.2, 1},     {Made(bank.messagePop), 0.03, 0.3},
        {Made(bank.slotRotate), 0.5, 3},       {Made(bank.slotStop), 0.1, 0.5},
    };
    for (const SoundBank::Clip& parrot : bank.parrots) effects.push_back({Made(parrot), 0.2, 1});
    return effects;
}

TEST(SoundBankTest, EveryEffectIsAShortCleanSoundThatStartsAndEndsInSilence) {
    const SoundBank& bank = SoundBank::Get();
    std::set<std::string> names;
    for (const Expect& e : Effects(bank)) {
        // The checks below read through the pointer, so a missing clip has to end the test here.
        ASSERT_TRUE(e.clip);
        SCOPED_TRACE(e.clip->name);
        names.insert(e.clip->name);
        EXPECT_GE(e.clip->Length(), e.minSeconds);
        EXPECT_LE(e.clip->Length(), e.maxSeconds);
        EXPECT_TRUE(std::all_of(e.clip->samples.begin(), e.clip->samples.end(),
                                [](float s) { return std::isfinite(s); }));
        EXPECT_GT(Peak(*e.clip), 0.4f);
        EXPECT_LE(Peak(*e.clip), 0.9f) << "headroom, so layered sounds do not clip";
        // A clip that began or ended far from zero would be heard as a click.
        EXPECT_LT(std::abs(e.clip->samples.front()), 0.01f);
        EXPECT_LT(std::abs(e.clip->samples.back()), 0.01f);
    }
    // The set drops repeated names, so two effects sharing one would leave it smaller than the
    // list.
    EXPECT_EQ(names.size(), Effects(bank).size()) << "every clip has a name of its own";
    EXPECT_GE(bank.parrots.size(), 3u);
}

TEST(SoundBankTest, TheThreeTracksAreSeamlessLoopsOfTheirOwn) {
    const SoundBank& bank = SoundBank::Get();
    const Clip tracks[] = {Made(bank.music1), Made(bank.music2), Made(bank.music3)};
    std::set<long> lengths;
    for (const Clip& track : tracks) {
        SCOPED_TRACE(track->name);
        EXPECT_GE(track->Length(), 20);
        EXPECT_LE(track->Length(), 40);
        // Lengths are compared in tenths of a second: 24.04 and 23.96 both become 240 and would
        // count as one tempo.
        lengths.insert(std::lround(track->Length() * 10));
        EXPECT_LE(Peak(*track), 0.7f) << "music sits under the sounds";
        const std::vector<float>& s = track->samples;
        // The end flows into the start: no jump bigger than a normal step.
        EXPECT_LT(std::abs(s.back() - s.front()), 0.05f);
        // No silent holes: every second carries sound.
        const std::size_t second = static_cast<std::size_t>(track->sampleRate);
        // Steps through whole seconds only. A track of 20.5 seconds gives 20 windows, and the last
        // half second is not measured.
        for (std::size_t at = 0; at + second <= s.size(); at += second) {
            EXPECT_GT(Rms(s, at, second), 0.04) << "second " << at / second;
        }
    }
    EXPECT_EQ(lengths.size(), 3u) << "three tempos";
}

// Not a check but a way to listen: the clips as files, only when asked for.
TEST(SoundBankTest, WritesEveryClipAsAWavFileWhenAFolderIsGiven) {
    const char* folder = std::getenv("COINSPIRE_WAV_DIR");
    // Leaves the test at once and reports it as skipped, before the bank is asked for anything.
    if (folder == nullptr) GTEST_SKIP() << "COINSPIRE_WAV_DIR is not set";
    const SoundBank& bank = SoundBank::Get();
    std::filesystem::create_directories(folder);
    std::vector<Clip> all{Made(bank.music1), Made(bank.music2), Made(bank.music3)};
    for (const Expect& e : Effects(bank)) all.push_back(e.clip);
    for (const Clip& clip : all) {
        // The clip's name is the file name, so it must be valid in a path, and clips sharing a
        // name would share a file.
        const auto file = std::filesystem::path(folder) / (clip->name + ".wav");
        EXPECT_TRUE(testsupport::WriteWav(*clip, file));
    }
}

// Compares the addresses of the lazy holders, not their samples. The total is fixed, so a sound or
// parrot added to the list must raise it, even though the effects test accepts any number of
// parrots from three up.
TEST(SoundBankTest, TheWarmUpListHoldsEveryClipOnce) {
    const SoundBank& bank = SoundBank::Get();
    std::set<platform::LazyClip*> distinct;
    for (const SoundBank::Clip& clip : bank.All()) distinct.insert(clip.get());
    EXPECT_EQ(distinct.size(), 22u) << "16 sounds, 3 parrots, 3 tracks";
}

}  // namespace
