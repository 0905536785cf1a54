#pragma once

#include "platform/scene/Component.h"

// The clock's keys: I, O and P set the real seconds of an in-game day, once
// the debug aids are open.
class TTTemp : public platform::Component {
public:
    struct Shortcut {
        int key;  // an SDL key code: a letter's is its lower-case character
        float secondForDay;
    };
    static constexpr Shortcut Shortcuts[] = {{'i', 0.1f}, {'o', 1}, {'p', 999}};

protected:
    void Update() override;
};
