#pragma once

namespace platform {
class GameObject;
}  // namespace platform

// The casino of the game scene: the slot machine and the roulette panels
// over the screen, their open buttons on the main view, the machine's tap
// catcher and the layer the coin showers fly in, above everything else.
// Build it after the game screen and the status panel.
class CasinoBuilder {
public:
    static void Build(platform::GameObject* canvas);

private:
    static void BuildOpenButtons(platform::GameObject* lifePage);
    static void BuildCoinLayer(platform::GameObject* canvas);
};
