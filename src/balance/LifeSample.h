#pragma once

#include <cstdint>

// One moment of a life as a chart shows it.
struct LifeSample {
    double age = 0;
    std::int64_t money = 0;
    // The main work's place in the career, 1 for the first; 0 without one.
    int step = 0;
    float health = 0;
    float mood = 0;
};
