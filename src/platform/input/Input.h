#pragma once

#include <string>

#include "platform/render/Geometry.h"
#include "platform/scene/Object.h"
#include "platform/widgets/Selectable.h"

namespace platform {

// Routes the pointer to the topmost element under it and keeps the keys of
// the current frame. Esc, Backspace (outside a text field) and the Android
// back key are the device's back key.
class Input {
public:
    // Key codes are SDL key codes.
    static void KeyDown(int keycode);
    static void KeyUp(int keycode);
    static void TextTyped(const std::string& utf8);

    static void PointerDown(Vec2 screenPoint);
    static void PointerMove(Vec2 screenPoint);
    static void PointerUp(Vec2 screenPoint);
    static void Wheel(Vec2 screenPoint, float linesDown);
    // A whole tap at a point: down and up.
    static void Tap(Vec2 screenPoint);

    static bool GetKeyDown(int keycode);
    static bool GetKey(int keycode);
    static bool BackKeyDown();
    // Whether the back key was pressed this frame; later askers see it no more.
    static bool TakeBackKey();
    // The device's back key as a script or a test presses it.
    static void PressBack();

    // Clears the keys pressed during the frame that has just ended.
    static void EndFrame();
    static void Reset();

    // Pixels the pointer may move before a press becomes a drag.
    static constexpr float DragThreshold = 12;
    // Layout units one line of the wheel scrolls a list by.
    static constexpr float WheelStep = 120;
};

}  // namespace platform
