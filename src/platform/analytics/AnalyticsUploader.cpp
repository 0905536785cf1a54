/*
 * Moves events along a fixed path: Add puts them in pending_, the worker's Run loop takes them out
 * and SaveBatch stores them in outbox_, then SendOldest posts the oldest batch and Settle acts on
 * the answer. The mutex guards the state shared with callers, while outbox_ is touched by the
 * worker alone and needs no lock. Disk and network work runs with the mutex released, so a caller
 * of Add does not wait for it. Stopping goes through stop_, finished_ and cancel_, in that order.
 */
#include "platform/analytics/AnalyticsUploader.h"

#include <algorithm>
#include <cstdio>
#include <random>

namespace platform {
namespace {

// The clock counts whole ticks, so fractional seconds are converted first: with nanosecond ticks
// 1.5 becomes 1,500,000,000, and anything below one tick is cut off.
std::chrono::steady_clock::duration Seconds(double seconds) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(seconds));
}

}  // namespace

// outbox_ is built from options_, not from the moved-from parameter, which works because options_
// is declared before it.
AnalyticsUploader::AnalyticsUploader(Options options)
    : options_(std::move(options)), outbox_(options_.folder, options_.maxBatches) {
    // A batch size of 0 would make PendingDue true for a single event while Run took none, so the
    // loop would spin without getting anywhere.
    options_.batchEvents = std::clamp<std::size_t>(options_.batchEvents, 1, AnalyticsBatch::MaxEvents);
    // Started last, once the members are built and the options are settled, because Run uses them
    // at once.
    worker_ = std::thread([this] { Run(); });
}

AnalyticsUploader::~AnalyticsUploader() {
    {
        std::unique_lock lock(mutex_);
        stop_ = true;
        wake_.notify_all();
        // The wait releases the mutex so the worker can finish, and the predicate also covers a
        // worker that was done before the wait began.
        finishedSignal_.wait_for(lock, std::chrono::duration<double>(options_.drainSeconds),
                                 [this] { return finished_; });
    }
    // Past the drain time this makes a running transfer abort, so the join does not wait for the
    // full request timeout.
    cancel_ = true;
    worker_.join();
}

void AnalyticsUploader::Add(AnalyticsEvent event) {
    {
        std::lock_guard lock(mutex_);
        // The linger is counted from the first event of a group; later ones do not extend it.
        if (pending_.empty()) pendingSince_ = Clock::now();
        pending_.push_back(std::move(event));
    }
    wake_.notify_all();
}

void AnalyticsUploader::Flush() {
    {
        std::lock_guard lock(mutex_);
        // Backdating the start makes PendingDue true at once: with a linger of 2 s the group
        // counts as begun 2 s ago. With nothing pending it has no effect, as the next Add sets the
        // time anew.
        pendingSince_ = Clock::now() - Seconds(options_.lingerSeconds);
    }
    wake_.notify_all();
}

void AnalyticsUploader::SetPaused(bool paused) {
    {
        std::lock_guard lock(mutex_);
        // A transfer already under way is not interrupted; the flag is read before the next send.
        paused_ = paused;
    }
    wake_.notify_all();
}

std::size_t AnalyticsUploader::Unsent() const {
    std::lock_guard lock(mutex_);
    return pending_.size() + storedEvents_;
}

std::vector<std::string> AnalyticsUploader::TakeNotes() {
    std::lock_guard lock(mutex_);
    return std::exchange(notes_, {});
}

// Takes the mutex itself, so it must not be called with the lock held.
void AnalyticsUploader::Note(std::vector<std::string> notes) {
    if (notes.empty()) return;
    std::lock_guard lock(mutex_);
    notes_.insert(notes_.end(), notes.begin(), notes.end());
}

bool AnalyticsUploader::PendingDue(Clock::time_point now) const {
    return !pending_.empty() && (pending_.size() >= options_.batchEvents ||
                                 now >= pendingSince_ + Seconds(options_.lingerSeconds));
}

// Reads outbox_ as well as guarded state, so it is for the worker, with the mutex held.
bool AnalyticsUploader::SendDue(Clock::time_point now) const {
    return !paused_ && outbox_.Oldest() != nullptr && now >= retryAt_;
}

AnalyticsUploader::Clock::time_point AnalyticsUploader::NextWake() const {
    Clock::time_point wake = Clock::time_point::max();
    if (!pending_.empty()) wake = pendingSince_ + Seconds(options_.lingerSeconds);
    // The same paused test as in SendDue: without it a paused worker would get a retry time
    // already past and loop without sleeping.
    if (!paused_ && outbox_.Oldest() != nullptr) wake = std::min(wake, retryAt_);
    return wake;
}

void AnalyticsUploader::Run() {
    std::vector<std::string> notes;
    outbox_.Load(notes);
    storedEvents_ = outbox_.Events();
    Note(std::move(notes));
    std::unique_lock lock(mutex_);
    while (true) {
        const auto ready = [this] {
            const auto now = Clock::now();
            return stop_ || PendingDue(now) || SendDue(now);
        };
        // The largest time point overflows some waits: nothing due means wait for a call.
        if (const auto wake = NextWake(); wake == Clock::time_point::max()) {
            wake_.wait(lock, ready);
        } else {
            wake_.wait_until(lock, wake, ready);
        }
        const auto now = Clock::now();
        if (stop_ || PendingDue(now)) {
            // With 120 pending and a batch size of 50 this takes 50, then 50 again as 70 is still
            // a full batch, and the last 20 start a new linger. At stop everything is taken in one
            // go.
            const std::size_t count = stop_ ? pending_.size() : std::min(pending_.size(), options_.batchEvents);
            std::vector<AnalyticsEvent> events(std::make_move_iterator(pending_.begin()),
                                               std::make_move_iterator(pending_.begin() + static_cast<std::ptrdiff_t>(count)));
            pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(count));
            pendingSince_ = now;
            // Copied under the lock: if stop_ turns true during the save, this round took only an
            // ordinary batch, and one more round must collect the rest before draining.
            const bool stopping = stop_;
            lock.unlock();
            SaveBatch(std::move(events));
            if (stopping) {
                Drain();
                lock.lock();
                // Set under the mutex and before the signal, so the destructor cannot miss it
                // between its check and its sleep.
                finished_ = true;
                finishedSignal_.notify_all();
                return;
            }
            lock.lock();
            continue;
        }
        if (SendDue(now)) {
            lock.unlock();
            SendOldest();
            lock.lock();
        }
    }
}

// One more try for each waiting batch, oldest first, until one fails.
void AnalyticsUploader::Drain() {
    while (!cancel_ && outbox_.Oldest() != nullptr) {
        {
            std::lock_guard lock(mutex_);
            if (paused_) return;
        }
        // SendOldest returns nothing, so the counter tells whether the batch was accepted. A
        // refused batch leaves it unchanged too and ends the drain. The retry time is not
        // consulted here.
        const std::size_t before = sentBatches_;
        SendOldest();
        if (sentBatches_ == before) return;
    }
}

void AnalyticsUploader::SaveBatch(std::vector<AnalyticsEvent> events) {
    std::vector<std::string> notes;
    // At stop every pending event is kept, in batches of the allowed size.
    for (std::size_t from = 0; from < events.size(); from += AnalyticsBatch::MaxEvents) {
        AnalyticsBatch batch;
        batch.batch = NewBatchId();
        batch.installation = options_.installation;
        const std::size_t to = std::min(events.size(), from + AnalyticsBatch::MaxEvents);
        batch.events.assign(std::make_move_iterator(events.begin() + static_cast<std::ptrdiff_t>(from)),
                            std::make_move_iterator(events.begin() + static_cast<std::ptrdiff_t>(to)));
        outbox_.Save(std::move(batch), notes);
    }
    {
        std::lock_guard lock(mutex_);
        storedEvents_ = outbox_.Events();
    }
    Note(std::move(notes));
}

// Needs a batch in the outbox, which both callers check, and the mutex released, because Settle
// locks it.
void AnalyticsUploader::SendOldest() {
    HttpPoster::Request request;
    request.url = options_.url;
    request.bearer = options_.bearer;
    request.body = outbox_.Oldest()->batch.ToText();
    request.connectTimeoutSeconds = options_.connectTimeoutSeconds;
    request.timeoutSeconds = options_.timeoutSeconds;
    Settle(HttpPoster::Post(request, cancel_));
}

void AnalyticsUploader::Settle(const HttpPoster::Answer& answer) {
    std::vector<std::string> notes;
    if (answer.Ok()) {
        outbox_.RemoveOldest();
        ++sentBatches_;
    } else if (answer.Retryable()) {
        // A send cut short by the stop is not a failure of the collector.
        if (cancel_) return;
        ++failedAttempts_;
        std::lock_guard lock(mutex_);
        // With the default options the waits run 1, 2, 4 and so on up to 256, then stay at 300
        // seconds.
        backoffSeconds_ = backoffSeconds_ == 0 ? options_.firstRetrySeconds
                                               : std::min(backoffSeconds_ * 2, options_.maxRetrySeconds);
        retryAt_ = Clock::now() + Seconds(backoffSeconds_);
        const std::string why = answer.error.empty() ? "status " + std::to_string(answer.status) : answer.error;
        // Added directly, since Note would lock the mutex already held here.
        notes_.push_back("Analytics: sending failed (" + why + "); next try in " +
                         std::to_string(static_cast<int>(backoffSeconds_)) + " s");
        return;
    } else {
        // Reached by answers such as 400 or 404: the batch is set aside so that it cannot block
        // the ones behind it.
        ++failedAttempts_;
        outbox_.SetAsideOldest("status " + std::to_string(answer.status), notes);
    }
    {
        std::lock_guard lock(mutex_);
        // Both an accepted and a refused batch mean the collector answered, so the next batch may
        // go at once and the waits start over.
        backoffSeconds_ = 0;
        retryAt_ = Clock::now();
        storedEvents_ = outbox_.Events();
    }
    Note(std::move(notes));
}

std::string AnalyticsUploader::NewBatchId() {
    static thread_local std::mt19937_64 draw{std::random_device{}()};
    // Sixteen hex digits and the terminating zero; a small draw is padded, so 255 becomes fourteen
    // zeros and "ff".
    char id[17];
    std::snprintf(id, sizeof id, "%016llx", static_cast<unsigned long long>(draw()));
    return id;
}

}  // namespace platform
