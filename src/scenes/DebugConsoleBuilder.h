#pragma once

namespace platform {
class GameObject;
class Scene;
}  // namespace platform
class Cheat;
class DebugCheatContainer;
class DebugConsoleInitalizer;
struct DebugConsoleStyle;

// The log console on a canvas above everything else, made hidden from its
// template by the DebugConsoleInitalizer: the title, the cheat-mode switch,
// the two catalogue cheats, the close button and the log. Build it in every
// scene: the first keeps itself for the run, later ones remove themselves.
class DebugConsoleBuilder {
public:
    static constexpr int SortingOrder = 1100;

    static void Build(platform::Scene& scene);
    // The hidden code's left, centre and right buttons, clear, over the
    // thirds of an object (the menu's title).
    static DebugCheatContainer* BuildCheatContainer(platform::GameObject* over);

private:
    static void BuildConsole(platform::GameObject& root);
    static void BuildHeader(platform::GameObject* panel, const DebugConsoleStyle& style);
    static void BuildCheats(platform::GameObject* panel, Cheat& cheat, const DebugConsoleStyle& style);
    static void BuildLog(platform::GameObject* panel, platform::GameObject& root, const DebugConsoleStyle& style);
};
