#pragma once

#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Object.h"
#include "platform/scene/Template.h"
#include "progression/Goal.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform
class GoalForm;

// The goals of the life: which are shown, met, claimed; the panel's rows
// and the badge that counts the goals waiting to be claimed.
class GoalController : public Singleton<GoalController> {
public:
    platform::Weak<platform::GameObject> FieldGO;
    // The rows' parent, and how a row is made.
    platform::Weak<platform::GameObject> GoalParent;
    const platform::Template* GoalTemplate = nullptr;
    float rowHeight = 200;
    float rowGap = 16;
    platform::Weak<platform::GameObject> DetectorCompleted;
    platform::Weak<platform::Text> DetectorText;

    // Every goal, in the data's order.
    std::vector<Goal*> Goals;
    // The rows shown, top first.
    std::vector<platform::Weak<GoalForm>> GoalsForms;
    bool isInitiated = false;

    bool isActive() const;
    void Show();
    void Close();

    // Checks every goal on the next frame and recounts the badge.
    void CheckAllGoal();
    void CheckGoal(Goal& goal);
    void AddGoal(Goal* goal, bool needSaveAndCheck);
    void ClickGetGoal(GoalForm* form);
    // Puts a row first, where the completed ones gather.
    void MoveToTop(GoalForm* form);
    int ComplitedCount() const;
    Goal* Find(const std::string& nameKey) const;

protected:
    void OnSetMeInstance() override;
    void OnEnable() override;
    void Start() override;

private:
    platform::Routine CheckAllGoalC();
    bool IsMet(const Goal& goal) const;
    // A family goal passed by a better family: claimed when shown, else dropped.
    bool Retire(Goal& goal);
    void Save(const Goal& goal) const;
    void LayoutRows();

    std::vector<std::unique_ptr<Goal>> owned_;
    platform::RoutineHandle checking_;
};
