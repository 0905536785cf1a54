#include "phone/MobileEventResult.h"

#include <algorithm>
#include <cmath>

#include "economy/ItemsController.h"

namespace {

// A salary-based change is never too small to notice.
constexpr std::int64_t LeastSalaryPart = 100;

}  // namespace

std::int64_t MobileEventResult::PartOfSalary(float part) {
    // Six significant digits are all a float's part carries.
    const double exact = std::round(static_cast<double>(part) * 1e6) / 1e6;
    return static_cast<std::int64_t>(std::trunc(exact * ItemsController::SumSalary()));
}

std::int64_t MobileEventResult::GetMoney() const {
    if (!needPartOfSalary) return static_cast<std::int64_t>(std::trunc(changeMoney));
    const std::int64_t m = PartOfSalary(partOfSalary);
    if (partOfSalary > 0) return std::max(m, LeastSalaryPart);
    if (partOfSalary < 0) return std::min(m, -LeastSalaryPart);
    return 0;
}
