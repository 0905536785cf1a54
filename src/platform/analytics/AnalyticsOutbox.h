#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsBatch.h"

namespace platform {

// The unsent batches, one file each in a folder of the data folder, so that
// a batch written once survives restarts until the collector accepts it.
// Files are named by a growing number and sent oldest first. A file that
// cannot be read as a batch, or that the collector refuses for good, is
// set aside (renamed *.rejected) and said so, never deleted unseen. Used by
// one thread only.
class AnalyticsOutbox {
public:
    static constexpr std::size_t DefaultMaxBatches = 500;

    struct Stored {
        std::filesystem::path file;
        AnalyticsBatch batch;
    };

    AnalyticsOutbox(std::filesystem::path folder, std::size_t maxBatches = DefaultMaxBatches);

    // Reads what a previous run left; problems go to `notes`.
    void Load(std::vector<std::string>& notes);
    // Writes the batch (to a temporary file, then renamed into place). When
    // the folder is full the oldest batch is dropped, with a note.
    bool Save(AnalyticsBatch batch, std::vector<std::string>& notes);
    const Stored* Oldest() const { return batches_.empty() ? nullptr : &batches_.front(); }
    void RemoveOldest();
    void SetAsideOldest(const std::string& why, std::vector<std::string>& notes);

    std::size_t Batches() const { return batches_.size(); }
    std::size_t Events() const;
    // The number the next batch file gets; also the batch ids' counter.
    std::uint64_t NextNumber() const { return next_; }

private:
    std::filesystem::path FileFor(std::uint64_t number) const;
    void SetAside(const std::filesystem::path& file);

    std::filesystem::path folder_;
    std::size_t maxBatches_;
    std::uint64_t next_ = 1;
    std::vector<Stored> batches_;
};

}  // namespace platform
