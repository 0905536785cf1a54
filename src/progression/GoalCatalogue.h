#pragma once

#include <memory>
#include <vector>

#include "progression/Goal.h"

// The goals of every life, read from catalogue/goals.json once the item
// catalogue is loaded. Each game scene takes its own copy, chains relinked.
class GoalCatalogue {
public:
    static constexpr std::size_t MaxGoals = 1000;
    static constexpr float MaxPartOfSalary = 100;

    // A wrong member, a duplicate or unknown key, or a goal that nothing
    // could ever complete throws a DataError naming the file and the goal.
    static void Load();
    static void Unload();
    static bool IsLoaded();
    // Fresh goals in the file's order, every one Invisible.
    static std::vector<std::unique_ptr<Goal>> Instantiate();
};
