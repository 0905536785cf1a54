/*
 * Starts the game binary as a child process through fork and exec, with pipes in place of its
 * standard streams. The static runs feed the child its whole input, collect its output until the
 * end and return the exit code. An object instead keeps the child running with its input open, so
 * a test can send lines and then let it finish or kill it. Closing the input is what tells the
 * child that no more is coming.
 */
#include "support/GameProcess.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>

#include "platform/data/DataFolder.h"

namespace testsupport {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void ExecGame(const fs::path& dataDir, const fs::path& binary = COINSPIRE_BINARY) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string dir = dataDir.string();
    const std::string program = binary.string();
    execl(program.c_str(), program.c_str(), "--headless", "--seed", "1", "--data-dir", dir.c_str(),
          static_cast<char*>(nullptr));
    // Reached only when execl fails. _exit skips the exit handlers and buffered output that the
    // fork copied from the test process.
    _exit(127);
}

// Mode 744 for files and 755 for folders and the binary: a folder needs the execute bit to be
// entered.
constexpr fs::perms ReadableByAll = fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read;
constexpr fs::perms EnterableByAll = ReadableByAll | fs::perms::group_exec | fs::perms::others_exec;

void DropToNobody() {
    // Without root there is nothing to drop, and the child keeps its user. The group goes first,
    // because after setuid the process may no longer change it.
    if (geteuid() != 0) return;
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) _exit(126);
}

// A child ended by a signal has no exit code and gives -1.
int ExitCodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

void WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        // A pipe may take only part of the text, so the rest is offered again from where it
        // stopped.
        ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

fs::path GameProcess::CopyGameTo(const fs::path& folder, bool withData) {
    fs::create_directories(folder);
    fs::permissions(folder, EnterableByAll);
    const fs::path binary = folder / fs::path(COINSPIRE_BINARY).filename();
    fs::copy_file(COINSPIRE_BINARY, binary, fs::copy_options::overwrite_existing);
    fs::permissions(binary, EnterableByAll);
    if (!withData) return binary;
    const fs::path data = folder / "data";
    fs::copy(platform::DataFolder::Find(), data, fs::copy_options::recursive);
    fs::permissions(data, EnterableByAll);
    // Modes are set on every entry after the copy, since a copy brings along those of the source.
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        fs::permissions(entry.path(), entry.is_directory() ? EnterableByAll : ReadableByAll);
    }
    return binary;
}

namespace {

// Runs a child to the end: `input` on its standard input, both of its outputs
// read back together.
GameProcess::Result RunChild(const std::string& input, const std::function<void()>& execChild) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe failed");
    pid_t pid = fork();
    if (pid == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        close(in[0]);
        // The child must drop its own copy of the writing end, or its standard input would never
        // reach the end.
        close(in[1]);
        close(out[0]);
        close(out[1]);
        execChild();
        _exit(127);
    }
    close(in[0]);
    // The read loop below ends only when no writing end of the output is open, so the parent's
    // copy has to go.
    close(out[1]);
    WriteAll(in[1], input);
    close(in[1]);
    GameProcess::Result result;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) result.output.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    // Waits only after the output is drained: a child blocked on a full pipe would never exit.
    waitpid(pid, &status, 0);
    result.exitCode = ExitCodeOf(status);
    return result;
}

}  // namespace

GameProcess::Result GameProcess::Run(const std::filesystem::path& dataDir, const std::string& script,
                                     bool asUnprivileged, const std::filesystem::path& binary) {
    // The lambda runs in the child after the fork, so the change of user never touches the test
    // process, and exec keeps it. ExecGame does not return, so the second call is reached only
    // with a binary given.
    return RunChild(script, [&] {
        if (asUnprivileged) DropToNobody();
        if (binary.empty()) ExecGame(dataDir);
        ExecGame(dataDir, binary);
    });
}

GameProcess::Result GameProcess::RunWithout(const std::vector<std::string>& args,
                                            const std::vector<std::string>& unsetVariables) {
    // The variables are removed in the child's copy of the environment alone. If execv fails, the
    // lambda returns and RunChild exits with 127.
    return RunChild("", [&] {
        for (const std::string& name : unsetVariables) unsetenv(name.c_str());
        std::vector<char*> argv{const_cast<char*>(COINSPIRE_BINARY)};
        for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(COINSPIRE_BINARY, argv.data());
    });
}

GameProcess::GameProcess(const std::filesystem::path& dataDir) {
    int in[2];
    if (pipe(in) != 0) throw std::runtime_error("pipe failed");
    pid_ = fork();
    if (pid_ == 0) {
        dup2(in[0], STDIN_FILENO);
        close(in[0]);
        close(in[1]);
        int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, STDOUT_FILENO);
        dup2(devnull, STDERR_FILENO);
        ExecGame(dataDir);
    }
    close(in[0]);
    input_ = in[1];
}

GameProcess::~GameProcess() {
    // Skipped after Kill or Finish, which set pid_ to -1.
    if (pid_ > 0) Finish();
}

void GameProcess::Send(const std::string& lines) { WriteAll(input_, lines); }

// The wait both reaps the child and tells how it ended: one that had already exited reports its
// exit and not SIGKILL, which gives false.
bool GameProcess::Kill() {
    if (pid_ <= 0) return false;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    if (input_ >= 0) close(input_);
    input_ = -1;
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

int GameProcess::Finish() {
    // The input is closed before the wait, as a game still waiting for lines would keep both
    // processes waiting. A further call has no child to wait for and returns 0.
    if (input_ >= 0) close(input_);
    input_ = -1;
    int status = 0;
    if (pid_ > 0) waitpid(pid_, &status, 0);
    pid_ = -1;
    return ExitCodeOf(status);
}

}  // namespace testsupport
