#pragma once

// Where a goal stands in its life; stored as this number.
enum class GoalState : int {
    Invisible = 0,
    Visible = 1,
    Complited = 2,
    Rewarded = 3,
};
