#pragma once

#include <string>

// One strength of a quick action, applying from a career level on.
struct EffectLevel {
    std::string title;
    // The least ItemsController::workMaxPower at which this level applies.
    int workPower = 0;
    // The amount of health or mood restored.
    float effect = 0;
};
