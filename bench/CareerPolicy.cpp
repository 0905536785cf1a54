/*
 * Plays a life by reacting to two clock events. The month handler makes sure of a home and food,
 * works towards the requirement of the next work in the list and takes that work if the check
 * passes; the day handler tops up health, then mood. Both draw on the same player's money, and
 * spending on required items, courses and quick actions must first leave a reserve measured
 * against the monthly bill. Revival hangs on neither event, so whoever runs the frames has to ask
 * for it.
 */
#include "CareerPolicy.h"

#include <algorithm>

#include "core/Player.h"
#include "core/TimeController.h"
#include "economy/Item.h"
#include "economy/ItemsController.h"
#include "economy/Quick.h"
#include "economy/Requirement.h"
#include "economy/Study.h"
#include "economy/Work.h"
#include "end_of_life/GameOver.h"

namespace {

// Months of the bill kept aside before anything is bought.
constexpr int ReserveMonths = 3;
// Below this a stat is topped up with quick actions.
constexpr float KeepAbove = 70;

}  // namespace

// Both handlers capture this, so the object has to stay alive at the same address while it is
// connected.
void CareerPolicy::Attach() {
    month_ = TimeController::MonthChanged.Connect(nullptr, [this] { OnMonth(); });
    day_ = TimeController::DayChanged.Connect(nullptr, [this] { OnDay(); });
}

void CareerPolicy::Detach() {
    month_.Disconnect();
    day_.Disconnect();
}

// With a monthly bill of 1,000, a price of 500 needs 3,500 in hand; exactly 3,500 is enough.
bool CareerPolicy::Affordable(int price) {
    return Player::Money() >= price + ReserveMonths * ItemsController::MonthBill();
}

void CareerPolicy::OnMonth() {
    // A roof and a meal first: the cheapest ones are free.
    if (!ItemsController::CurrentHome()) ItemsController::TryBuyItem(ItemsController::Homes[0]);
    if (!ItemsController::CurrentFood()) ItemsController::TryBuyItem(ItemsController::Foods[0]);
    // Works are climbed in list order, one step a month at most; after the last there is nothing
    // left to prepare for.
    const int next = ItemsController::Instance()->currentWorkIndex + 1;
    if (next >= static_cast<int>(ItemsController::Works.size())) return;
    Work* work = ItemsController::Works[next];
    // Preparing comes before the check so that what is bought now can count this same month.
    Prepare(work->requirement);
    if (ItemsController::CheckRequirement(work->requirement, true, true)) {
        ItemsController::SetWork(work, true);
        ++worksTaken;
    }
}

void CareerPolicy::Prepare(const Requirement& requirement) {
    if (!requirement.hasRequirement) return;
    for (Item* needed : {requirement.neededCloth, requirement.neededCar, requirement.neededHome,
                         requirement.neededFood, requirement.neededFamily}) {
        // A null entry means that kind of item is not asked for. One that is too dear is passed
        // over and tried again next month.
        if (needed == nullptr || ItemsController::CheckItem(needed, true)) continue;
        if (Affordable(needed->Cost() + needed->costMonth)) ItemsController::TryBuyItem(needed);
    }
    if (requirement.neededStudy != nullptr) Enrol(requirement.neededStudy);
}

// Walks back from the wanted course: if C needs B and B needs A, it settles on A, or on B once A
// is done.
void CareerPolicy::Enrol(Study* study) {
    // The first course of the chain not yet done.
    while (study->neededStudy != nullptr && !study->neededStudy->IsComplited()) {
        study = study->neededStudy;
    }
    if (ItemsController::CheckStudy(study, false)) return;
    if (Affordable(study->costMonth * study->startMonth)) ItemsController::SetStudy(study, true);
}

void CareerPolicy::OnDay() {
    // Health goes first, so when the money covers only one action, health gets it.
    KeepUp(true);
    KeepUp(false);
}

void CareerPolicy::ReviveIfLost() {
    const DeathType death = GameOver::LastDeath();
    if (death != DeathType::Health && death != DeathType::Mood) return;
    GameOver::Instance()->Revival(false);
    ++revivals;
}

// The strongest action that can be used now, as its row's button would.
void CareerPolicy::KeepUp(bool health) {
    if ((health ? Player::Health() : Player::Mood()) >= KeepAbove) return;
    const auto& quicks = health ? ItemsController::Healths : ItemsController::Moods;
    const Work* work = ItemsController::CurrentWork();
    // Walking from the end finds the strongest only while the list runs from weak to strong. The
    // first usable action ends the search, so a stat gets at most one a day.
    for (auto it = quicks.rbegin(); it != quicks.rend(); ++it) {
        Quick* quick = *it;
        const bool workEnough =
            quick->minWork <= 0 || (work != nullptr && work->power >= quick->minWork);
        // Used on the 1st with a cooldown of 3 days, an action is ready again on the 4th.
        const bool ready = Player::DateCurrent() >= quick->dateLastUse.AddDays(quick->cooldown);
        if (!workEnough || !ready || !Affordable(quick->cost)) continue;
        const float effect = quick->GetEffectValue();
        if (health) {
            Player::Health(Player::Health() + effect);
        } else {
            Player::Mood(Player::Mood() + effect);
        }
        Player::Money(Player::Money() - quick->cost);
        quick->dateLastUse = Player::DateCurrent();
        return;
    }
}
