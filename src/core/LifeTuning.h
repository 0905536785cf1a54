#pragma once

#include "platform/render/Geometry.h"

class Player;
class TimeController;

// The designer's numbers for the clock and the player's natural decline,
// read from data/catalogue/life_tuning.json.
struct LifeTuning {
    float secondForDay = 2;
    platform::Color colorBaffed{1, 0.45f, 0.35f, 1};
    float healthPerMonth = -1.5f;
    float moodPerMonth = -2;
    float deltaSize = 0.18f;
    float growSeconds = 0.22f;
    float growWaitSeconds = 0.05f;
    float shrinkSeconds = 0.22f;
    float shrinkWaitSeconds = 0.35f;

    // Loads once; a broken file throws a DataError naming it.
    static const LifeTuning& Get();
    static void Load();
    // Reads the file anew, throwing as Get does.
    static LifeTuning Read();

    void ApplyTo(Player& player) const;
    void ApplyTo(TimeController& clock) const;
};
