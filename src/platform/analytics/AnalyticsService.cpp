/*
 * Takes each report to the journal, the uploader and a short list in memory. The first Report
 * after UseDataFolder calls Open, which creates the journal if there is a folder, and the uploader
 * if a collector is set as well. All of this lives in one State, while enabled_ stands apart and
 * outlasts Shutdown and a change of folder.
 */
#include "platform/analytics/AnalyticsService.h"

#include "platform/analytics/AdvertisingId.h"
#include "platform/analytics/AnalyticsJournal.h"
#include "platform/analytics/AnalyticsUploader.h"
#include "platform/log/DebugLog.h"
#include "platform/services/ServicesConfig.h"

namespace platform {
namespace {

struct State {
    std::filesystem::path folder;
    bool opened = false;
    bool journalFailed = false;
    std::unique_ptr<AnalyticsJournal> journal;
    std::unique_ptr<AnalyticsUploader> uploader;
    std::deque<AnalyticsEvent> recent;
};

State& Current() {
    // Built on first use, so a report made during static initialization finds it ready.
    static State state;
    return state;
}

}  // namespace

std::filesystem::path AnalyticsService::JournalFile(const std::filesystem::path& folder) {
    return folder / "analytics" / "journal.jsonl";
}

std::filesystem::path AnalyticsService::OutboxFolder(const std::filesystem::path& folder) {
    return folder / "analytics" / "outbox";
}

void AnalyticsService::UseDataFolder(const std::filesystem::path& folder) {
    // Must come first: it closes what belongs to the old folder, and it sets opened to true, which
    // the last line here has to undo.
    Shutdown();
    Current().folder = folder;
    Current().opened = false;
}

void AnalyticsService::Open() {
    State& state = Current();
    // Set before the early returns, so a run without a folder or collector does not try again on
    // each report.
    state.opened = true;
    if (state.folder.empty()) return;
    state.journal = std::make_unique<AnalyticsJournal>(JournalFile(state.folder));
    const ServicesConfig& config = ServicesConfig::Current();
    if (config.collectorUrl.empty()) return;
    AnalyticsUploader::Options options;
    options.url = config.collectorUrl;
    options.bearer = config.collectorKey;
    options.folder = OutboxFolder(state.folder);
    // Reached only with a collector set, so without one no identifier is made here.
    options.installation = AdvertisingId::Get();
    state.uploader = std::make_unique<AnalyticsUploader>(options);
    state.uploader->SetPaused(!enabled_);
}

void AnalyticsService::Report(const std::string& service, const std::string& event, Json parameters) {
    if (!enabled_) return;
    State& state = Current();
    if (!state.opened) Open();
    // Anything but an object is replaced by an empty one, since AnalyticsEvent::FromJson would
    // refuse it on reading back.
    if (!parameters.is_object()) parameters = Json::object();
    AnalyticsEvent record{service, event, std::move(parameters), AnalyticsEvent::Now()};
    // Append runs for each report, but its failure is logged once, until Shutdown clears the flag.
    if (state.journal && !state.journal->Append(record) && !state.journalFailed) {
        state.journalFailed = true;
        DebugLog::Warning("Analytics: cannot write the journal " + state.journal->File().string());
    }
    if (state.uploader) state.uploader->Add(record);
    // The record is moved away here, so the journal and the uploader must have had it before.
    state.recent.push_back(std::move(record));
    if (state.recent.size() > RecentCount) state.recent.pop_front();
    LogNotes();
}

void AnalyticsService::SendNow() {
    if (Current().uploader) Current().uploader->Flush();
}

void AnalyticsService::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (Current().uploader) Current().uploader->SetPaused(!enabled);
}

const std::deque<AnalyticsEvent>& AnalyticsService::Recent() { return Current().recent; }

std::size_t AnalyticsService::Unsent() {
    // Also 0 before the first report, as the uploader does not exist yet.
    return Current().uploader ? Current().uploader->Unsent() : 0;
}

bool AnalyticsService::Sending() {
    // Looks at the settings, not at the uploader, so it can be true before anything has been
    // opened.
    return enabled_ && !ServicesConfig::Current().collectorUrl.empty();
}

void AnalyticsService::LogNotes() {
    if (!Current().uploader) return;
    for (const std::string& note : Current().uploader->TakeNotes()) DebugLog::Warning(note);
}

void AnalyticsService::Shutdown() {
    State& state = Current();
    if (state.uploader) {
        LogNotes();
        state.uploader.reset();
    }
    // Reports after the end (objects going away) are remembered only: nothing
    // may start a worker while the program exits.
    state.journal.reset();
    state.opened = true;
    state.journalFailed = false;
}

void AnalyticsService::Reset() {
    Shutdown();
    // Clears opened too, but with an empty folder the next Open creates nothing, and reports are
    // only remembered until UseDataFolder is called.
    Current() = State{};
    enabled_ = true;
}

}  // namespace platform
