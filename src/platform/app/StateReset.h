#pragma once

#include <functional>
#include <string>

namespace platform {

// Puts the class-wide state back as a new process has it: the engine's own
// (scenes, sequences, events, UI, input, store, time, chance, audio, log,
// picture and font caches, data roots) and then whatever the game added, so
// that runs sharing a process (tests) cannot see each other's leftovers.
class StateReset {
public:
    static void Run();
    // A reset for state outside the engine, run after the engine's own in the
    // order added; adding again under the same name replaces it.
    static void Add(const std::string& name, std::function<void()> reset);

private:
    static void ResetEngine();
};

}  // namespace platform
