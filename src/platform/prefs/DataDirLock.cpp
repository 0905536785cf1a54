/*
 * Ties an flock to a move-only object that owns the open descriptor. Acquire opens the file, tries
 * the lock without waiting, and returns either that object or a message, with a flag that tells a
 * busy folder from one that failed.
 */
#include "platform/prefs/DataDirLock.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {

int OpenLockFile(const std::filesystem::path& file) {
    // Close-on-exec keeps the descriptor out of programs started from here, which could otherwise
    // hold the lock after this process ends.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // flock needs no write access: an existing lock file in a read-only
    // folder still serves.
    if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    return fd;
}

int LockExclusive(int fd) {
    int rc = 0;
    // A lock held elsewhere fails at once with EWOULDBLOCK; only a call interrupted by a signal is
    // tried again.
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

std::string CannotLock(const std::filesystem::path& dataDir, int error) {
    return "Cannot lock the data folder " + dataDir.string() + ": " + std::strerror(error) + ".";
}

}  // namespace

DataDirLock::Result DataDirLock::Acquire(const std::filesystem::path& dataDir) {
    const int fd = OpenLockFile(dataDir / FileName);
    if (fd < 0) return {std::nullopt, CannotLock(dataDir, errno)};
    if (LockExclusive(fd) != 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            return {std::nullopt,
                    "Coinspire is already running with the data folder " + dataDir.string() + ".", true};
        }
        return {std::nullopt, CannotLock(dataDir, error)};
    }
    return {DataDirLock(fd), {}};
}

// The source is left with -1, so its destructor does not close the descriptor and drop the lock.
DataDirLock::DataDirLock(DataDirLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataDirLock& DataDirLock::operator=(DataDirLock&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

DataDirLock::~DataDirLock() { Release(); }

// Closing the descriptor drops the flock.
void DataDirLock::Release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace platform
