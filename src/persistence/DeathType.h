#pragma once

// How a life ended, stored under the save's "Death type " entry.
enum class DeathType : int {
    NotDead = 0,
    Win = 1,
    Health = 2,
    Mood = 3,
    Age = 4,
};
