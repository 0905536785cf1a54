#pragma once

#include "economy/FormState.h"

struct Item;
struct Quick;
struct Study;
struct Work;

// What picking an item, study, work or quick action would do now, and if it
// may not, why. Rows, the card and the actions all ask here, so each rule is
// written once; where the row and the card differ, they read different fields.
struct Choice {
    FormState state = FormState::Future;  // the current pick, one left behind, or one ahead
    bool costShort = false;               // money below the one-off price
    bool monthShort = false;              // money below the monthly cost
    bool unmet = false;                   // a requirement is not met (a study, a work, a step)
    bool locked = false;                  // closed for now: waiting, advertisements still to watch
    bool reveal = true;                   // the card shows the hidden description
    bool offered = false;                 // the row shows it as open to pick
    bool mayRun = false;                  // the card's button and the action may run (its requirement lines aside)

    static Choice Of(const Item& item);
    static Choice Of(const Study& study);
    static Choice Of(const Work& work);
    static Choice Of(const Quick& quick);
};
