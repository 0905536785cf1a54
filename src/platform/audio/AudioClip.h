#pragma once

#include <string>
#include <vector>

namespace platform {

// A mono sound held in memory, samples in -1..1.
struct AudioClip {
    std::string name;
    std::vector<float> samples;
    int sampleRate = 44100;

    // Seconds.
    double Length() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
    }
};

}  // namespace platform
