#pragma once

#include "platform/scene/GameObject.h"

class DailyController;
class GoalController;
class RateUsController;

// The goals panel, the reward calendar, the free-money button and the rating
// prompt of the game screen, and the buttons on the main view that open them.
class ProgressionBuilder {
public:
    // After the game screen is built: its overlays and main view take them.
    static void Build(platform::GameObject* canvas);

    // The goal row's template: what the panel instantiates for each shown goal.
    static void BuildGoalRow(platform::GameObject& row);

private:
    static GoalController* BuildGoals(platform::GameObject* overlays);
    static DailyController* BuildDaily(platform::GameObject* overlays);
    static void BuildDay(platform::GameObject* calendar, DailyController& daily, int index);
    static void BuildDailyStatus(platform::GameObject* card, DailyController& daily);
    static RateUsController* BuildRateUs(platform::GameObject* canvas);
    static void BuildButtons(platform::GameObject* lifePage, GoalController& goals, DailyController& daily);
    static void BuildFreeMoney(platform::GameObject* lifePage, float top);
};
