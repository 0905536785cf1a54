#pragma once

#include <string>
#include <vector>

namespace platform {

// Runs a program with an argument vector, never through a shell, so no text
// handed to it can become a command. Its output goes nowhere.
class ProcessRunner {
public:
    // How long a run may take before it is killed.
    static constexpr int TimeoutMilliseconds = 3000;

    // The exit code; -1 when it could not be started, was killed or timed out.
    static int Run(const std::vector<std::string>& argv);
    // Whether a program of that name is found on PATH (or at that path).
    static bool IsOnPath(const std::string& program);
};

}  // namespace platform
