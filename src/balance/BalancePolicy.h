#pragma once

#include <optional>
#include <string>
#include <vector>

// How a simulated player behaves: a few knobs, named as the balance tables
// name the policies.
struct BalancePolicy {
    // The order in which quick actions are tried while a stat is low.
    enum class QuickOrder { None, CheapestFirst, StrongestFirst };

    std::string name;
    // Takes works, studies and whatever the next work asks for.
    bool takesWork = true;
    // Takes the free home and food and the quick actions at all.
    bool looksAfterSelf = true;
    // Months of the bill kept aside before anything is bought.
    int reserveMonths = 3;
    // A stat below this is topped up.
    float keepAbove = 60;
    QuickOrder quickOrder = QuickOrder::CheapestFirst;
    // Most quick actions it knows of (the list's first ones); -1 for all.
    int quickLimit = -1;
    // Buys what clears a debuff of home, family, work or food.
    bool clearsDebuffs = true;
    // Buys the best item of each kind that the reserve allows.
    bool overBuys = false;
    // Takes the premium clothes, car, cat and dog.
    bool takesPremium = false;
    // Takes the best side gig its main work allows.
    bool takesSideGigs = true;
    // Answers the phone's questions.
    bool answersPhone = true;
    // After a bankruptcy, takes the free money (an advertisement) whenever it
    // is ready until the main work is back at the best one reached: it pays a month of
    // the best salary reached.
    bool takesFreeMoneyWhenBroke = true;
    // Claims the daily reward whenever it is ready.
    bool claimsDaily = true;
    // Claims each goal's reward once the goal is met.
    bool claimsGoals = true;
    // Spins the slot machine this many times a month, when the stake fits the reserve.
    int slotSpinsAMonth = 2;

    // The policies by name: careful, frugal, careless, spender, idle, nojob, premium.
    static std::optional<BalancePolicy> Named(const std::string& name);
    static std::vector<std::string> Names();
};
