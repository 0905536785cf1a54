#pragma once

#include <string>

// The life-story flag that a phone event's outcome sets; the lives list
// reads it for the epitaph.
enum class MobileEventType : int {
    None = -1,
    Girl = 0,
    Careerist = 1,
    Azart = 2,
    Idiot = 3,
    NoDoctor = 4,
    Doctor = 5,
    Legal = 6,
    Illegal = 7,
};

// The member's name; a code outside the enumeration reads as its decimal
// number.
std::string MobileEventTypeName(MobileEventType type);
