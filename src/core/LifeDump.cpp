/*
 * Supplies two JSON sections to the state dump, one for the player and one for the clock. Register
 * hands over the section functions, and each reads the live singletons when it is called. Reading
 * changes nothing in the life.
 */
#include "core/LifeDump.h"

#include "core/F.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "platform/app/StateDump.h"

using Json = nlohmann::ordered_json;

namespace {

std::string Iso(platform::DateTime date) { return date.ToString("yyyy-MM-ddTHH:mm:ss"); }

// The end date is written even after the boost has run out, so "active" tells the two cases apart.
Json Boost(platform::DateTime expires, bool active) {
    return Json{{"expires", Iso(expires)}, {"active", active}};
}

Json PlayerSection() {
    // The static getters below go through the instance, so its absence has to be caught first.
    if (!Player::HasInstance()) return nullptr;
    // The age is derived from the two dates: born 15 May 2000 and now at 14 May 2025 gives 24. The
    // boosts use the Is... tests, not the Check... ones, so a dump raises no status event.
    return Json{
        {"name", Player::PlayerName},
        {"money", Player::Money()},
        {"health", Player::Health()},
        {"mood", Player::Mood()},
        {"date_birth", Iso(Player::DateBirth())},
        {"date_current", Iso(Player::DateCurrent())},
        {"max_age", Player::MaxAge()},
        {"age", F::GetYears(Player::DateBirth(), Player::DateCurrent())},
        {"life_potion", Boost(Player::LifePotionExpirationDate(), Player::IsLifePotion())},
        {"work_time", Boost(Player::WorkTimeExpirationDate(), Player::IsWorkTime())},
    };
}

Json ClockSection() {
    if (!TimeController::HasInstance()) return nullptr;
    const TimeController* clock = TimeController::Instance();
    return Json{
        {"pause", clock->IsPause()},
        {"settings", clock->IsSettings()},
        {"game_over", clock->IsGameOver()},
        {"stopped", clock->IsStoped()},
        {"second_for_day", clock->SecondForDay()},
    };
}

}  // namespace

void LifeDump::Register() {
    platform::StateDump::AddSection("player", &PlayerSection);
    platform::StateDump::AddSection("clock", &ClockSection);
}
