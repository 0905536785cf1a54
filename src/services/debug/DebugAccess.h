#pragma once

// Whether the debug aids answer: the clock keys, the console's key and the
// catalogue cheats stay silent in normal play, where every desktop player has
// a keyboard. Opened for the run by the hidden button code or by --debug.
class DebugAccess {
public:
    static bool IsOpen() { return open_; }
    static void Open() { open_ = true; }
    static void Reset() { open_ = false; }
    // A debug key pressed this frame: only while open, and never while a
    // text field takes the typing.
    static bool KeyDown(int keycode);

private:
    static inline bool open_ = false;
};
