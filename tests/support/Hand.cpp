/*
 * Turns scripted gestures into platform input and runs frames so the game has reacted before a
 * call returns. Both kinds of tap aim at the centre of a rectangle, run one frame and lay the
 * interface out again, so the next lookup works on current rectangles. A failed ASSERT leaves only
 * the helper it stands in: the calling test goes on unless it checks for a fatal failure itself.
 */
#include "support/Hand.h"

#include <gtest/gtest.h>

#include "core/TimeController.h"
#include "platform/app/TapTarget.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/UiSystem.h"
#include "support/FrameStepper.h"

namespace testsupport {

void Hand::Tap(const std::string& target) {
    std::string error;
    platform::Selectable* found = platform::TapTarget::Find(target, error);
    ASSERT_NE(found, nullptr) << error;
    platform::Input::Tap(found->rectTransform().ScreenRect().Center());
    FrameStepper::Step(1);
    platform::UiSystem::Layout();
}

void Hand::TapOver(const std::string& path) {
    // The rectangle is read straight from the object's transform, so the layout has to be brought
    // up to date first.
    platform::UiSystem::Layout();
    const platform::GameObject* object = platform::TapTarget::ByPath(path);
    ASSERT_NE(object, nullptr) << path;
    platform::Input::Tap(object->Transform().ScreenRect().Center());
    FrameStepper::Step(1);
    platform::UiSystem::Layout();
}

void Hand::Back() {
    platform::Input::PressBack();
    FrameStepper::Step(1);
    platform::Input::EndFrame();
}

void Hand::WaitDays(int days) {
    int passed = 0;
    auto counting = TimeController::DayChanged.Connect(nullptr, [&passed] { ++passed; });
    // A day lasts at most a few seconds of the clock: far fewer frames than this.
    constexpr int FramesPerDayLimit = 60 * 60;
    // The frame budget grows with the request: 3 days allow 3 * 3600 = 10800 frames before the
    // assertion fails.
    ASSERT_TRUE(FrameStepper::StepUntil([&] { return passed >= days; }, FramesPerDayLimit * days))
        << days << " days did not pass";
    platform::UiSystem::Layout();
}

}  // namespace testsupport
