/*
 * Gives each test a bare canvas in an empty scene, with helpers that place children and run
 * frames. The screen size outlives a test, so SetUp saves it before setting its own and TearDown
 * puts it back. Place and Frame lay out before they return, so CentreOf then reads current
 * rectangles; after moving a transform directly, run a layout first.
 */
#include "support/UiTest.h"

#include "platform/input/Input.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/UiSystem.h"
#include "support/FrameStepper.h"

namespace testsupport {

using platform::UiSystem;

void UiTest::SetUp() {
    EngineTest::SetUp();
    ClearInput();
    savedW_ = UiSystem::ScreenWidth();
    savedH_ = UiSystem::ScreenHeight();
    UiSystem::SetScreenSize(ScreenW, ScreenH);
    canvas = LoadEmptyScene().CreateRoot("Canvas");
    canvas->AddComponent<platform::Canvas>();
    UiSystem::Layout();
}

void UiTest::TearDown() {
    ClearInput();
    UiSystem::SetScreenSize(savedW_, savedH_);
    EngineTest::TearDown();
}

void UiTest::ClearInput() {
    platform::Input::Reset();
    platform::InputField::ClearFocus();
}

platform::GameObject* UiTest::Place(platform::GameObject* parent, const char* name,
                                    platform::Rect rect) {
    platform::GameObject* child = parent->CreateChild(name);
    // The position counts from the parent's corner, not the screen's: {10, 20} in a parent at
    // {100, 50} starts at {110, 70}.
    child->Transform().SetAnchored({0, 0}, {rect.x, rect.y}, {rect.w, rect.h}, {0, 0});
    UiSystem::Layout();
    return child;
}

void UiTest::Frame() {
    FrameStepper::Step();
    UiSystem::Layout();
}

platform::Vec2 UiTest::CentreOf(const platform::GameObject* object) {
    return object->Transform().ScreenRect().Center();
}

}  // namespace testsupport
