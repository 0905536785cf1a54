#pragma once

#include <string>

// What a rewarded advertisement is for. Stored as a 32-bit integer; the name
// is the type part of the advertising counters' save keys.
enum class AdType : int {
    None = 0,
    Study = 1,
    Roulette = 2,
    Slot = 3,
    Daily = 4,
    Health = 5,
    Mood = 6,
    Resuscitation = 7,
    Work = 8,
    Cat = 9,
    Dog = 10,
    Parrot = 11,
    Forced = 12,
};

// The member's name; a code outside the enumeration reads as its decimal
// number, so a key built from it stays distinct and stable.
std::string AdTypeName(AdType type);
