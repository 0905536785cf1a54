/*
 * Adds four sections to the state dump, each a plain function that gathers its values when it is
 * called. Register only hands over names and function pointers, so it needs no controller to exist
 * yet. The goals, daily and free-money sections read a live instance, while the rating section
 * works from saved values and static calls.
 */
#include "progression/ProgressionDump.h"

#include "persistence/SaveManager.h"
#include "platform/app/StateDump.h"
#include "platform/scene/GameObject.h"
#include "progression/DailyController.h"
#include "progression/FreeMoneyController.h"
#include "progression/GoalController.h"
#include "progression/GoalForm.h"
#include "progression/RateUsController.h"

using Json = nlohmann::ordered_json;

namespace {

// Whole seconds, with no time zone.
constexpr const char* DateFormat = "yyyy-MM-ddTHH:mm:ss";

const char* StateName(GoalState state) {
    switch (state) {
        case GoalState::Visible: return "Visible";
        case GoalState::Complited: return "Complited";
        case GoalState::Rewarded: return "Rewarded";
        default: return "Invisible";
    }
}

Json GoalsSection() {
    // nullptr turns into a JSON null, so a reader can tell "no controller" from "no goals shown".
    if (!GoalController::HasInstance()) return nullptr;
    const GoalController& controller = *GoalController::Instance();
    Json rows = Json::array();
    for (const auto& row : controller.GoalsForms) {
        const GoalForm* form = row.Get();
        // A row's object can be gone while its weak entry is still listed, so fewer rows may be
        // written than GoalsForms holds.
        if (form == nullptr || form->goal == nullptr) continue;
        const Goal& goal = *form->goal;
        // "done" means waiting to be claimed: it turns false again once the goal is Rewarded and
        // "claimed" becomes true.
        rows.push_back(Json{{"key", goal.nameKey},
                            {"state", StateName(goal.goalState)},
                            {"done", goal.goalState == GoalState::Complited},
                            {"claimed", goal.goalState == GoalState::Rewarded},
                            {"reward", goal.GetReward()}});
    }
    const platform::GameObject* badge = controller.DetectorCompleted.Get();
    // "badge" is counted now over all goals, while "badge_shown" is what the last pass left on
    // screen, so the two can disagree until the next pass.
    return Json{{"open", controller.isActive()},
                {"visible", rows},
                {"badge", controller.ComplitedCount()},
                {"badge_shown", badge != nullptr && badge->ActiveSelf()}};
}

Json DailySection() {
    if (!DailyController::HasInstance()) return nullptr;
    const DailyController& daily = *DailyController::Instance();
    return Json{{"day", daily.Day()},
                {"next_claim", daily.NextDateTime().ToString(DateFormat)},
                {"ready", !daily.IsFinished() && daily.isReady()},
                {"finished", daily.IsFinished()},
                {"open", daily.isActive()}};
}

Json FreeMoneySection() {
    if (!FreeMoneyController::HasInstance()) return nullptr;
    const FreeMoneyController& free = *FreeMoneyController::Instance();
    // "presses" is not a lifetime total, as n returns to 0 after a rest.
    return Json{{"value", free.value}, {"presses", free.n}, {"resting", free.IsResting()}};
}

Json RateUsSection() {
    // A prompt that was never offered falls back to 0 times, the minimum date and star -1.
    return Json{{"times_offered", SaveManager::LoadInt(RateUsController::TryCountKey, 0)},
                {"last_offered",
                 SaveManager::LoadDate(RateUsController::MessageDateKey, platform::DateTime::MinValue())
                     .ToString(DateFormat)},
                {"visited", RateUsController::IsRated()},
                {"star", SaveManager::LoadInt(RateUsController::StarKey, -1)},
                {"open", RateUsController::OpenInstance() != nullptr}};
}

}  // namespace

void ProgressionDump::Register() {
    platform::StateDump::AddSection("goals", &GoalsSection);
    platform::StateDump::AddSection("daily", &DailySection);
    platform::StateDump::AddSection("free_money", &FreeMoneySection);
    platform::StateDump::AddSection("rate_us", &RateUsSection);
}
