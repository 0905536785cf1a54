#pragma once

#include <atomic>

struct sqlite3_vfs;

namespace testsupport {

// The system's SQLite file layer with one fault added: while Full() is set,
// every write to a file fails as it does on a disk with no space left.
// Installed as the default for its lifetime, so every connection opened
// meanwhile (the store's worker's too) goes through it.
class FullDiskVfs {
public:
    FullDiskVfs();
    ~FullDiskVfs();
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

    static void SetFull(bool full) { full_ = full; }
    static bool Full() { return full_; }
    // Writes refused so far.
    static int Refused() { return refused_; }
    static void CountRefused() { ++refused_; }

private:
    static inline std::atomic<bool> full_{false};
    static inline std::atomic<int> refused_{0};
    sqlite3_vfs* system_ = nullptr;
};

}  // namespace testsupport
