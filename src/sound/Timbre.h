#pragma once

#include "platform/audio/AudioClip.h"

// The instruments the game's sounds and music are played on: each call
// renders one note (or one hit) at a peak amplitude of `volume`.
class Timbre {
public:
    // Hz of a MIDI note number (69 is A4, 440 Hz).
    static double Hz(double midiNote);

    // Struck metal: a fundamental and two inharmonic partials dying away.
    static platform::AudioClip Bell(double hz, double seconds, float volume);
    // A plucked string: bright attack, quick fall to a soft tail.
    static platform::AudioClip Pluck(double hz, double seconds, float volume);
    // An electric piano: sine body with a bell-like second partial.
    static platform::AudioClip Keys(double hz, double seconds, float volume);
    // Round low notes.
    static platform::AudioClip Bass(double hz, double seconds, float volume);
    // Two slightly detuned soft voices that swell in and out.
    static platform::AudioClip Pad(double hz, double seconds, float volume);
    // A warm horn: a saw tamed by a triangle, with a short swell.
    static platform::AudioClip Brass(double hz, double seconds, float volume);
    // A square lead softened by a sine an octave down.
    static platform::AudioClip Lead(double hz, double seconds, float volume);

    static platform::AudioClip Kick(float volume);
    static platform::AudioClip Timpani(double hz, float volume);
    static platform::AudioClip Snare(float volume);
    static platform::AudioClip Hat(float volume);
    static platform::AudioClip Shaker(float volume);
    // A short hard tick, as of plastic or a ball on metal.
    static platform::AudioClip Tick(double hz, float volume);
};
