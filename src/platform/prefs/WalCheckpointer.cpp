#include "platform/prefs/WalCheckpointer.h"

#include <sqlite3.h>

namespace platform {
namespace {

// The worker may wait this long for a lock; the writer never waits on it.
constexpr int WorkerBusyMs = 100;

}  // namespace

WalCheckpointer::WalCheckpointer(std::filesystem::path file)
    : file_(std::move(file)), worker_([this] { Run(); }) {}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    worker_.join();
    if (db_) sqlite3_close_v2(db_);
}

void WalCheckpointer::Request() {
    {
        std::lock_guard lock(mutex_);
        ++asked_;
    }
    wake_.notify_one();
}

bool WalCheckpointer::CatchUp(std::chrono::milliseconds most) {
    std::unique_lock lock(mutex_);
    const std::uint64_t wanted = ++asked_;
    wake_.notify_one();
    return done_.wait_for(lock, most, [&] { return finished_ >= wanted; });
}

std::uint64_t WalCheckpointer::Finished() const {
    std::lock_guard lock(mutex_);
    return finished_;
}

// Every request made before a checkpoint starts is answered by it.
void WalCheckpointer::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [&] { return stop_ || asked_ > finished_; });
        if (stop_) return;
        const std::uint64_t answered = asked_;
        lock.unlock();
        CheckpointOnce();
        lock.lock();
        finished_ = answered;
        done_.notify_all();
    }
}

void WalCheckpointer::CheckpointOnce() {
    if (!db_ && !Connect()) return;
    const int rc =
        sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK && rc != SQLITE_BUSY) {
        // Try a fresh connection next time (the file may have been replaced).
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

bool WalCheckpointer::Connect() {
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
        sqlite3_busy_timeout(db_, WorkerBusyMs) == SQLITE_OK &&
        sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) == SQLITE_OK) {
        return true;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
    return false;
}

}  // namespace platform
