#pragma once

#include <string>

// How the older save format's lists, kept by position, map to the present
// keys. A position past a table gives the empty name or no code, as the
// older version's own lists ended there.
class LegacyKeys {
public:
    static constexpr int ContactCount = 15;

    // The goal's name key at position p of the goal states.
    static std::string GoalName(int position);
    // The common key of the item at position p of a reached-item list.
    static std::string ClothKey(int position);
    static std::string CarKey(int position);
    // Home, food and family: the type name and two digits of p + 1.
    static std::string NumberedKey(const std::string& typeName, int position);
    // The common key of a main or an additional work at position p.
    static std::string WorkKey(int position);
    static std::string WorkAdditionalKey(int position);
    // The save key of the phone contact at position p; empty past the list.
    static std::string ContactKey(int position);

    // Tens digit then units digit: 7 gives "07".
    static std::string TwoDigits(int number);
};
