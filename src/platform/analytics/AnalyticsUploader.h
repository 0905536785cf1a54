#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/AnalyticsOutbox.h"
#include "platform/analytics/HttpPoster.h"

namespace platform {

// Sends the reports to the collector from a worker thread of its own. The
// frame only hands an event over (a short lock); the worker gathers events
// into batches, writes each batch into the outbox folder before trying to
// send it, sends the oldest first, and after a failure waits longer each
// time (doubling up to a limit) before the next try. A batch leaves the
// folder only when the collector has taken it, or is set aside with a note
// when the collector refuses it for good. What the worker has to say is
// kept as notes for the main thread to log (the log is not thread-safe).
class AnalyticsUploader {
public:
    struct Options {
        std::string url;
        std::string bearer;
        std::filesystem::path folder;
        std::string installation;
        double firstRetrySeconds = 1;
        double maxRetrySeconds = 300;
        // How long a few events wait for more before they become a batch.
        double lingerSeconds = 2;
        long connectTimeoutSeconds = 10;
        long timeoutSeconds = 30;
        std::size_t batchEvents = 50;
        std::size_t maxBatches = AnalyticsOutbox::DefaultMaxBatches;
        // At the end of a run, how long the waiting batches may still go out.
        double drainSeconds = 2;
    };

    explicit AnalyticsUploader(Options options);
    // Stops the worker: events not yet in a batch are written into one, and
    // the batches are sent once more within the drain time; what is left
    // stays in the folder.
    ~AnalyticsUploader();
    AnalyticsUploader(const AnalyticsUploader&) = delete;
    AnalyticsUploader& operator=(const AnalyticsUploader&) = delete;

    void Add(AnalyticsEvent event);
    // The pending events become a batch now instead of after the linger.
    void Flush();
    // While paused nothing is sent; batches keep waiting in the folder.
    void SetPaused(bool paused);
    // Events handed over and not yet accepted by the collector.
    std::size_t Unsent() const;
    std::size_t SentBatches() const { return sentBatches_; }
    std::size_t FailedAttempts() const { return failedAttempts_; }
    std::vector<std::string> TakeNotes();

private:
    using Clock = std::chrono::steady_clock;

    void Run();
    void Drain();
    bool PendingDue(Clock::time_point now) const;
    bool SendDue(Clock::time_point now) const;
    Clock::time_point NextWake() const;
    void SaveBatch(std::vector<AnalyticsEvent> events);
    void SendOldest();
    void Settle(const HttpPoster::Answer& answer);
    void Note(std::vector<std::string> notes);
    std::string NewBatchId();

    Options options_;
    AnalyticsOutbox outbox_;  // the worker's alone
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<AnalyticsEvent> pending_;
    Clock::time_point pendingSince_{};
    Clock::time_point retryAt_{};
    double backoffSeconds_ = 0;
    bool paused_ = false;
    bool stop_ = false;
    bool finished_ = false;
    std::condition_variable finishedSignal_;
    std::atomic<bool> cancel_{false};
    std::atomic<std::size_t> storedEvents_{0};
    std::atomic<std::size_t> sentBatches_{0};
    std::atomic<std::size_t> failedAttempts_{0};
    std::vector<std::string> notes_;
    std::thread worker_;
};

}  // namespace platform
