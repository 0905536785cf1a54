/*
 * Turns key and pointer events into calls on widgets, with one shared state behind the static
 * methods. A gesture begins in PointerDown with a pressed widget, may pass in PointerMove to the
 * scroll list around it, and ends in PointerUp. Key presses and the back flag stay readable until
 * EndFrame, so that call belongs after everything that asks about them in a frame.
 */
#include "platform/input/Input.h"

#include <SDL_keycode.h>

#include <cmath>
#include <set>

#include "platform/widgets/InputField.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/UiSystem.h"

namespace platform {
namespace {

// At most one of pressed and dragging is set: a press that turns into a scroll gives up the
// pressed widget.
struct State {
    std::set<int> down;   // this frame
    std::set<int> held;
    bool back = false;
    Weak<Selectable> pressed;
    Weak<ScrollRect> dragging;
    Vec2 pressPoint{};
    bool pointerDown = false;
};

State& S() {
    static State state;
    return state;
}

Selectable* HandlerAt(Vec2 point) { return UiSystem::HandlerOf(UiSystem::HitTest(point)); }

}  // namespace

void Input::KeyDown(int keycode) {
    auto& s = S();
    s.down.insert(keycode);
    s.held.insert(keycode);
    InputField* field = InputField::Focused();
    // Returning here keeps an editing Backspace from also counting as the back key. Escape has no
    // such branch and goes back even while a field is focused.
    if (field != nullptr && keycode == SDLK_BACKSPACE) {
        field->Backspace();
        return;
    }
    if (field != nullptr && (keycode == SDLK_RETURN || keycode == SDLK_KP_ENTER)) {
        field->Submit();
        return;
    }
    if (keycode == SDLK_ESCAPE || keycode == SDLK_BACKSPACE || keycode == SDLK_AC_BACK) {
        s.back = true;
    }
}

void Input::KeyUp(int keycode) { S().held.erase(keycode); }

void Input::TextTyped(const std::string& utf8) {
    if (InputField* field = InputField::Focused()) field->Type(utf8);
}

void Input::PointerDown(Vec2 point) {
    auto& s = S();
    s.pointerDown = true;
    s.pressPoint = point;
    s.dragging.Reset();
    Selectable* handler = HandlerAt(point);
    // A tap elsewhere ends the edit of a focused text field.
    if (InputField* field = InputField::Focused(); field != nullptr && field != handler) {
        InputField::ClearFocus();
    }
    if (handler != nullptr && handler->IsInteractable()) {
        s.pressed = handler;
        handler->SetPressed(true);
        handler->OnPointerDown(point);
    } else {
        s.pressed.Reset();
    }
}

void Input::PointerMove(Vec2 point) {
    auto& s = S();
    if (!s.pointerDown) return;
    if (ScrollRect* scroll = s.dragging.Get()) {
        scroll->OnPointerDrag(point);
        return;
    }
    Selectable* pressed = s.pressed.Get();
    if (pressed == nullptr) return;
    Vec2 moved = point - s.pressPoint;
    // From a press at (100, 100), a move to (107, 107) is 9.9 pixels and stays a press; (109, 109)
    // is 12.7 and may start a scroll.
    if (std::hypot(moved.x, moved.y) < DragThreshold) {
        pressed->OnPointerDrag(point);
        return;
    }
    // A press that travels becomes a scroll of the list it lies in.
    auto* scroll = UiSystem::FindAbove<ScrollRect>(&pressed->gameObject());
    if (scroll == nullptr) {
        pressed->OnPointerDrag(point);
        return;
    }
    if (scroll != pressed) pressed->SetPressed(false);
    // With no pressed widget left, the release ends the scroll without clicking what lay under the
    // finger.
    s.pressed.Reset();
    s.dragging = scroll;
    // The list gets the original press point, so the distance covered below the threshold is part
    // of its drag.
    scroll->OnPointerDown(s.pressPoint);
    scroll->OnPointerDrag(point);
}

void Input::PointerUp(Vec2 point) {
    auto& s = S();
    s.pointerDown = false;
    if (ScrollRect* scroll = s.dragging.Get()) scroll->OnPointerUp(point);
    s.dragging.Reset();
    Selectable* pressed = s.pressed.Get();
    s.pressed.Reset();
    if (pressed == nullptr) return;
    pressed->SetPressed(false);
    pressed->OnPointerUp(point);
    // Hit-tested again at the release point: sliding off a button cancels its click, and so does a
    // button disabled since the press.
    if (HandlerAt(point) == pressed && pressed->IsInteractable()) pressed->OnClick();
}

void Input::Wheel(Vec2 point, float linesDown) {
    Graphic* hit = UiSystem::HitTest(point);
    if (hit == nullptr) return;
    if (auto* scroll = UiSystem::FindAbove<ScrollRect>(&hit->gameObject())) {
        scroll->ScrollSmoothly(linesDown * WheelStep);
    }
}

void Input::Tap(Vec2 point) {
    PointerDown(point);
    PointerUp(point);
}

// A key pressed and released within one frame still counts here, while GetKey already says no.
bool Input::GetKeyDown(int keycode) { return S().down.count(keycode) > 0; }
bool Input::GetKey(int keycode) { return S().held.count(keycode) > 0; }
bool Input::BackKeyDown() { return S().back; }
void Input::PressBack() { S().back = true; }

bool Input::TakeBackKey() {
    const bool pressed = S().back;
    S().back = false;
    return pressed;
}

// Held keys stay, since they last across frames until KeyUp or Reset.
void Input::EndFrame() {
    S().down.clear();
    S().back = false;
}

void Input::Reset() { S() = State{}; }

}  // namespace platform
