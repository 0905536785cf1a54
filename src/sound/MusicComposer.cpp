#include "sound/MusicComposer.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

#include "sound/Mixdown.h"
#include "sound/Timbre.h"

using platform::AudioClip;

namespace {

constexpr int BeatsPerBar = 4;
constexpr float MusicPeak = 0.6f;

// One bar's harmony: the bass root and the intervals above it, and the notes
// the chord instruments voice (all MIDI numbers).
struct Chord {
    int root;
    int third;
    int fifth;
    std::vector<int> tones;
};

// A melody step; note 0 is a rest.
struct Step {
    int note;
    double beats;
};

// The grid a song is laid on: bars of four beats at a tempo.
class Grid {
public:
    Grid(double bpm, std::size_t bars) : beat_(60.0 / bpm), bars_(bars) {}
    double Beat() const { return beat_; }
    double At(std::size_t bar, double beat) const { return (bar * BeatsPerBar + beat) * beat_; }
    double Seconds() const { return At(bars_, 0); }

private:
    double beat_;
    std::size_t bars_;
};

using NoteVoice = AudioClip (*)(double hz, double seconds, float volume);

// A song being laid down: its grid, its mixdown, and every note rendered so
// far, since a song repeats the same notes many times over.
class Band {
public:
    Band(const char* name, double bpm, std::size_t bars)
        : grid(bpm, bars), mix(name, grid.Seconds(), true) {}

    void Play(NoteVoice voice, int note, double at, double seconds, float volume) {
        const Key key{voice, note, std::lround(seconds * 1e4), std::lround(volume * 1e4)};
        auto found = notes_.find(key);
        if (found == notes_.end()) {
            found = notes_.emplace(key, voice(Timbre::Hz(note), seconds, volume)).first;
        }
        mix.Add(found->second, at);
    }

    const Grid grid;
    Mixdown mix;

private:
    using Key = std::tuple<NoteVoice, int, long, long>;
    std::map<Key, AudioClip> notes_;
};

void AddMelody(Band& band, const std::vector<Step>& melody, NoteVoice voice, float volume) {
    const double b = band.grid.Beat();
    double beat = 0;
    for (const Step& step : melody) {
        if (step.note > 0) band.Play(voice, step.note, beat * b, step.beats * b * 0.95, volume);
        beat += step.beats;
    }
}

// Struck chords through every bar: a step of note 0 is a rest, any other a hit
// lasting the step's beats.
void AddComp(Band& band, const std::vector<Chord>& bars, NoteVoice voice,
             const std::vector<Step>& hits, float volume) {
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        double beat = 0;
        for (const Step& hit : hits) {
            if (hit.note > 0) {
                for (int tone : bars[bar].tones) {
                    band.Play(voice, tone, band.grid.At(bar, beat), hit.beats * band.grid.Beat(),
                              volume);
                }
            }
            beat += hit.beats;
        }
    }
}

// One drum on the given beats of every bar.
void AddBeat(Band& band, std::size_t bars, const AudioClip& drum,
             const std::vector<double>& beats) {
    for (std::size_t bar = 0; bar < bars; ++bar) {
        for (double beat : beats) band.mix.Add(drum, band.grid.At(bar, beat));
    }
}

// Eighths, the offbeats louder; `swing` delays each offbeat by that part of a beat.
void AddEighths(Band& band, std::size_t bars, const AudioClip& onBeat, const AudioClip& offBeat,
                double swing) {
    for (int beat = 0; beat < BeatsPerBar; ++beat) {
        AddBeat(band, bars, onBeat, {static_cast<double>(beat)});
        AddBeat(band, bars, offBeat, {beat + 0.5 + swing});
    }
}

// Root, fifth and octave: the busker's bass.
void AddRootFifthBass(Band& band, const std::vector<Chord>& bars, float volume) {
    const double b = band.grid.Beat();
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        const Chord& c = bars[bar];
        band.Play(&Timbre::Bass, c.root, band.grid.At(bar, 0), 1.8 * b, volume);
        band.Play(&Timbre::Bass, c.root + c.fifth, band.grid.At(bar, 2), 0.9 * b, volume * 0.8f);
        band.Play(&Timbre::Bass, c.root + 12, band.grid.At(bar, 3), 0.9 * b, volume * 0.7f);
    }
}

// The note a half step from the next bar's root, on the side nearer `from`.
int Approach(int from, int nextRoot) {
    const int below = nextRoot - 1, above = nextRoot + 1;
    return std::abs(from - below) <= std::abs(from - above) ? below : above;
}

// Quarter notes walking through the chord to a half-step approach of the next.
void AddWalkingBass(Band& band, const std::vector<Chord>& bars, float volume) {
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        const Chord& c = bars[bar];
        const int next = bars[(bar + 1) % bars.size()].root;
        const int line[BeatsPerBar] = {c.root, c.root + c.third, c.root + c.fifth,
                                       Approach(c.root + c.fifth, next)};
        for (int beat = 0; beat < BeatsPerBar; ++beat) {
            const float accent = beat == 0 ? 1.0f : 0.8f;
            band.Play(&Timbre::Bass, line[beat], band.grid.At(bar, beat), 0.9 * band.grid.Beat(),
                      volume * accent);
        }
    }
}

// Pumping eighths on the root and its octave.
void AddOctaveBass(Band& band, const std::vector<Chord>& bars, float volume) {
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        for (int eighth = 0; eighth < 2 * BeatsPerBar; ++eighth) {
            const int note = bars[bar].root + (eighth % 2 == 0 ? 0 : 12);
            band.Play(&Timbre::Bass, note, band.grid.At(bar, eighth * 0.5),
                      0.45 * band.grid.Beat(), volume);
        }
    }
}

// Eighths running up and down the chord an octave above its voicing.
void AddArpeggio(Band& band, const std::vector<Chord>& bars, float volume) {
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        const std::vector<int>& tones = bars[bar].tones;
        const int n = static_cast<int>(tones.size());
        for (int eighth = 0; eighth < 2 * BeatsPerBar; ++eighth) {
            const int cycle = 2 * n - 2;
            const int at = eighth % cycle;
            const int index = at < n ? at : cycle - at;
            band.Play(&Timbre::Pluck, tones[index] + 12, band.grid.At(bar, eighth * 0.5),
                      0.5 * band.grid.Beat(), volume);
        }
    }
}

AudioClip Crash(float volume) {
    AudioClip crash = Timbre::Hat(volume);
    AudioClip tail = Timbre::Shaker(volume * 0.6f);
    crash.samples.insert(crash.samples.end(), tail.samples.begin(), tail.samples.end());
    return crash;
}

// C major: C Am F G C Em F G, then C Am F G Am F G G.
std::vector<Chord> ModestBars() {
    const Chord C{48, 4, 7, {60, 64, 67}}, Am{45, 3, 7, {57, 60, 64}},
        F{41, 4, 7, {57, 60, 65}}, G{43, 4, 7, {55, 59, 62}}, Em{40, 3, 7, {55, 59, 64}};
    return {C, Am, F, G, C, Em, F, G, C, Am, F, G, Am, F, G, G};
}

std::vector<Step> ModestTune() {
    return {{76, 1}, {79, 1}, {76, 1}, {74, 1},   {72, 1.5}, {76, 0.5}, {81, 2},
            {81, 1}, {79, 1}, {77, 1}, {81, 1},   {79, 3},   {0, 1},    {76, 1},
            {79, 1}, {84, 1}, {83, 1}, {79, 2},   {76, 1},   {79, 1},   {77, 1},
            {81, 1}, {84, 1}, {81, 1}, {79, 2},   {74, 1},   {0, 1},    {84, 1},
            {83, 0.5}, {81, 0.5}, {79, 2}, {81, 1}, {79, 1}, {76, 2},    {77, 1},
            {76, 1}, {77, 1}, {81, 1}, {79, 2},   {71, 1},   {74, 1},   {76, 1},
            {81, 1}, {84, 1}, {81, 1}, {81, 2},   {77, 1},   {81, 1},   {79, 1},
            {81, 0.5}, {79, 0.5}, {77, 1}, {74, 1}, {74, 2}, {71, 1},   {0, 1}};
}

// A minor, ii-V-I turns: Am7 Dm7 G7 Cmaj7 Fmaj7 Bm7b5 E7 Am7, then home by Dm7 E7.
std::vector<Chord> BusierBars() {
    const Chord Am7{45, 3, 7, {57, 60, 64, 67}}, Dm7{38, 3, 7, {57, 60, 62, 65}},
        G7{43, 4, 7, {55, 59, 62, 65}}, Cmaj7{36, 4, 7, {55, 59, 60, 64}},
        Fmaj7{41, 4, 7, {57, 60, 64, 65}}, Bm7b5{35, 3, 6, {57, 59, 62, 65}},
        E7{40, 4, 7, {56, 59, 62, 64}};
    return {Am7, Dm7, G7, Cmaj7, Fmaj7, Bm7b5, E7, Am7,
            Am7, Dm7, G7, Cmaj7, Fmaj7, Dm7,   E7, E7};
}

std::vector<Step> BusierTune() {
    return {{0, 0.5}, {69, 0.5}, {72, 0.5}, {76, 1},   {74, 0.5}, {72, 1},
            {74, 1.5}, {77, 0.5}, {76, 1},  {72, 1},   {71, 0.5}, {74, 0.5},
            {79, 1},  {77, 0.5}, {74, 0.5}, {71, 1},   {72, 1.5}, {76, 0.5},
            {79, 2},  {81, 1},   {79, 0.5}, {77, 0.5}, {76, 1},   {72, 1},
            {74, 1},  {77, 1},   {81, 0.5}, {79, 0.5}, {77, 1},   {76, 1},
            {68, 0.5}, {71, 0.5}, {74, 1},  {76, 1},   {69, 2},   {0, 2},
            {76, 0.5}, {76, 0.5}, {79, 0.5}, {81, 1},  {79, 0.5}, {76, 1},
            {77, 0.5}, {76, 0.5}, {74, 1},  {69, 1},   {72, 1},   {74, 0.5},
            {77, 0.5}, {79, 1.5}, {77, 0.5}, {74, 1},  {76, 1},   {72, 1},
            {67, 1},  {72, 1},   {81, 1.5}, {79, 0.5}, {77, 1},   {76, 1},
            {77, 1},  {74, 1},   {69, 1},   {74, 1},   {80, 1},   {76, 1},
            {71, 1},  {74, 1},   {76, 2},   {74, 0.5}, {72, 0.5}, {71, 1}};
}

// D major, twice: D F#m G A Bm G Em A.
std::vector<Chord> TriumphantBars() {
    const Chord D{38, 4, 7, {62, 66, 69}}, Fsm{42, 3, 7, {61, 66, 69}},
        G{43, 4, 7, {62, 67, 71}}, A{45, 4, 7, {61, 64, 69}}, Bm{47, 3, 7, {62, 66, 71}},
        Em{40, 3, 7, {59, 64, 67}};
    return {D, Fsm, G, A, Bm, G, Em, A, D, Fsm, G, A, Bm, G, Em, A};
}

std::vector<Step> TriumphantTune() {
    return {{74, 1.5}, {69, 0.5}, {74, 1},   {78, 1},   {81, 2},   {78, 1},   {76, 1},
            {74, 1},   {76, 1},   {79, 1},   {83, 1},   {81, 3},   {0, 1},    {83, 1.5},
            {81, 0.5}, {78, 1},   {74, 1},   {79, 1},   {83, 1},   {86, 1},   {83, 1},
            {79, 1},   {78, 1},   {76, 1},   {79, 1},   {81, 2},   {76, 1},   {73, 1},
            {74, 0.5}, {74, 0.5}, {74, 0.5}, {78, 0.5}, {81, 2},   {85, 1},   {81, 1},
            {78, 1},   {81, 1},   {83, 1.5}, {81, 0.5}, {79, 1},   {83, 1},   {81, 1},
            {76, 1},   {81, 1},   {85, 1},   {86, 2},   {83, 1},   {78, 1},   {79, 1},
            {81, 1},   {83, 1},   {86, 1},   {88, 1.5}, {86, 0.5}, {83, 1},   {79, 1},
            {81, 2},   {79, 0.5}, {78, 0.5}, {76, 1}};
}

}  // namespace

AudioClip MusicComposer::Modest() {
    const std::vector<Chord> bars = ModestBars();
    Band band("music1", 108, bars.size());
    AddMelody(band, ModestTune(), &Timbre::Pluck, 0.5f);
    AddComp(band, bars, &Timbre::Keys, {{1, 1.8}, {0, 0.2}, {1, 0.8}, {0, 0.7}, {1, 0.4}}, 0.12f);
    AddRootFifthBass(band, bars, 0.45f);
    AddEighths(band, bars.size(), Timbre::Shaker(0.03f), Timbre::Shaker(0.06f), 0);
    return std::move(band.mix).Finish(MusicPeak);
}

AudioClip MusicComposer::Busier() {
    const std::vector<Chord> bars = BusierBars();
    constexpr double Swing = 1.0 / 6;
    Band band("music2", 124, bars.size());
    AddMelody(band, BusierTune(), &Timbre::Lead, 0.42f);
    AddComp(band, bars, &Timbre::Keys,
            {{0, 1.5 + Swing}, {1, 0.4}, {0, 1.1 - Swing}, {1, 0.4}, {0, 0.6}}, 0.1f);
    AddWalkingBass(band, bars, 0.5f);
    AddBeat(band, bars.size(), Timbre::Kick(0.55f), {0, 2});
    AddBeat(band, bars.size(), Timbre::Snare(0.22f), {1, 3});
    AddEighths(band, bars.size(), Timbre::Hat(0.09f), Timbre::Hat(0.05f), Swing);
    return std::move(band.mix).Finish(MusicPeak);
}

AudioClip MusicComposer::Triumphant() {
    const std::vector<Chord> bars = TriumphantBars();
    Band band("music3", 136, bars.size());
    AddMelody(band, TriumphantTune(), &Timbre::Brass, 0.5f);
    AddComp(band, bars, &Timbre::Pad, {{1, BeatsPerBar}}, 0.08f);
    AddArpeggio(band, bars, 0.08f);
    AddOctaveBass(band, bars, 0.32f);
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        band.mix.Add(Timbre::Timpani(Timbre::Hz(bars[bar].root), 0.5f), band.grid.At(bar, 0));
    }
    AddBeat(band, bars.size(), Timbre::Kick(0.45f), {0, 2});
    AddBeat(band, bars.size(), Timbre::Snare(0.25f), {1, 3});
    AddBeat(band, bars.size(), Timbre::Hat(0.06f), {0.5, 1.5, 2.5, 3.5});
    // A roll into every fourth bar and a cymbal on each phrase.
    for (std::size_t bar = 3; bar < bars.size(); bar += 4) {
        for (int i = 0; i < 4; ++i) {
            band.mix.Add(Timbre::Snare(0.12f + 0.025f * static_cast<float>(i)),
                         band.grid.At(bar, 3 + 0.25 * i));
        }
    }
    band.mix.Add(Crash(0.12f), 0);
    band.mix.Add(Crash(0.12f), band.grid.At(bars.size() / 2, 0));
    return std::move(band.mix).Finish(MusicPeak);
}
