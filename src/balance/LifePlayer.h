#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "balance/BalancePolicy.h"
#include "balance/LifeRecord.h"

class Debaff;
class Item;
class Quick;
class Requirement;
class Study;

// Plays one new life in the game scene at the fastest clock that still sees
// every day (one in-game day a frame), through the game's own operations, as
// the policy says; on each day it acts only with the chance `attention`.
// The scene, the catalogue and the store must be ready (see BalanceRun).
class LifePlayer {
public:
    LifePlayer(BalancePolicy policy, double attention);

    // Runs the open game scene until the life ends.
    LifeRecord Play();

private:
    void OnDay();
    void Act();
    void TakeBasics();
    void AimAtNextWork();
    void TakeSideGig();
    void ClearDebuffs();
    void NoteDebuffs();
    void OverBuy();
    void TakePremium();
    void AnswerPhone();
    void TakeFreeMoney();
    void ClaimDaily();
    void ClaimGoals();
    void PlaySlot();
    void EndSessionEachHour();
    void KeepUp(bool health, float target);
    bool UseQuick(Quick& quick, bool health);
    void Prepare(const Requirement& requirement);
    void Buy(Item* item);
    void Enrol(Study* study);
    bool Affordable(std::int64_t price) const;
    void ChargeMonth();
    void CloseNotices();

    BalancePolicy policy_;
    double attention_;
    LifeRecord record_;
    int lastStep_ = 0;
    int lastPromotionDay_ = 0;
    double secondsThisSession_ = 0;
    int slotSpinsThisMonth_ = 0;
    // Ladder entries seen on, and the days each has decided its ladder.
    std::set<const Debaff*> seenOn_;
    std::map<const Debaff*, int> decidingDays_;
    // The best main work reached when the last bankruptcy struck, to climb back to.
    int stepBeforeBankruptcy_ = 0;
};
