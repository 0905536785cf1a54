#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/analytics/AnalyticsEvent.h"

namespace platform {

class AnalyticsJournal;
class AnalyticsUploader;

// Where every analytics report of the game goes: the journal in the data
// folder and, when the services settings name a collector, the uploader.
// Without a data folder (tests, tools) reports are only remembered. The
// journal and the uploader open with the first report, once the data folder
// is surely this run's own. Main thread only.
class AnalyticsService {
public:
    using Json = AnalyticsEvent::Json;
    static constexpr std::size_t RecentCount = 50;

    // The data folder of this run; the reports go under its "analytics".
    static void UseDataFolder(const std::filesystem::path& folder);
    static void Report(const std::string& service, const std::string& event, Json parameters);

    // The events waiting for a batch go out without waiting for more.
    static void SendNow();
    // Off: nothing is written, remembered or sent until it is on again.
    static void SetEnabled(bool enabled);
    static bool Enabled() { return enabled_; }

    // The last reports, oldest first.
    static const std::deque<AnalyticsEvent>& Recent();
    static std::size_t Unsent();
    // Whether a collector is set and sending is on.
    static bool Sending();
    // Hands what the worker had to say to the log.
    static void LogNotes();

    // Stops the uploader (unsent events go into the outbox) and closes the
    // journal; later reports are only remembered.
    static void Shutdown();
    // Back to the state of a new run, with no data folder.
    static void Reset();

    static std::filesystem::path JournalFile(const std::filesystem::path& folder);
    static std::filesystem::path OutboxFolder(const std::filesystem::path& folder);

private:
    static void Open();

    static inline bool enabled_ = true;
};

}  // namespace platform
