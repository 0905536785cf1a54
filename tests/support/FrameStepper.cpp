/*
 * Advances the game without drawing: each frame moves the time first, then runs updates and
 * routines, and carries out deferred destroys last before the frame ends.
 */
#include "support/FrameStepper.h"

#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/SceneLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/GameTime.h"

namespace testsupport {
namespace {

void RunFrame(double seconds) {
    platform::GameTime::Advance(seconds);
    platform::SceneManager::BeginFrame();
    platform::SceneLoop::UpdateAll();
    platform::RoutineScheduler::Tick();
    platform::SceneLoop::RunDeferredDestroys();
    platform::SceneManager::EndFrame();
}

}  // namespace

void FrameStepper::Step(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) RunFrame(seconds);
}

bool FrameStepper::StepUntil(const std::function<bool()>& condition, int frameLimit,
                             double seconds) {
    // The condition is tested before each frame, so one that already holds runs none; the final
    // test covers the last frame.
    for (int i = 0; i < frameLimit && !condition(); ++i) RunFrame(seconds);
    return condition();
}

}  // namespace testsupport
