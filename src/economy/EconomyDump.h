#pragma once

// The dump's "choices" and "economy" sections: the current choices and the
// month's figures, empty while no game scene is loaded.
class EconomyDump {
public:
    static void Register();
};
