#pragma once

#include <string>
#include <vector>

// One outcome variant of the slot machine: how many reels show the matched
// symbol (0 none, 2 to 4; 1 counts as none), whether that symbol is the
// seven, its weight in the draw, and, once drawn, the symbol of each reel.
struct SlotResult {
    std::string name;
    int slotResultType = 0;
    bool is7 = false;
    float chance = 0;
    std::vector<int> v;

    void CopyBy(const SlotResult& other);
};
