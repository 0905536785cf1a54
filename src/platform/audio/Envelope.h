#pragma once

namespace platform {

// Attack-decay-sustain-release shape of a tone, in seconds; the release ends
// with the tone. When the three stages are longer than the tone they are
// shortened in proportion, so a tone always starts and ends at its edges.
struct Envelope {
    double attack = 0.005;
    double decay = 0.05;
    // Level held between decay and release, 0..1.
    float sustain = 0.7f;
    double release = 0.05;

    // Gain 0..1 at `time` seconds into a tone lasting `duration` seconds.
    float Level(double time, double duration) const;
};

}  // namespace platform
