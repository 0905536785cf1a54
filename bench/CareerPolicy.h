#pragma once

#include "platform/events/Connection.h"

class Requirement;
class Study;
class Work;

// A plain player for whole-life runs: each month it aims at the next main
// work, buys what that work asks for when the money allows, enrols in the
// course it needs, and takes the work once it may; each day it keeps health
// and mood up with the quick actions it can afford, and a lost life is
// bought back at once. It plays through the game's own operations.
class CareerPolicy {
public:
    // Listens to the month and the day of the game scene that is running.
    void Attach();
    void Detach();
    // Buys a life lost by health or mood back; the stopped clock raises no day.
    void ReviveIfLost();

    int worksTaken = 0;
    int revivals = 0;

private:
    void OnMonth();
    void OnDay();
    void Prepare(const Requirement& requirement);
    void Enrol(Study* study);
    void KeepUp(bool health);
    static bool Affordable(int price);

    platform::Connection month_;
    platform::Connection day_;
};
