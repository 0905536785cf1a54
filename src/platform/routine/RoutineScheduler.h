#pragma once

#include <memory>
#include <vector>

#include "platform/routine/Routine.h"

namespace platform {

class Component;

struct RoutineState {
    Routine::Handle handle;
    const Component* owner = nullptr;
    bool running = false;        // inside resume()
    bool finished = false;       // done or stopped, frame destroyed
    bool stopRequested = false;  // stopped from inside its own resume
};

// Resumes every waiting sequence once per frame, after the Update pass.
class RoutineScheduler {
public:
    static RoutineHandle Start(const Component* owner, Routine routine);
    static void Tick();
    static void Stop(const std::shared_ptr<RoutineState>& state);
    static void StopOwnedBy(const Component* owner);
    static std::size_t RunningCount();
    static void StopAll();

private:
    static bool Ready(RoutineWait& wait);
    static void Resume(const std::shared_ptr<RoutineState>& state);
    static void Finish(RoutineState& state);
};

}  // namespace platform
