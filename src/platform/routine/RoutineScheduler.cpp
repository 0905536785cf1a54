/*
 * Keeps the list of started coroutines and moves each forward when its wait is over. An awaitable
 * stores a RoutineWait in the coroutine's promise; Tick checks it through Ready, and Resume runs
 * the body to its next co_await, which stores a new one. The scheduler owns the coroutine frame
 * from Start until Finish destroys it, while handles hold weak references to the state. Finished
 * entries stay listed until Tick or StopAll sweeps them out.
 */
#include "platform/routine/RoutineScheduler.h"

#include <algorithm>

#include "platform/log/DebugLog.h"
#include "platform/time/GameTime.h"

namespace platform {
namespace {

// Waits compare with a margin: summing float frame times drifts.
constexpr double Epsilon = 1e-6;

std::vector<std::shared_ptr<RoutineState>>& Running() {
    static std::vector<std::shared_ptr<RoutineState>> running;
    return running;
}

RoutineWait MakeWait(RoutineWait::Kind kind, double seconds = 0) {
    RoutineWait wait;
    wait.kind = kind;
    wait.remaining = seconds;
    return wait;
}

// The frame stamp lets Ready tell a wait that began in the current frame from an older one.
void SetWait(Routine::Handle h, RoutineWait wait) {
    wait.sinceFrame = GameTime::FrameCount();
    h.promise().wait = std::move(wait);
}

}  // namespace

// Swallowing the exception lets the coroutine go on to its final suspend point, so Resume sees
// done() and cleans up as after a normal end.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        DebugLog::Exception(std::string("A timed sequence failed: ") + e.what());
    } catch (...) {
        DebugLog::Exception("A timed sequence failed");
    }
}

// False for an empty handle and as soon as a stop is requested, even while the body still runs on
// to its next wait.
bool RoutineHandle::IsRunning() const {
    auto state = state_.lock();
    return state && !state->finished && !state->stopRequested;
}

void RoutineHandle::Stop() {
    if (auto state = state_.lock()) RoutineScheduler::Stop(state);
}

void NextFrame::await_suspend(Routine::Handle h) const { SetWait(h, MakeWait(RoutineWait::Kind::Frame)); }

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    SetWait(h, MakeWait(RoutineWait::Kind::GameSeconds, seconds));
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    SetWait(h, MakeWait(RoutineWait::Kind::RealSeconds, seconds));
}

void WaitWhile::await_suspend(Routine::Handle h) const {
    RoutineWait wait = MakeWait(RoutineWait::Kind::While);
    wait.condition = condition;
    SetWait(h, std::move(wait));
}

void WaitFor::await_suspend(Routine::Handle h) const {
    RoutineWait wait = MakeWait(RoutineWait::Kind::Other);
    // A weak reference, so waiting does not keep the other state alive; Ready takes an expired one
    // as finished.
    wait.other = handle.state_;
    SetWait(h, std::move(wait));
}

RoutineHandle RoutineScheduler::Start(const Component* owner, Routine routine) {
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    state->owner = owner;
    // Listed before it runs, so code called from the body can already reach it through
    // StopOwnedBy.
    Running().push_back(state);
    Resume(state);  // runs at once up to its first wait
    return RoutineHandle(state);
}

bool RoutineScheduler::Ready(RoutineWait& wait) {
    if (wait.sinceFrame == GameTime::FrameCount()) {
        // A wait that began in this frame counts from the next one.
        return wait.kind == RoutineWait::Kind::While && !wait.condition();
    }
    switch (wait.kind) {
        case RoutineWait::Kind::Frame:
            return true;
        case RoutineWait::Kind::GameSeconds:
            // With a wait of 0.05 and frames of 0.02 the rest goes 0.03, 0.01, -0.01, so it ends
            // on the third counted frame.
            wait.remaining -= GameTime::DeltaTime();
            return wait.remaining <= Epsilon;
        case RoutineWait::Kind::RealSeconds:
            wait.remaining -= GameTime::UnscaledDeltaTime();
            return wait.remaining <= Epsilon;
        case RoutineWait::Kind::While:
            return !wait.condition();
        case RoutineWait::Kind::Other: {
            auto other = wait.other.lock();
            return !other || other->finished || other->stopRequested;
        }
    }
    return true;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    state->running = true;
    state->handle.resume();
    state->running = false;
    // The body has suspended by now, so its frame can be destroyed here, which Stop must not do
    // while it runs.
    if (state->handle.done() || state->stopRequested) Finish(*state);
}

void RoutineScheduler::Finish(RoutineState& state) {
    if (state.finished) return;
    // Set before destroy(), because destructors of the body's locals may call Stop again.
    state.finished = true;
    if (state.handle) {
        state.handle.destroy();
        state.handle = nullptr;
    }
}

void RoutineScheduler::Tick() {
    auto& running = Running();
    // Sequences started during the tick wait for the next frame.
    const std::size_t count = running.size();
    // Goes by index and copies the pointer, since a resumed body may start sequences and grow the
    // list, or call StopAll and shrink it.
    for (std::size_t i = 0; i < count && i < running.size(); ++i) {
        std::shared_ptr<RoutineState> state = running[i];
        if (state->finished || state->stopRequested) continue;
        if (Ready(state->handle.promise().wait)) Resume(state);
    }
    std::erase_if(running, [](const auto& s) { return s->finished; });
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (state->finished) return;
    if (state->running) {
        state->stopRequested = true;  // ends when it next suspends
    } else {
        Finish(*state);
    }
}

// The owner is only compared, not dereferenced, so this works from a component's destructor.
void RoutineScheduler::StopOwnedBy(const Component* owner) {
    auto& running = Running();
    for (std::size_t i = 0; i < running.size(); ++i) {
        if (running[i]->owner == owner) Stop(running[i]);
    }
}

std::size_t RoutineScheduler::RunningCount() {
    return static_cast<std::size_t>(std::count_if(
        Running().begin(), Running().end(),
        [](const auto& s) { return !s->finished && !s->stopRequested; }));
}

void RoutineScheduler::StopAll() {
    auto& running = Running();
    for (std::size_t i = 0; i < running.size(); ++i) Stop(running[i]);
    std::erase_if(running, [](const auto& s) { return s->finished; });
}

}  // namespace platform
