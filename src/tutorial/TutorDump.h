#pragma once

// The dump's "tutorial" section: whether it is on, whether a step holds the
// screen, the step shown with its line and the path to tap, and the steps
// done; null while no game scene runs.
class TutorDump {
public:
    static void Register();
};
