#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace platform {

// Copies a database's write-ahead log back into the database on a worker
// thread with a connection of its own, so no checkpoint runs in a frame.
// Its checkpoints are passive: they never block the writer, and once one
// has caught up the writer's next commit starts the log over.
class WalCheckpointer {
public:
    explicit WalCheckpointer(std::filesystem::path file);
    // Finishes the checkpoint in hand, then closes its connection.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Asks for a checkpoint and returns at once.
    void Request();
    // Asks for one and waits at most `most` for it to finish; true if it did.
    bool CatchUp(std::chrono::milliseconds most);
    // Checkpoints finished so far, successful or not.
    std::uint64_t Finished() const;

private:
    void Run();
    void CheckpointOnce();
    bool Connect();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;  // the worker's own; only the worker touches it
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::uint64_t asked_ = 0;
    std::uint64_t finished_ = 0;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace platform
