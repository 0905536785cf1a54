#pragma once

#include <cstdint>

namespace platform {

// The frame clock: game time (the engine's scaled time; the game never
// rescales it) and real time, advanced once per frame by the frame loop.
class GameTime {
public:
    static double DeltaTime() { return delta_; }
    static double UnscaledDeltaTime() { return unscaledDelta_; }
    static double Time() { return time_; }
    static double RealtimeSinceStartup() { return realtime_; }
    static std::uint64_t FrameCount() { return frame_; }

    // Starts a new frame that lasted `seconds` of real time.
    static void Advance(double seconds);
    static void Reset();

private:
    static inline double delta_ = 0;
    static inline double unscaledDelta_ = 0;
    static inline double time_ = 0;
    static inline double realtime_ = 0;
    static inline std::uint64_t frame_ = 0;
};

}  // namespace platform
