#pragma once

// The game's class-wide state (installed catalogue lists, the current save,
// pending requests, texts, class-wide events) put back as before the first
// scene. Register adds it to platform::StateReset, after the engine's own.
class GameReset {
public:
    static void Register();
    static void Run();
};
