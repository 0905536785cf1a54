/*
 * Steps the game once. Both clocks move first, so updates and routines read the new time, while
 * destroys and a scene switch wait until drawing and the store commit are done. A null renderer
 * skips only the drawing; layout and logic still run.
 */
#include "platform/app/FrameLoop.h"

#include "platform/input/Input.h"
#include "platform/prefs/Prefs.h"
#include "platform/render/FramePresenter.h"
#include "platform/render/Renderer.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/SceneLoop.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/DeviceClock.h"
#include "platform/time/GameTime.h"
#include "platform/widgets/UiSystem.h"

namespace platform {

void FrameLoop::RunFrame(double seconds, Renderer* renderer) {
    GameTime::Advance(seconds);
    DeviceClock::Tick(seconds);
    SceneManager::BeginFrame();
    SceneLoop::UpdateAll();
    RoutineScheduler::Tick();
    UiSystem::Layout();
    if (renderer != nullptr) {
        renderer->BeginFrame(UiSystem::ScreenWidth(), UiSystem::ScreenHeight(),
                             {ClearGrey, ClearGrey, ClearGrey, 1});
        UiSystem::Draw(*renderer);
        renderer->EndFrame();
    }
    Prefs::Commit();
    SceneLoop::RunDeferredDestroys();
    Input::EndFrame();
    SceneManager::EndFrame();
}

bool FrameLoop::RunFrame(double seconds, FramePresenter& presenter) {
    RunFrame(seconds, &presenter.Recorder());
    // Finish comes after the whole frame, so the recording it judges is complete.
    return presenter.Finish();
}

}  // namespace platform
