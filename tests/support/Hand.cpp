/*
 * Plays the part of a person's finger in tests: it finds a widget, sends a tap or a back press to
 * the input, and runs real frames so that the game answers. The taps all end in Press, which lays
 * the screen out again, so the next one aims at current positions. Failures are reported by fatal
 * assertions, which leave just the helper they stand in; a caller that must not go on has to ask
 * HasFatalFailure.
 */
#include "support/Hand.h"

#include <gtest/gtest.h>

#include "advertising/AdsController.h"
#include "advertising/AppovinController.h"
#include "core/TimeController.h"
#include "platform/app/TapTarget.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/services/MediationService.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/UiSystem.h"
#include "support/FrameStepper.h"

namespace testsupport {

void Hand::Tap(const std::string& target) {
    std::string error;
    platform::Selectable* found = platform::TapTarget::Find(target, error);
    ASSERT_NE(found, nullptr) << error;
    Press(found->rectTransform().ScreenRect().Center());
}

void Hand::Tap(platform::GameObject& object) {
    platform::UiSystem::Layout();
    // The object may be a part of a button, such as its label; the selectable found from it
    // upwards takes the tap.
    platform::Selectable* found = platform::UiSystem::FindAbove<platform::Selectable>(&object);
    ASSERT_TRUE(found != nullptr && found->gameObject().ActiveInHierarchy() &&
                found->IsInteractable())
        << object.Path() << " takes no tap";
    const platform::Vec2 centre = found->rectTransform().ScreenRect().Center();
    // Whatever lies on top at the centre would get a real tap, so its handler must be this same
    // widget.
    ASSERT_EQ(platform::UiSystem::HandlerOf(platform::UiSystem::HitTest(centre)), found)
        << object.Path() << " is covered";
    Press(centre);
}

void Hand::TapOver(const std::string& path) {
    const platform::GameObject* object = platform::TapTarget::ByPath(path);
    ASSERT_NE(object, nullptr) << path;
    TapOver(*object);
}

// Makes no check of who receives the tap: it lands on whatever is topmost at the object's centre,
// even a cover.
void Hand::TapOver(const platform::GameObject& object) {
    platform::UiSystem::Layout();
    Press(object.Transform().ScreenRect().Center());
}

void Hand::Press(platform::Vec2 point) {
    platform::Input::Tap(point);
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
    // 3600 frames of 1/60 second allow a minute of the clock for each day; two days get 7200
    // frames.
    ASSERT_TRUE(FrameStepper::StepUntil([&] { return passed >= days; }, FramesPerDayLimit * days))
        << days << " days did not pass";
    platform::UiSystem::Layout();
}

void Hand::WatchAd(const std::string& target) {
    // Loads are instant: a video is ready a few frames after the last one closed.
    constexpr int LoadFramesLimit = 60;
    ASSERT_TRUE(FrameStepper::StepUntil(&AppovinController::IsAdAvailable, LoadFramesLimit))
        << "no advertisement is ready to watch";
    bool rewarded = false;
    // Connected before the tap, so a reward cannot come unnoticed.
    auto granted = AdsController::AdCompleted.Connect(nullptr, [&rewarded](AdType) { rewarded = true; });
    Tap(target);
    // A fatal failure inside Tap returns from Tap alone, so it is passed on here.
    if (::testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(platform::MediationService::IsShowing()) << target << " showed no advertisement";
    ASSERT_NE(platform::TapTarget::ByPath("AdScreen/Close"), nullptr) << "the ad screen is not up";
    // The video lasts a few seconds of the clock.
    constexpr int VideoFramesLimit = 60 * 60;
    ASSERT_TRUE(FrameStepper::StepUntil([&rewarded] { return rewarded; }, VideoFramesLimit))
        << "the video brought no reward";
    // The reward may be told while the ad screen is still closing; one more frame lets it go.
    FrameStepper::Step(1);
    EXPECT_FALSE(platform::MediationService::IsShowing()) << "the ad screen stays up";
    platform::UiSystem::Layout();
}

}  // namespace testsupport
