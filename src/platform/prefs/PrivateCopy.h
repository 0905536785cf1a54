#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// A database file and its write-ahead log copied into a temporary folder of
// our own, so they can be read with the log applied even where the
// original's folder may not be written, and without changing the original.
// The copy goes with the object.
class PrivateCopy {
public:
    static std::optional<PrivateCopy> Of(const std::filesystem::path& file);
    PrivateCopy(PrivateCopy&& other) noexcept;
    PrivateCopy& operator=(PrivateCopy&&) = delete;
    PrivateCopy(const PrivateCopy&) = delete;
    PrivateCopy& operator=(const PrivateCopy&) = delete;
    ~PrivateCopy();

    const std::filesystem::path& File() const { return file_; }

private:
    PrivateCopy(std::filesystem::path dir, std::filesystem::path file)
        : dir_(std::move(dir)), file_(std::move(file)) {}

    std::filesystem::path dir_;
    std::filesystem::path file_;
};

}  // namespace platform
