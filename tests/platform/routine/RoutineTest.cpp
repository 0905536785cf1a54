/*
 * Exercises coroutines that a component starts and a scheduler resumes as frames are stepped. Four
 * small coroutines write to a log around their waits, so the log shows how far each one got. The
 * fixture prepares a scene with one object and one owner component; a test then starts a
 * coroutine, steps frames by hand, and compares the log, the handle and the scheduler's running
 * count. The tests cover when waits resume and what ends a coroutine early: its handle, an
 * inactive or destroyed owner, or an exception.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "support/EngineTest.h"
#include "support/FrameStepper.h"
#include "support/UpdateHook.h"

namespace {

using platform::GameObject;
using platform::NextFrame;
using platform::Routine;
using platform::RoutineHandle;
using platform::RoutineScheduler;
using platform::WaitFor;
using platform::WaitForSeconds;
using platform::WaitForSecondsRealtime;
using platform::WaitWhile;
using testing::ElementsAre;
using testing::IsEmpty;
using testsupport::FrameStepper;
using testsupport::UpdateHook;

using Log = std::vector<std::string>;

class Owner : public platform::Component {};

// The two lines bracket the wait: a log of one entry means the routine is still waiting, two mean
// it has resumed. The wait is taken by value so that it lives in the coroutine frame, while the
// log is a plain pointer and must outlive the routine.
template <class Wait>
Routine AroundWait(Log* log, Wait wait) {
    log->push_back("before");
    co_await wait;
    log->push_back("after");
}

// Does not end by itself. The first tick is logged at the start, before any frame, so after n
// stepped frames the log holds n + 1 ticks.
Routine EveryFrame(Log* log) {
    for (int i = 1;; ++i) {
        log->push_back("tick " + std::to_string(i));
        co_await NextFrame{};
    }
}

// Takes a pointer to the handle because the handle is assigned only once StartRoutine has
// returned. The first wait lets that happen before Stop is called through it.
Routine StopsItself(Log* log, RoutineHandle* self) {
    co_await NextFrame{};
    self->Stop();
    log->push_back("runs on to its next wait");
    co_await NextFrame{};
    log->push_back("never");
}

// Waits first, so that the exception is thrown when a frame resumes the routine and not inside the
// StartRoutine call.
Routine Throws(Log* log) {
    co_await NextFrame{};
    log->push_back("throwing");
    throw std::runtime_error("boom");
}

class RoutineTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The scene has to be loaded first, since MakeOwner creates its object in the active
        // scene.
        LoadEmptyScene();
        MakeOwner();
    }

    // A fresh owner in the active scene.
    void MakeOwner() {
        // Only the two pointers are replaced; an earlier object that still lives stays in its
        // scene.
        object = platform::SceneManager::ActiveScene()->CreateRoot("Object");
        owner = object->AddComponent<Owner>();
    }

    // Frames stepped until the log has `entries` lines; -1 past the limit.
    int FramesUntil(std::size_t entries, double seconds = FrameStepper::DefaultSeconds) {
        // A frame is stepped before the log is looked at, so the smallest answer is 1. The limit
        // of 200 leaves room for the longest expected wait, 120 frames.
        for (int frames = 1; frames <= 200; ++frames) {
            FrameStepper::Step(1, seconds);
            if (log.size() >= entries) return frames;
        }
        return -1;
    }

    GameObject* object = nullptr;
    Owner* owner = nullptr;
    // Running routines write here through a pointer, so tests clear it between phases and do not
    // replace it.
    Log log;
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
    RoutineHandle handle = owner->StartRoutine(AroundWait(&log, NextFrame{}));
    EXPECT_THAT(log, ElementsAre("before"));
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_EQ(RoutineScheduler::RunningCount(), 1u);
}

TEST_F(RoutineTest, TimedWaitsResumeInTheFrameThatUsesUpTheirTime) {
    struct Case {
        const char* name;
        std::function<Routine(Log*)> routine;
        double frameSeconds;
        int expectedFrame;
    };
    // The expected frame is the wait divided by the frame length: 1.0 / 0.25 = 4, and 2.0 at 60
    // fps is 120. A wait shorter than a frame, or of zero, still takes one. Since 0.1 and 1/60
    // have no exact binary form, those rows also guard the count against rounding: a sum falling
    // just short would resume one frame late.
    const Case cases[] = {
        {"game seconds, quarter frames",
         [](Log* l) { return AroundWait(l, WaitForSeconds{1.0}); }, 0.25, 4},
        {"game seconds, 60 fps", [](Log* l) { return AroundWait(l, WaitForSeconds{1.0}); },
         1.0 / 60, 60},
        {"game seconds, longer frame than the wait",
         [](Log* l) { return AroundWait(l, WaitForSeconds{0.1}); }, 0.5, 1},
        {"real seconds, tenth frames",
         [](Log* l) { return AroundWait(l, WaitForSecondsRealtime{0.5}); }, 0.1, 5},
        {"real seconds, 60 fps",
         [](Log* l) { return AroundWait(l, WaitForSecondsRealtime{2.0}); }, 1.0 / 60, 120},
        {"zero seconds wait a frame",
         [](Log* l) { return AroundWait(l, WaitForSeconds{0}); }, 1.0 / 60, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        owner->StartRoutine(c.routine(&log));
        EXPECT_EQ(FramesUntil(2, c.frameSeconds), c.expectedFrame);
    }
}

TEST_F(RoutineTest, NextFrameResumesOnceAFrameEvenWhenStartedInsideUpdate) {
    owner->StartRoutine(EveryFrame(&log));
    FrameStepper::Step(2);
    // One tick from the start and one for each of the two frames.
    EXPECT_THAT(log, ElementsAre("tick 1", "tick 2", "tick 3"));

    Log fromUpdate;
    object->AddComponent<UpdateHook>([&fromUpdate](UpdateHook& self) {
        // The hook runs in every frame, so the count limits it to starting a single routine. That
        // routine logs its first tick during Update and must not be resumed later in the same
        // frame, which would show as a second tick after the first step.
        if (self.updates() == 1) self.StartRoutine(EveryFrame(&fromUpdate));
    });
    FrameStepper::Step();
    EXPECT_THAT(fromUpdate, ElementsAre("tick 1"));
    FrameStepper::Step();
    EXPECT_THAT(fromUpdate, ElementsAre("tick 1", "tick 2"));
}

TEST_F(RoutineTest, WaitWhileHoldsUntilTheConditionTurnsFalse) {
    bool busy = false;
    owner->StartRoutine(AroundWait(&log, WaitWhile{[&busy] { return busy; }}));
    EXPECT_THAT(log, ElementsAre("before", "after"));  // false from the start: no wait

    log.clear();
    busy = true;
    owner->StartRoutine(AroundWait(&log, WaitWhile{[&busy] { return busy; }}));
    // Several frames pass with the condition true, so a wait that merely lasted one frame would be
    // caught.
    FrameStepper::Step(5);
    EXPECT_THAT(log, ElementsAre("before"));
    busy = false;
    FrameStepper::Step();
    EXPECT_THAT(log, ElementsAre("before", "after"));
}

TEST_F(RoutineTest, WaitForResumesWhenTheOtherSequenceEndsOrIsStopped) {
    Log inner;
    RoutineHandle first = owner->StartRoutine(AroundWait(&inner, WaitForSeconds{0.5}));
    owner->StartRoutine(AroundWait(&log, WaitFor{first}));
    // The inner wait of 0.5 seconds is used up in the second quarter-second frame, and the outer
    // routine must go on in that same frame, not one later.
    EXPECT_EQ(FramesUntil(2, 0.25), 2);
    EXPECT_THAT(inner, ElementsAre("before", "after"));

    log.clear();
    RoutineHandle endless = owner->StartRoutine(EveryFrame(&inner));
    owner->StartRoutine(AroundWait(&log, WaitFor{endless}));
    FrameStepper::Step(3);
    EXPECT_THAT(log, ElementsAre("before"));
    // This routine has no end of its own, so Stop is the only thing here that can release the one
    // waiting for it.
    endless.Stop();
    FrameStepper::Step();
    EXPECT_THAT(log, ElementsAre("before", "after"));
}

TEST_F(RoutineTest, StoppedThroughItsHandleItNeverResumes) {
    RoutineHandle handle = owner->StartRoutine(AroundWait(&log, NextFrame{}));
    handle.Stop();
    EXPECT_FALSE(handle.IsRunning());
    // Frames are stepped after the stop because a routine left in the scheduler would show itself
    // only on its next resumption, as an "after" in the log.
    FrameStepper::Step(3);
    EXPECT_THAT(log, ElementsAre("before"));
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);

    handle.Stop();  // a second stop, or one of an empty handle, is harmless
    RoutineHandle empty;
    empty.Stop();
    EXPECT_FALSE(empty);
}

TEST_F(RoutineTest, FinishedSequenceReadsAsNotRunning) {
    RoutineHandle handle = owner->StartRoutine(AroundWait(&log, NextFrame{}));
    FrameStepper::Step();
    EXPECT_FALSE(handle.IsRunning());
    // Stopping a routine that has already finished must change nothing; the running count stays at
    // zero.
    handle.Stop();
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
}

TEST_F(RoutineTest, StoppingItselfEndsAtItsNextWait) {
    // Declared before the start so that its address can be passed to the routine that will stop
    // itself through it.
    RoutineHandle handle;
    handle = owner->StartRoutine(StopsItself(&log, &handle));
    // The first frame resumes the routine, which stops itself, logs and reaches its second wait.
    // The other two would bring out "never" if that wait still resumed.
    FrameStepper::Step(3);
    EXPECT_THAT(log, ElementsAre("runs on to its next wait"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, DeactivatingTheOwnerOrAnAncestorStopsItForGood) {
    GameObject* child = object->CreateChild("Child");
    auto* childOwner = child->AddComponent<Owner>();
    Log childLog;
    RoutineHandle own = owner->StartRoutine(EveryFrame(&log));
    RoutineHandle below = childOwner->StartRoutine(EveryFrame(&childLog));

    // One call on the parent has to end both routines, the child's through its ancestor.
    object->SetActive(false);
    EXPECT_FALSE(own.IsRunning());
    EXPECT_FALSE(below.IsRunning());
    // Reactivation does not revive them: both logs stay at the tick written at the start, although
    // two more frames run.
    object->SetActive(true);
    FrameStepper::Step(2);
    EXPECT_THAT(log, ElementsAre("tick 1"));
    EXPECT_THAT(childLog, ElementsAre("tick 1"));
}

TEST_F(RoutineTest, DisablingOnlyTheComponentLeavesItRunning) {
    owner->StartRoutine(EveryFrame(&log));
    // Unlike deactivating the object, disabling the component does not stop its routines, so the
    // second tick arrives.
    owner->SetEnabled(false);
    FrameStepper::Step();
    EXPECT_THAT(log, ElementsAre("tick 1", "tick 2"));
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItAtTheEndOfTheFrame) {
    struct Case {
        const char* name;
        std::function<void()> destroy;
    };
    const Case cases[] = {
        {"component", [this] { platform::Destroy(owner); }},
        {"object", [this] { platform::Destroy(object); }},
        {"scene", [] { platform::SceneManager::LoadScene("Test"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        RoutineHandle handle = owner->StartRoutine(EveryFrame(&log));
        // Asked for from inside a frame, as game code does.
        platform::Weak<GameObject> killer =
            platform::SceneManager::ActiveScene()->CreateRoot("Killer");
        // The hook fires the destruction in its first update only; the second frame just shows
        // what is left.
        killer->AddComponent<UpdateHook>([&c](UpdateHook& self) {
            if (self.updates() == 1) c.destroy();
        });
        FrameStepper::Step(2);
        EXPECT_FALSE(handle.IsRunning());
        // The second tick comes from the frame in which destruction was requested, because the
        // owner lives until that frame ends. The next frame adds nothing.
        EXPECT_THAT(log, ElementsAre("tick 1", "tick 2"));
        EXPECT_EQ(RoutineScheduler::RunningCount(), 0u);
        platform::Destroy(killer.Get());  // null where the scene took it
        // The owner has been destroyed in each case, so the next one needs a new one. In the
        // component case the old object remains in the scene beside the new one.
        MakeOwner();
    }
}

TEST_F(RoutineTest, StartOnAnInactiveObjectIsRefusedWithAWarning) {
    object->SetActive(false);
    RoutineHandle handle = owner->StartRoutine(AroundWait(&log, NextFrame{}));
    EXPECT_FALSE(handle.IsRunning());
    // Not even the part before the first wait may run when the start is refused.
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(CountLogged("A sequence could not start because \"Object\" is inactive"), 1);
}

TEST_F(RoutineTest, ExceptionIsLoggedAndEndsOnlyThatSequence) {
    Log other;
    RoutineHandle failing = owner->StartRoutine(Throws(&log));
    owner->StartRoutine(EveryFrame(&other));
    // The frames go on past the exception, so the other routine still reaches its third tick: one
    // at the start and two from the frames.
    FrameStepper::Step(2);
    EXPECT_THAT(log, ElementsAre("throwing"));
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_EQ(CountLogged("A timed sequence failed: boom"), 1);
    EXPECT_THAT(other, ElementsAre("tick 1", "tick 2", "tick 3"));
}

}  // namespace
