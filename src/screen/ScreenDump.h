#pragma once

// The dump's "screen" section: the tab, the open sub-tab, which panels are
// open and what the item card shows; empty while no game screen exists.
class ScreenDump {
public:
    static void Register();
};
