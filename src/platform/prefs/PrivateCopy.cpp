/*
 * Copies a database and its log into a fresh temporary folder that the object owns and removes
 * again.
 */
#include "platform/prefs/PrivateCopy.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

std::optional<PrivateCopy> PrivateCopy::Of(const fs::path& file) {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "coinspire-read-XXXXXX").string();
    if (ec || mkdtemp(pattern.data()) == nullptr) return std::nullopt;
    PrivateCopy copy(pattern, fs::path(pattern) / file.filename());
    // The copy object already owns the folder, so a return from here on removes it.
    if (!fs::copy_file(file, copy.file_, ec) || ec) return std::nullopt;
    const fs::path log = file.string() + "-wal";
    if (fs::exists(log, ec)) {
        fs::copy_file(log, copy.file_.string() + "-wal", ec);
        if (ec) return std::nullopt;
    }
    return copy;
}

PrivateCopy::PrivateCopy(PrivateCopy&& other) noexcept
    : dir_(std::move(other.dir_)), file_(std::move(other.file_)) {
    // A moved-from path may keep its text; cleared, it stops the old object from removing the new
    // owner's folder.
    other.dir_.clear();
}

PrivateCopy::~PrivateCopy() {
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
}

}  // namespace platform
