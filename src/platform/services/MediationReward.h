#pragma once

#include <string>

namespace platform {

// What the mediation service says the viewer earned.
struct MediationReward {
    std::string label;
    int amount = 0;

    // "Reward: 1 coin", the form the service's own logs use.
    std::string ToString() const;
};

}  // namespace platform
