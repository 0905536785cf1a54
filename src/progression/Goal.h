#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "economy/Requirement.h"
#include "platform/scene/Object.h"
#include "progression/GoalState.h"

class GoalForm;

// A milestone of a life with its money reward; claiming it reveals NextGoals.
class Goal {
public:
    // The title's key in the goals table, and the goal's save key.
    std::string nameKey;
    std::string sprite;
    int constantReward = 0;
    // A share of the salary sum; 0 pays constantReward.
    float partOfSalary = 0;
    bool isActiveAtStart = false;
    Requirement requirement;
    // A gambling total, used when there is no requirement; 0 or less is unused.
    bool needWinValue = false;
    int winValueRoulette = 0;
    int winValueSlot = 0;
    std::vector<Goal*> NextGoals;

    GoalState goalState = GoalState::Invisible;
    platform::Weak<GoalForm> form;

    // A salary-based reward is never below this.
    static constexpr std::int64_t MinSalaryReward = 100;

    std::int64_t GetReward() const;
};
