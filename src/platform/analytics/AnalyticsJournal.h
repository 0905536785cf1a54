#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/analytics/AnalyticsEvent.h"

namespace platform {

// The local record of every report: one JSON object a line, only ever
// appended to. When a line would take the file past its bound, the file
// becomes the one previous generation (NAME.1, replacing the older one) and
// a new file starts, so the journal never takes more than twice the bound.
class AnalyticsJournal {
public:
    static constexpr std::uintmax_t DefaultMaxBytes = 1024 * 1024;

    AnalyticsJournal(std::filesystem::path file, std::uintmax_t maxBytes = DefaultMaxBytes);

    // False when the line could not be written (the caller says so once).
    bool Append(const AnalyticsEvent& event);
    const std::filesystem::path& File() const { return file_; }
    std::filesystem::path PreviousFile() const;

private:
    bool OpenForAppend();
    void Rotate();

    std::filesystem::path file_;
    std::uintmax_t maxBytes_;
    std::uintmax_t size_ = 0;
    std::ofstream out_;
};

}  // namespace platform
