#pragma once

// A player's stat, as the messages, warnings and requirements name it.
enum class Stat : int {
    Health = 0,
    Mood = 1,
    Money = 2,
};
