#pragma once

// The dump's "debug" section: whether the debug aids are open, whether the
// log console is shown and how many lines it holds, the hidden panel's
// combination (null without one) and the cheat mode.
class DebugDump {
public:
    static void Register();
};
