/*
 * Moves goals from Invisible through Visible and Complited to Rewarded, and keeps the panel's rows
 * and the badge in step. Start builds the rows from the states OnEnable has read, and checks are
 * refused until it is done. Game events only request a check, which one routine makes a frame
 * later for all goals. Claiming pays, removes the row and reveals the next goals. The goals belong
 * to owned_; Goals and the forms hold plain pointers to them.
 */
#include "progression/GoalController.h"

#include <algorithm>

#include "core/EventManager.h"
#include "core/Player.h"
#include "economy/ItemsController.h"
#include "minigames/Roulette.h"
#include "minigames/SlotController.h"
#include "persistence/SaveManager.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Text.h"
#include "progression/GoalCatalogue.h"
#include "progression/GoalForm.h"
#include "shell/Settings.h"

using platform::GameObject;

namespace {

constexpr float ClaimVolume = 0.4f;

}  // namespace

void GoalController::OnSetMeInstance() {
    owned_ = GoalCatalogue::Instantiate();
    Goals.clear();
    // These pointers are valid only while owned_ keeps its goals, so both lists are refilled
    // together.
    for (const auto& goal : owned_) Goals.push_back(goal.get());
}

bool GoalController::isActive() const {
    const GameObject* field = FieldGO.Get();
    return field != nullptr && field->ActiveSelf();
}

void GoalController::Show() {
    if (GameObject* field = FieldGO.Get()) field->SetActive(true);
}

void GoalController::Close() {
    if (GameObject* field = FieldGO.Get()) field->SetActive(false);
}

void GoalController::OnEnable() {
    for (Goal* goal : Goals) {
        const int stored = SaveManager::LoadGoalState(goal->nameKey);
        // A stored number outside 0 to 3, such as 7, names no state and is read as Invisible.
        const bool known = stored >= static_cast<int>(GoalState::Invisible) &&
                           stored <= static_cast<int>(GoalState::Rewarded);
        goal->goalState = known ? static_cast<GoalState>(stored) : GoalState::Invisible;
    }
    for (platform::EventSource<>* event :
         platform::EventSources<>{&EventManager::ClothChanged, &EventManager::CarChanged, &EventManager::HomeChanged,
          &EventManager::FoodChanged, &EventManager::FamilyChanged, &EventManager::WorkChanged,
          &EventManager::StudyChanged, &Roulette::RouletteEnd, &SlotController::SlotEnd}) {
        KeepWhileEnabled(event->Connect(this, [this] { CheckAllGoal(); }));
    }
}

void GoalController::Start() {
    for (const auto& form : GoalsForms) {
        if (GoalForm* row = form.Get()) platform::Destroy(&row->gameObject());
    }
    GoalsForms.clear();
    for (Goal* goal : Goals) AddGoal(goal, false);
    isInitiated = true;
    CheckAllGoal();
}

void GoalController::CheckAllGoal() {
    // Several events in one frame share a single pass: the goals are read only after the wait, so
    // the pending pass sees all the changes.
    if (!isInitiated || checking_.IsRunning() || !IsActiveAndEnabled()) return;
    checking_ = StartRoutine(CheckAllGoalC());
}

platform::Routine GoalController::CheckAllGoalC() {
    co_await platform::NextFrame{};
    if (GameObject* badge = DetectorCompleted.Get()) badge->SetActive(false);
    for (Goal* goal : Goals) CheckGoal(*goal);
    const int count = ComplitedCount();
    if (platform::Text* text = DetectorText.Get()) text->text = std::to_string(count);
    if (GameObject* badge = DetectorCompleted.Get()) badge->SetActive(count > 0);
}

int GoalController::ComplitedCount() const {
    return static_cast<int>(std::count_if(Goals.begin(), Goals.end(), [](const Goal* goal) {
        return goal->goalState == GoalState::Complited;
    }));
}

Goal* GoalController::Find(const std::string& nameKey) const {
    const auto found = std::find_if(Goals.begin(), Goals.end(),
                                    [&](const Goal* goal) { return goal->nameKey == nameKey; });
    return found == Goals.end() ? nullptr : *found;
}

bool GoalController::IsMet(const Goal& goal) const {
    // A requirement decides alone; the gambling totals count only without one.
    if (goal.requirement.hasRequirement) return ItemsController::CheckRequirement(goal.requirement, false, true);
    if (!goal.needWinValue) return false;
    // Either total is enough. The test against 0 keeps an unused threshold from being met at once:
    // with roulette 500 and slot 0, only a roulette sum of 500 or more completes the goal.
    return (goal.winValueRoulette > 0 && SaveManager::LoadRouletteSum() >= goal.winValueRoulette) ||
           (goal.winValueSlot > 0 && SaveManager::LoadSlotSum() >= goal.winValueSlot);
}

// Called once IsMet has failed. A true result tells CheckGoal to stop without saving the goal
// itself.
bool GoalController::Retire(Goal& goal) {
    const Requirement& requirement = goal.requirement;
    if (!requirement.hasRequirement || requirement.neededFamily == nullptr ||
        !ItemsController::CheckRequirement(requirement, true, true)) {
        return false;
    }
    // A shown goal goes through the normal claim, so it pays and reveals its next goals. One never
    // shown becomes Rewarded with neither.
    if (goal.goalState == GoalState::Visible && goal.form) {
        ClickGetGoal(goal.form.Get());
    } else if (goal.goalState == GoalState::Invisible) {
        goal.goalState = GoalState::Rewarded;
        Save(goal);
    }
    return true;
}

void GoalController::CheckGoal(Goal& goal) {
    if (goal.goalState == GoalState::Rewarded) return;
    // A Complited goal is not tested again, so it stays claimable even if its requirement no
    // longer holds.
    if (goal.goalState != GoalState::Complited) {
        if (!IsMet(goal)) {
            if (!Retire(goal)) Save(goal);
            return;
        }
        if (goal.goalState == GoalState::Invisible) {
            // Set before AddGoal, which refuses an Invisible goal that is not active at the start.
            goal.goalState = GoalState::Visible;
            AddGoal(&goal, false);
        }
        goal.goalState = GoalState::Complited;
    }
    if (GoalForm* form = goal.form.Get()) form->SetComplited();
    Save(goal);
}

void GoalController::AddGoal(Goal* goal, bool needSaveAndCheck) {
    // A live form means the goal already has a row, so repeated calls add no second one.
    if (goal == nullptr || goal->goalState == GoalState::Rewarded || goal->form) return;
    if (goal->goalState == GoalState::Invisible && !goal->isActiveAtStart) return;
    GameObject* parent = GoalParent.Get();
    if (parent == nullptr || GoalTemplate == nullptr) return;
    GameObject* row = GoalTemplate->Instantiate(*parent);
    auto* form = row->GetComponent<GoalForm>();
    if (form == nullptr) {
        platform::Destroy(row);
        return;
    }
    // New rows go in first: adding A and then B puts B above A.
    GoalsForms.insert(GoalsForms.begin(), platform::Weak<GoalForm>(form));
    form->Initiate(goal);
    goal->form = form;
    if (goal->goalState == GoalState::Invisible) goal->goalState = GoalState::Visible;
    LayoutRows();
    // CheckGoal passes false here because it is already checking this goal; a claim passes true so
    // that a next goal already met completes at once.
    if (needSaveAndCheck) CheckGoal(*goal);
}

void GoalController::ClickGetGoal(GoalForm* form) {
    if (form == nullptr || form->goal == nullptr) return;
    // Taken before the row is destroyed, as the rest of the claim works on the goal. The goal's
    // state is not tested, which lets Retire claim one that is still Visible.
    Goal* goal = form->goal;
    std::erase_if(GoalsForms, [form](const platform::Weak<GoalForm>& row) { return !row || row.Get() == form; });
    platform::Destroy(&form->gameObject());
    goal->form = nullptr;
    LayoutRows();
    Settings::GoodSound(ClaimVolume);
    Player::Money(Player::Money() + goal->GetReward());
    goal->goalState = GoalState::Rewarded;
    Save(*goal);
    for (Goal* next : goal->NextGoals) {
        // A next goal that another path has already revealed or finished keeps its state.
        if (next->goalState != GoalState::Invisible) continue;
        next->goalState = GoalState::Visible;
        AddGoal(next, true);
    }
    // The badge is recounted by this pass, on the next frame.
    CheckAllGoal();
}

void GoalController::MoveToTop(GoalForm* form) {
    const auto found = std::find_if(GoalsForms.begin(), GoalsForms.end(),
                                    [form](const platform::Weak<GoalForm>& row) { return row.Get() == form; });
    if (found == GoalsForms.end()) return;
    // The other rows keep their order: A, B, C with C moved becomes C, A, B.
    std::rotate(GoalsForms.begin(), found, found + 1);
    LayoutRows();
}

void GoalController::Save(const Goal& goal) const {
    SaveManager::SaveGoalState(goal.nameKey, static_cast<int>(goal.goalState));
}

void GoalController::LayoutRows() {
    // Expired rows must go first, since the loop below uses each row without a null test.
    std::erase_if(GoalsForms, [](const platform::Weak<GoalForm>& row) { return !row; });
    float top = 0;
    for (const auto& row : GoalsForms) {
        row.Get()->gameObject().Transform().anchoredPosition.y = top;
        // With a height of 200 and a gap of 16, three rows sit at 0, 216 and 432, and the parent
        // becomes 648 high, the last gap included.
        top += rowHeight + rowGap;
    }
    if (GameObject* parent = GoalParent.Get()) parent->Transform().sizeDelta.y = top;
}
