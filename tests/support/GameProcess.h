#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// Runs the game binary headless in a child process, feeding it a script on
// standard input, for tests of what only a whole process shows (the data
// folder lock, a damaged store on disk, a folder it may not write).
class GameProcess {
public:
    struct Result {
        int exitCode = -1;
        std::string output;  // standard output and standard error together
    };

    // Runs to the end. With asUnprivileged set and the tests running as root,
    // the child drops to user "nobody" first, so file modes apply to it.
    // Without a binary, the one just built.
    static Result Run(const std::filesystem::path& dataDir, const std::string& script,
                      bool asUnprivileged = false, const std::filesystem::path& binary = {});

    // Runs the game binary with these arguments and without these variables
    // in its environment, to the end, with nothing on its standard input.
    static Result RunWithout(const std::vector<std::string>& args, const std::vector<std::string>& unsetVariables);

    // Copies the game binary (and, when asked, the game's data folder beside
    // it) into a folder every user may read and enter, since the checkout may
    // sit where others cannot; returns the copied binary.
    static std::filesystem::path CopyGameTo(const std::filesystem::path& folder, bool withData);

    // Starts a copy that waits on its standard input; Finish() ends it.
    explicit GameProcess(const std::filesystem::path& dataDir);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    // Sends script lines to the running copy.
    void Send(const std::string& lines);
    // Closes its input and waits for it; returns the exit status.
    int Finish();
    // Ends it at once with SIGKILL, as a crash or the system would; true
    // when it was still running then.
    bool Kill();

private:
    pid_t pid_ = -1;
    int input_ = -1;
};

}  // namespace testsupport
