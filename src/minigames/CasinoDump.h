#pragma once

// The dump's "slot" and "roulette" sections: whether each is open, its
// stake and choices, bonus spins, total won, whether it spins, and its last
// result (null while the game scene has no such game).
class CasinoDump {
public:
    static void Register();
};
