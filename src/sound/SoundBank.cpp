/*
 * Builds the game's sound effects in code and offers them, with the three music loops, as one
 * shared set of lazy clips. An effect function lays Timbre notes and Glide sweeps into a Mixdown
 * at chosen seconds, then finishes the sum at a chosen peak; Chime and Loop hold the patterns that
 * several effects share. The constructor only wraps those functions, so building the bank renders
 * nothing. Get keeps the single bank, and ApplyTo and All hand out clips from it.
 */
#include "sound/SoundBank.h"

#include <cstdint>

#include "platform/audio/Synthesizer.h"
#include "sound/Mixdown.h"
#include "sound/MusicComposer.h"
#include "shell/Settings.h"
#include "sound/Timbre.h"

using platform::AudioClip;
using platform::Envelope;
using platform::Synthesizer;
using platform::Tone;
using platform::Waveform;

namespace {

// Peak for the brighter effects; the others pass Finish a lower figure of their own, which is how
// effects are balanced against each other.
constexpr float EffectPeak = 0.8f;

// Takes a plain function pointer, so a maker can have no arguments or captured state; anything it
// needs has to be written inside it.
SoundBank::Clip Lazy(AudioClip (*make)()) { return std::make_shared<platform::LazyClip>(make); }

// A single tone sliding from one pitch to another. The default envelope suits plain sweeps;
// percussive callers pass one whose third value is 0, so the tone dies away instead of holding.
AudioClip Glide(Waveform wave, double from, double to, double seconds, float volume,
                Envelope envelope = {0.004, 0.04, 0.7f, 0.04}) {
    return Synthesizer::Render({}, Tone{wave, from, to, seconds, volume, envelope});
}

// The same fixed scatter every time: applause must not depend on the game's dice.
class Scatter {
public:
    // Returns a number from 0 up to but not including 1. The multiplication is meant to wrap at 64
    // bits, and the shift keeps the top 53 bits, which a double holds exactly.
    double Next() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state_ >> 11) / static_cast<double>(1ull << 53);
    }

private:
    // A fixed start, so every new Scatter repeats the same sequence. Adding or reordering draws in
    // an effect changes all its later values.
    std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

// Notes one after another, each ringing on under the next.
AudioClip Chime(const char* name, const std::vector<int>& notes, double step, double ring,
                float volume) {
    // The last note starts one step before the end of the steps, so there is always one step to
    // spare after its ring. Two notes at step 0.1 and ring 0.4 give 0.6 s, with the last one
    // ending at 0.5.
    Mixdown mix(name, step * static_cast<double>(notes.size()) + ring, false);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        mix.Add(Timbre::Bell(Timbre::Hz(notes[i]), ring, volume), step * static_cast<double>(i));
    }
    // Finish can only be called on an rvalue, hence the move; the mixdown must not be used
    // afterwards.
    return std::move(mix).Finish(EffectPeak);
}

AudioClip Back() {
    Mixdown mix("clipBack", 0.09, false);
    mix.Add(Glide(Waveform::Sine, 620, 940, 0.07, 0.7f, {0.002, 0.05, 0.0f, 0.015}), 0);
    mix.Add(Timbre::Tick(2400, 0.15f), 0);
    return std::move(mix).Finish(0.55f);
}

// A sad slide down: the classic "not this time".
AudioClip NoReward() {
    // The three horn notes start at 0, 0.22 and 0.44 and last 0.2 s, leaving short gaps. The slide
    // takes the next slot at 0.66, starts one half step below the last note and ends at 1.08,
    // inside the 1.1 s buffer.
    Mixdown mix("clipNoReward", 1.1, false);
    const int notes[] = {67, 66, 65};
    for (int i = 0; i < 3; ++i) {
        mix.Add(Timbre::Brass(Timbre::Hz(notes[i]), 0.2, 0.6f), 0.22 * i);
    }
    mix.Add(Glide(Waveform::Triangle, Timbre::Hz(64), Timbre::Hz(60), 0.42, 0.6f,
                  {0.02, 0.1, 0.7f, 0.2}),
            0.66);
    return std::move(mix).Finish(0.6f);
}

AudioClip SmallReward() { return Chime("clipSmallReward", {88, 91}, 0.1, 0.4, 0.7f); }

AudioClip MediumReward() { return Chime("clipMediumReward", {84, 88, 91, 96}, 0.09, 0.55, 0.6f); }

// A fanfare that lands on a full chord, with coins glittering over it.
AudioClip BigReward() {
    // Run notes last 0.12 s at 0.1 s steps, so they overlap slightly, and the chord enters at 0.4
    // where a fifth would fall. The latest bell starts before 1.45 and ends before 1.7, so the 1.8
    // s buffer holds it all.
    Mixdown mix("clipBigReward", 1.8, false);
    const int run[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i) mix.Add(Timbre::Brass(Timbre::Hz(run[i]), 0.12, 0.5f), 0.1 * i);
    for (int tone : {72, 76, 79, 84}) mix.Add(Timbre::Brass(Timbre::Hz(tone), 0.9, 0.35f), 0.4);
    Scatter scatter;
    for (int i = 0; i < 14; ++i) {
        // Pitch is drawn before time, in separate statements, so the order of draws is fixed.
        const double hz = 2200 + 1800 * scatter.Next();
        mix.Add(Timbre::Bell(hz, 0.25, 0.25f), 0.45 + 1.0 * scatter.Next());
    }
    return std::move(mix).Finish(EffectPeak);
}

// The drawer slides, the bell rings twice: ka-ching.
AudioClip MoneySpend() {
    // The second bell ends last, at 0.18 + 0.55 = 0.73 s; lengthening it means lengthening the
    // buffer too.
    Mixdown mix("MoneySpendClip", 0.75, false);
    mix.Add(Timbre::Snare(0.35f), 0);
    mix.Add(Timbre::Tick(1800, 0.5f), 0.05);
    mix.Add(Timbre::Bell(Timbre::Hz(91), 0.6, 0.7f), 0.1);
    mix.Add(Timbre::Bell(Timbre::Hz(96), 0.55, 0.6f), 0.18);
    return std::move(mix).Finish(EffectPeak);
}

// Two clay chips knocking together.
AudioClip Chip() {
    Mixdown mix("ChipClip", 0.12, false);
    mix.Add(Timbre::Tick(3200, 0.8f), 0);
    mix.Add(Timbre::Tick(2900, 0.45f), 0.055);
    return std::move(mix).Finish(0.7f);
}

// A small crowd: claps thicken, hold and thin out over two seconds.
AudioClip Applause() {
    constexpr double Seconds = 2.2;
    Mixdown mix("ApplauseClip", Seconds, false);
    Scatter scatter;
    for (int i = 0; i < 220; ++i) {
        // Claps start within the first 1.98 s, leaving room for the last one to ring out before
        // 2.2.
        const double at = Seconds * 0.9 * scatter.Next();
        // Start times are spread evenly, so the swell comes from gain alone: up from 0 over 0.3 s,
        // full until 1.4, then falling. A clap at 1.8 gets 0.4 / 0.8 = 0.5.
        const double swell =
            at < 0.3 ? at / 0.3 : (at > 1.4 ? (Seconds - at) / (Seconds - 1.4) : 1);
        AudioClip clap = Timbre::Hat(static_cast<float>(0.6 + 0.4 * scatter.Next()));
        mix.Add(clap, at, static_cast<float>(swell));
        mix.Add(Timbre::Shaker(0.15f), at, static_cast<float>(swell));
    }
    return std::move(mix).Finish(0.6f);
}

// A low buzzer falling a tritone: bills, bankruptcy, bad news.
AudioClip Bad() {
    // Three layers fall together by about the same ratio: a square, a triangle an octave below,
    // and a sine about a half step above. The sine starts 11 Hz from the square, and that clash
    // gives the roughness.
    Mixdown mix("BadClip", 0.8, false);
    const Envelope buzz{0.01, 0.1, 0.8f, 0.15};
    mix.Add(Glide(Waveform::Square, 196, 139, 0.7, 0.25f, buzz), 0);
    mix.Add(Glide(Waveform::Triangle, 98, 69, 0.7, 0.6f, buzz), 0);
    mix.Add(Glide(Waveform::Sine, 207, 147, 0.7, 0.3f, buzz), 0);
    return std::move(mix).Finish(0.65f);
}

AudioClip Good() { return Chime("GoodClip", {84, 88, 91}, 0.08, 0.45, 0.7f); }

// A single sparkle as something new opens.
AudioClip OpenPoint() {
    Mixdown mix("OpenPointClip", 0.55, false);
    mix.Add(Glide(Waveform::Sine, 1800, 2700, 0.12, 0.25f, {0.005, 0.05, 0.5f, 0.05}), 0);
    mix.Add(Timbre::Bell(Timbre::Hz(93), 0.45, 0.7f), 0.08);
    return std::move(mix).Finish(0.7f);
}

// Ticks at a steady step, every `accentEvery`-th one higher and louder, over
// a hum of whole cycles: a seamless loop, played over and over.
struct TickLoop {
    const char* name;
    double seconds;
    // Should divide `seconds` evenly, with a tick count that is a multiple of `accentEvery`, or
    // the rhythm stumbles at the join. 1.4 / 0.07 is 20 ticks, accented every 2nd; 0.96 / 0.06 is
    // 16, every 4th.
    double step;
    // Must not be 0, since the tick index is taken modulo this.
    int accentEvery;
    double accentHz, hz;
    float accentGain, gain;
    // Times `seconds` it must give a whole number, or the hum jumps at the join: 55 * 1.4 = 77
    // cycles, 125 * 0.96 = 120.
    double humHz;
    float level;
};

AudioClip Loop(const TickLoop& loop) {
    Mixdown mix(loop.name, loop.seconds, true);
    // The small margin stops rounding from letting in a tick at the very end, which would wrap
    // round and double the first one.
    for (int i = 0; i * loop.step < loop.seconds - 1e-9; ++i) {
        const bool accent = i % loop.accentEvery == 0;
        mix.Add(Timbre::Tick(accent ? loop.accentHz : loop.hz, accent ? loop.accentGain : loop.gain), i * loop.step);
    }
    // The flat envelope keeps the hum at one level up to both ends, so the loop does not dip where
    // it joins.
    mix.Add(Synthesizer::Render({}, Tone{Waveform::Sine, loop.humHz, 0, loop.seconds, 0.15f, {0.0, 0.0, 1.0f, 0.0}}),
            0);
    return std::move(mix).Finish(loop.level);
}

// The ball rattling round the wheel over a low rumble.
AudioClip RouletteRotate() { return Loop({"RouletteRotateClip", 1.4, 0.07, 2, 2600, 2300, 0.6f, 0.45f, 55, 0.7f}); }

// The ball bounces twice and drops into its pocket.
AudioClip RouletteStop() {
    // The gaps shrink from 0.13 to 0.08 to 0.05 s while the ticks get lower and softer, as a ball
    // losing speed does.
    Mixdown mix("RouletteStopClip", 0.5, false);
    mix.Add(Timbre::Tick(2500, 0.7f), 0);
    mix.Add(Timbre::Tick(2300, 0.5f), 0.13);
    mix.Add(Timbre::Tick(2100, 0.3f), 0.21);
    mix.Add(Glide(Waveform::Sine, 180, 90, 0.16, 0.8f, {0.001, 0.12, 0.0f, 0.03}), 0.26);
    return std::move(mix).Finish(0.7f);
}

// The reels whirring past their stops over the motor's hum.
AudioClip SlotRotate() { return Loop({"SlotRotateClip", 0.96, 0.06, 4, 1500, 1250, 0.55f, 0.35f, 125, 0.6f}); }

// A reel drops onto its stop: a click and a short thud.
AudioClip SlotStop() {
    Mixdown mix("SlotStopClip", 0.22, false);
    mix.Add(Timbre::Tick(2000, 0.8f), 0);
    mix.Add(Glide(Waveform::Sine, 220, 110, 0.12, 0.8f, {0.001, 0.08, 0.0f, 0.03}), 0.01);
    return std::move(mix).Finish(0.65f);
}

// A bubble pops up: the message sound.
AudioClip MessagePop() {
    Mixdown mix("MessagePop", 0.1, false);
    mix.Add(Glide(Waveform::Sine, 480, 1400, 0.07, 0.7f, {0.003, 0.05, 0.0f, 0.015}), 0);
    mix.Add(Timbre::Tick(3000, 0.12f), 0.05);
    return std::move(mix).Finish(0.55f);
}

// A raspy two-part squawk.
AudioClip ParrotSquawk() {
    // The fall starts at 0.09, just as the rise ends and at the same 1600 Hz, so the two parts
    // join. The noise spans both: 0.09 + 0.15 = 0.24 s.
    Mixdown mix("ParrotClip1", 0.35, false);
    const Envelope rasp{0.005, 0.05, 0.8f, 0.03};
    mix.Add(Glide(Waveform::Saw, 900, 1600, 0.09, 0.45f, rasp), 0);
    mix.Add(Glide(Waveform::Saw, 1600, 700, 0.15, 0.45f, rasp), 0.09);
    mix.Add(Synthesizer::Render({}, Tone{Waveform::Noise, 0, 0, 0.24, 0.1f, rasp}), 0);
    return std::move(mix).Finish(0.6f);
}

// The wolf whistle every parrot learns first.
AudioClip ParrotWhistle() {
    // The second rise ends at 0.28 + 0.16 = 0.44, where the fall takes over at the same 2500 Hz;
    // move or stretch one and the other must follow.
    Mixdown mix("ParrotClip2", 0.7, false);
    const Envelope whistle{0.02, 0.05, 0.8f, 0.05};
    mix.Add(Glide(Waveform::Sine, 1200, 2600, 0.18, 0.6f, whistle), 0);
    mix.Add(Glide(Waveform::Sine, 1100, 2500, 0.16, 0.6f, whistle), 0.28);
    mix.Add(Glide(Waveform::Sine, 2500, 900, 0.22, 0.6f, whistle), 0.44);
    return std::move(mix).Finish(0.6f);
}

// Quick chatter, as if it were telling you off.
AudioClip ParrotChatter() {
    Mixdown mix("ParrotClip3", 0.45, false);
    const Envelope chirp{0.004, 0.02, 0.7f, 0.015};
    // Chirps of 0.05 s every 0.065 s leave a short gap between them. The last ends at 0.375 s.
    for (int i = 0; i < 6; ++i) {
        const double from = i % 2 == 0 ? 1800 : 2300;
        mix.Add(Glide(Waveform::Square, from, from * 1.25, 0.05, 0.25f, chirp), 0.065 * i);
        mix.Add(Glide(Waveform::Sine, from, from * 1.25, 0.05, 0.4f, chirp), 0.065 * i);
    }
    return std::move(mix).Finish(0.6f);
}

}  // namespace

SoundBank::SoundBank()
    : back(Lazy(&Back)),
      noReward(Lazy(&NoReward)),
      smallReward(Lazy(&SmallReward)),
      mediumReward(Lazy(&MediumReward)),
      bigReward(Lazy(&BigReward)),
      moneySpend(Lazy(&MoneySpend)),
      chip(Lazy(&Chip)),
      applause(Lazy(&Applause)),
      bad(Lazy(&Bad)),
      good(Lazy(&Good)),
      openPoint(Lazy(&OpenPoint)),
      rouletteRotate(Lazy(&RouletteRotate)),
      rouletteStop(Lazy(&RouletteStop)),
      slotRotate(Lazy(&SlotRotate)),
      slotStop(Lazy(&SlotStop)),
      messagePop(Lazy(&MessagePop)),
      parrots{Lazy(&ParrotSquawk), Lazy(&ParrotWhistle), Lazy(&ParrotChatter)},
      music1(Lazy(&MusicComposer::Modest)),
      music2(Lazy(&MusicComposer::Busier)),
      music3(Lazy(&MusicComposer::Triumphant)) {}

const SoundBank& SoundBank::Get() {
    // Built on the first call and, as a local static, only once even if threads race to it.
    static const SoundBank bank;
    return bank;
}

std::vector<SoundBank::Clip> SoundBank::All() const {
    // The order matters to callers that take clips from the front: the first music track leads and
    // the other two come last. A clip added to the class has to be added here by hand.
    std::vector<Clip> all{music1, back,     messagePop, good,         bad,          moneySpend,
                          chip,   openPoint, noReward,  smallReward,  mediumReward, bigReward,
                          applause, rouletteRotate, rouletteStop, slotRotate, slotStop};
    all.insert(all.end(), parrots.begin(), parrots.end());
    all.push_back(music2);
    all.push_back(music3);
    return all;
}

// Draws on the one shared bank instead of building a new set for each Settings.
void SoundBank::ApplyTo(Settings& settings) {
    const SoundBank& bank = Get();
    settings.clipBack = bank.back;
    settings.clipNoReward = bank.noReward;
    settings.clipSmallReward = bank.smallReward;
    settings.clipMediumReward = bank.mediumReward;
    settings.clipBigReward = bank.bigReward;
    settings.MoneySpendClip = bank.moneySpend;
    settings.ChipClip = bank.chip;
    settings.ApplauseClip = bank.applause;
    settings.BadClip = bank.bad;
    settings.GoodClip = bank.good;
    settings.OpenPointClip = bank.openPoint;
    settings.RouletteRotateClip = bank.rouletteRotate;
    settings.RouletteStopClip = bank.rouletteStop;
    settings.ParrotClips = bank.parrots;
    settings.music1 = bank.music1;
    settings.music2 = bank.music2;
    settings.music3 = bank.music3;
}
