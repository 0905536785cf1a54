/*
 * Appends events as JSON lines to a file that is opened on demand and rotated by size. size_
 * follows the file's length while it is open, so Append need not ask the disk each time.
 */
#include "platform/analytics/AnalyticsJournal.h"

namespace platform {

AnalyticsJournal::AnalyticsJournal(std::filesystem::path file, std::uintmax_t maxBytes)
    : file_(std::move(file)), maxBytes_(maxBytes) {}

std::filesystem::path AnalyticsJournal::PreviousFile() const {
    std::filesystem::path previous = file_;
    previous += ".1";
    return previous;
}

bool AnalyticsJournal::OpenForAppend() {
    if (out_.is_open()) return true;
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    const std::uintmax_t size = std::filesystem::file_size(file_, ec);
    // A missing file counts as empty.
    size_ = ec ? 0 : size;
    out_.open(file_, std::ios::binary | std::ios::app);
    return out_.is_open();
}

void AnalyticsJournal::Rotate() {
    out_.close();
    std::error_code ec;
    std::filesystem::rename(file_, PreviousFile(), ec);
    // If the rename fails the old lines are given up, so that the file can start again from
    // nothing.
    if (ec) std::filesystem::remove(file_, ec);
    size_ = 0;
}

bool AnalyticsJournal::Append(const AnalyticsEvent& event) {
    const std::string line = event.ToJson().dump() + "\n";
    if (!OpenForAppend()) return false;
    // With a bound of 1000 and 950 bytes written, a 50-byte line still fits and a 51-byte one
    // rotates. An empty file takes a line of any length.
    if (size_ > 0 && size_ + line.size() > maxBytes_) {
        Rotate();
        if (!OpenForAppend()) return false;
    }
    out_ << line;
    out_.flush();
    if (!out_) {
        // Closing makes the next Append reopen the file and read its real size again.
        out_.close();
        return false;
    }
    size_ += line.size();
    return true;
}

}  // namespace platform
