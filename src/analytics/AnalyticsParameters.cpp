/*
 * Turns the player's state into parameters for analytics events. The JSON builders read Player and
 * ItemsController at the moment of the call, so two calls can differ once the game moves on.
 * Money32 and PowerText are plain conversions that touch no game state.
 */
#include "analytics/AnalyticsParameters.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/F.h"
#include "core/Player.h"
#include "economy/Item.h"
#include "economy/ItemsController.h"
#include "economy/Work.h"
#include "platform/analytics/SystemLanguage.h"
#include "platform/time/DeviceClock.h"

namespace {

// Nothing owned or no job counts as power 0, so LifeSnapshot has the same keys whatever the player
// holds.
int WorkPower(const Work* work) { return work == nullptr ? 0 : work->power; }
float ItemPower(const Item* item) { return item == nullptr ? 0.0f : item->power; }

}  // namespace

int AnalyticsParameters::AtAge() { return F::GetYears(Player::DateBirth(), Player::DateCurrent()); }

AnalyticsParameters::Json AnalyticsParameters::Age() { return Json{{"At age", AtAge()}}; }

int AnalyticsParameters::DaysAfterStart() {
    const double days = (Player::DateCurrent() - Player::DateBirth().AddYears(18)).TotalDays();
    // Drops the fraction towards zero: 10.9 days give 10, and half a day before the birthday gives
    // 0, not -1.
    return static_cast<int>(std::trunc(days));
}

AnalyticsParameters::Json AnalyticsParameters::LifeSnapshot() {
    using I = ItemsController;
    return Json{{"At age", AtAge()},
                {"Money", Money32(Player::Money())},
                {"Health", static_cast<int>(Player::Health())},
                {"Mood", static_cast<int>(Player::Mood())},
                {"Work", WorkPower(I::CurrentWork())},
                {"Additional work", WorkPower(I::CurrentWorkAdditional())},
                {"Clothes", ItemPower(I::CurrentCloth())},
                {"Car", ItemPower(I::CurrentCar())},
                {"Home", ItemPower(I::CurrentHome())},
                {"Food", ItemPower(I::CurrentFood())},
                {"Family", ItemPower(I::CurrentFamily())}};
}

void AnalyticsParameters::AddAdContext(Json& parameters) {
    parameters["Language"] = platform::SystemLanguage::EnglishName();
    parameters["Timezone"] = platform::DeviceClock::UtcOffset().TotalHours();
}

int AnalyticsParameters::Money32(std::int64_t money) {
    constexpr std::int64_t low = std::numeric_limits<int>::min();
    constexpr std::int64_t high = std::numeric_limits<int>::max();
    // 3000000000 becomes 2147483647; the cast without the clamp would turn it into a negative
    // amount.
    return static_cast<int>(std::clamp(money, low, high));
}

std::string AnalyticsParameters::PowerText(float power) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, power);
    // to_chars writes no closing zero, so the text ends at result.ptr. 32 characters are more than
    // the shortest form of a float needs, which is why the error code is not read.
    return std::string(text, result.ptr);
}
