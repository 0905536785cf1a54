#pragma once

#include <string>

// The eight kinds of items. The values are stored and compared numerically;
// the name is an item's slot name and the start of its common key.
enum class ItemType : int {
    Cloth = 0,
    Car = 1,
    Home = 2,
    Food = 3,
    Family = 4,
    Cat = 5,
    Dog = 6,
    Parrot = 7,
};

// The member's name; a code outside the enumeration reads as its decimal
// number.
std::string ItemTypeName(ItemType type);

// A cat, a dog or a parrot.
bool IsPet(ItemType type);
