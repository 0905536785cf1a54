#pragma once

// The dump's "player" and "clock" sections: the life being played and its
// clock, empty while no game scene is loaded.
class LifeDump {
public:
    static void Register();
};
