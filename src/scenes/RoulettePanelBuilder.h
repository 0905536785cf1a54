#pragma once

namespace platform {
class GameObject;
}  // namespace platform
class Roulette;

// The roulette's panel: the table with the turning wheel and its ball, the
// status line, the last win, the total and the bonus spins, the betting
// cells, the chips and the spin button.
class RoulettePanelBuilder {
public:
    static Roulette* Build(platform::GameObject* overlay);

private:
    static void ApplyTuning(Roulette& roulette);
    static void BuildWheel(platform::GameObject* table, Roulette& roulette);
    static void BuildInfo(platform::GameObject* table, Roulette& roulette);
    static void BuildCells(platform::GameObject* table, Roulette& roulette);
    static void BuildChips(platform::GameObject* table, Roulette& roulette);
};
