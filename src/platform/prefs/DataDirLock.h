#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform {

// Keeps a second copy of the game off a data folder that one copy is using:
// an exclusive flock on DIR/coinspire.lock, held for the lock's life. The
// kernel drops it when the process dies, so a crash never leaves it behind.
struct DataDirLockResult;

class DataDirLock {
public:
    static constexpr const char* FileName = "coinspire.lock";
    using Result = DataDirLockResult;

    // The folder must exist. A read-only folder works as long as the lock
    // file is already there.
    static Result Acquire(const std::filesystem::path& dataDir);

    DataDirLock(DataDirLock&& other) noexcept;
    DataDirLock& operator=(DataDirLock&& other) noexcept;
    DataDirLock(const DataDirLock&) = delete;
    DataDirLock& operator=(const DataDirLock&) = delete;
    ~DataDirLock();

private:
    explicit DataDirLock(int fd) : fd_(fd) {}
    void Release();

    int fd_ = -1;
};

struct DataDirLockResult {
    std::optional<DataDirLock> lock;
    // Why there is no lock, worded for the player.
    std::string error;
    // Another running copy holds it (rather than the folder failing).
    bool heldElsewhere = false;
};

}  // namespace platform
