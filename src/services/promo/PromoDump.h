#pragma once

// The dump's "promo" section: the promoted game's name, whether the promotion of this life started and
// paid, whether its pop-up and badge are shown and what the badge says, and
// the last store page asked for (null while the game scene has no promotion).
class PromoDump {
public:
    static void Register();
};
