#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

// A buffer that clips are laid into at given times and summed, for sounds
// and music made of many notes. A looping mixdown wraps what sticks out of
// its end round to its start, so the loop joins without a click.
class Mixdown {
public:
    Mixdown(std::string name, double seconds, bool loop);

    void Add(const platform::AudioClip& clip, double at, float gain = 1);
    double Length() const;
    // The sum scaled so that its loudest sample reaches `peak`.
    platform::AudioClip Finish(float peak) &&;

private:
    std::string name_;
    std::vector<float> samples_;
    bool loop_;
};
