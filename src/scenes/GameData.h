#pragma once

// Loads every data file the game needs before the first scene opens, so a
// broken file stops the start with a message naming the file and the entry.
class GameData {
public:
    // Throws platform::DataError.
    static void LoadAll();
};
