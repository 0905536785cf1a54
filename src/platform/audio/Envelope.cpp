/*
 * Works out a tone's gain from the stage its time falls in, after fitting the stages to the tone.
 */
#include "platform/audio/Envelope.h"

#include <algorithm>

namespace platform {

namespace {

double Fraction(double into, double length) {
    // A stage without length counts as finished, which avoids dividing by zero.
    return length > 0 ? std::clamp(into / length, 0.0, 1.0) : 1.0;
}

}  // namespace

float Envelope::Level(double time, double duration) const {
    double a = std::max(attack, 0.0), d = std::max(decay, 0.0), r = std::max(release, 0.0);
    double stages = a + d + r;
    if (stages > duration && stages > 0) {
        // With the default stages, 0.105 s in all, a tone of 0.021 s gives k = 0.2: attack 0.001,
        // decay 0.01 and release 0.01.
        double k = std::max(duration, 0.0) / stages;
        a *= k;
        d *= k;
        r *= k;
    }
    double held = std::clamp(static_cast<double>(sustain), 0.0, 1.0);
    double releaseStart = duration - r;
    double level = 0;
    if (time < a) {
        level = Fraction(time, a);
    } else if (time < a + d) {
        level = 1 - (1 - held) * Fraction(time - a, d);
    } else if (time < releaseStart) {
        level = held;
    } else {
        level = held * (1 - Fraction(time - releaseStart, r));
    }
    return static_cast<float>(level);
}

}  // namespace platform
