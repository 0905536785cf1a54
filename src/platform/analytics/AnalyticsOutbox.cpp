/*
 * Keeps unsent batches both in memory and as numbered files, oldest first. Load rebuilds the list
 * from the folder and should come before the first Save, since it also moves next_ past the
 * numbers already in use. Batches leave from the front, through RemoveOldest or SetAsideOldest.
 * The pointer from Oldest holds only until the list next changes.
 */
#include "platform/analytics/AnalyticsOutbox.h"

#include <algorithm>
#include <fstream>

#include "platform/data/DataError.h"
#include "platform/data/DataFile.h"
#include "platform/data/JsonText.h"

namespace platform {
namespace {

constexpr const char* Prefix = "batch-";
constexpr const char* Suffix = ".json";

// The number in "batch-N.json", or nothing for any other name.
std::optional<std::uint64_t> NumberOf(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const std::size_t prefix = std::char_traits<char>::length(Prefix);
    const std::size_t suffix = std::char_traits<char>::length(Suffix);
    // Requires at least one character between prefix and suffix: "batch-12.json" has 13, two more
    // than the 11 of both together. Names ending in ".json.tmp" or ".json.rejected" fail the
    // suffix test, so Load passes over them.
    if (name.size() <= prefix + suffix || name.rfind(Prefix, 0) != 0 ||
        name.compare(name.size() - suffix, suffix, Suffix) != 0) {
        return std::nullopt;
    }
    const std::string digits = name.substr(prefix, name.size() - prefix - suffix);
    // Eighteen digits always fit in 64 bits, so stoull cannot overflow and Load can add one.
    if (digits.size() > 18 || !std::all_of(digits.begin(), digits.end(),
                                           [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stoull(digits);
}

}  // namespace

// A limit of at least 1 keeps Save from taking front() of an empty list when it makes room.
AnalyticsOutbox::AnalyticsOutbox(std::filesystem::path folder, std::size_t maxBatches)
    : folder_(std::move(folder)), maxBatches_(std::max<std::size_t>(1, maxBatches)) {}

std::filesystem::path AnalyticsOutbox::FileFor(std::uint64_t number) const {
    return folder_ / (Prefix + std::to_string(number) + Suffix);
}

void AnalyticsOutbox::Load(std::vector<std::string>& notes) {
    batches_.clear();
    std::error_code ec;
    std::vector<std::pair<std::uint64_t, std::filesystem::path>> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        if (auto number = NumberOf(entry.path())) found.emplace_back(*number, entry.path());
    }
    // The folder is listed in no set order. Sorting by number, not by name, puts batch-9 before
    // batch-10.
    std::sort(found.begin(), found.end());
    for (const auto& [number, file] : found) {
        // Raised before the file is read, so that the number of a damaged file is not given out
        // again in this run.
        next_ = std::max(next_, number + 1);
        try {
            batches_.push_back({file, AnalyticsBatch::Parse(DataFile::ReadBytes(file, AnalyticsBatch::MaxBytes))});
        } catch (const DataError& e) {
            notes.push_back("Analytics: cannot read the unsent batch " + file.string() + ": " + e.what());
            // Once renamed, the file no longer matches NumberOf, and later runs do not stumble
            // over it again.
            SetAside(file);
        } catch (const JsonText::Error& e) {
            notes.push_back("Analytics: the unsent batch " + file.string() + " is damaged at \"" +
                            e.Where() + "\": " + e.what() + "; set aside");
            SetAside(file);
        }
    }
    while (batches_.size() > maxBatches_) {
        notes.push_back("Analytics: too many unsent batches; dropped " + batches_.front().file.string());
        RemoveOldest();
    }
}

bool AnalyticsOutbox::Save(AnalyticsBatch batch, std::vector<std::string>& notes) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // The number is used up even if the write fails.
    const std::filesystem::path file = FileFor(next_++);
    // A run that ends in the middle of the write leaves only a .tmp file, which Load ignores.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << batch.ToText();
        out.flush();
        if (!out) {
            notes.push_back("Analytics: cannot write " + temporary.string() +
                            "; the batch is kept in memory only");
        }
    }
    std::filesystem::rename(temporary, file, ec);
    // Tested with >= because the new batch is still to be added; Load, which adds nothing more,
    // uses >.
    if (batches_.size() >= maxBatches_) {
        notes.push_back("Analytics: too many unsent batches; dropped the oldest, " +
                        std::to_string(batches_.front().batch.events.size()) + " events");
        RemoveOldest();
    }
    // Kept in memory even if the file could not be put in place, so this run can still send it.
    batches_.push_back({file, std::move(batch)});
    return !ec;
}

void AnalyticsOutbox::RemoveOldest() {
    if (batches_.empty()) return;
    std::error_code ec;
    // A failed removal is ignored. The file then comes back with the next Load under the same
    // batch id, by which the collector can tell a repeat.
    std::filesystem::remove(batches_.front().file, ec);
    batches_.erase(batches_.begin());
}

void AnalyticsOutbox::SetAside(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    aside += ".rejected";
    std::error_code ec;
    // If the rename fails, the file keeps its name and the next Load finds it again.
    std::filesystem::rename(file, aside, ec);
}

void AnalyticsOutbox::SetAsideOldest(const std::string& why, std::vector<std::string>& notes) {
    if (batches_.empty()) return;
    const std::filesystem::path file = batches_.front().file;
    notes.push_back("Analytics: the collector refused " + file.string() + " (" + why +
                    "); set aside as " + file.string() + ".rejected");
    SetAside(file);
    batches_.erase(batches_.begin());
}

std::size_t AnalyticsOutbox::Events() const {
    std::size_t count = 0;
    for (const Stored& stored : batches_) count += stored.batch.events.size();
    return count;
}

}  // namespace platform
