#pragma once

#include <string>

#include "economy/Requirement.h"

class Work;

// One buff or debuff: when it applies, what keeps it off and what it says
// when it switches on.
class Debaff {
public:
    std::string nameKey;
    // Shown once when it switches on; also a line of the player's speech bubble.
    std::string messageKey;
    // Whole months after the 18th birthday from which it applies.
    int month = 0;
    // A health matter for the speech bubbles, else a mood matter.
    bool forHealth = false;
    // Home debuffs only: the work (or a better one) that must be held for it
    // to apply; none applies always.
    Work* minWorkToActivate = nullptr;
    // On while this fails.
    Requirement requirement;

    // Run time only, never saved.
    bool isActive = false;
};
