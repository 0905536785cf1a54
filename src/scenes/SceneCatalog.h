#pragma once

// Registers the game's scenes by name with the scene manager.
class SceneCatalog {
public:
    static void RegisterAll();
};
