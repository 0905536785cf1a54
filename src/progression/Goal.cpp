/*
 * Computes a goal's payout, fixed or salary-based.
 */
#include "progression/Goal.h"

#include <algorithm>

#include "economy/ItemsController.h"

std::int64_t Goal::GetReward() const {
    if (partOfSalary == 0) return constantReward;
    // A 0.5 share of 150 is 75, so 100 is paid.
    const auto share = static_cast<std::int64_t>(partOfSalary * static_cast<float>(ItemsController::SumSalary()));
    return std::max(share, MinSalaryReward);
}
