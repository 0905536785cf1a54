/*
 * Builds the named presets of simulated-player behaviour and looks them up by exact name. Careful
 * holds the struct's own defaults; the other presets change only the knobs in which they differ,
 * so a changed default reaches each preset that does not set that knob. Named returns a copy, or
 * nullopt for an unknown name.
 */
#include "balance/BalancePolicy.h"

namespace {

BalancePolicy Careful() {
    BalancePolicy policy;
    policy.name = "careful";
    return policy;
}

BalancePolicy Frugal() {
    BalancePolicy policy = Careful();
    policy.name = "frugal";
    // With a monthly bill of 100, a price of 500 needs 1,700 in hand: LifePlayer's Affordable adds
    // twelve bills to it.
    policy.reserveMonths = 12;
    policy.keepAbove = 35;
    policy.quickLimit = 2;
    policy.clearsDebuffs = false;
    return policy;
}

BalancePolicy Careless() {
    BalancePolicy policy = Careful();
    policy.name = "careless";
    policy.clearsDebuffs = false;
    return policy;
}

BalancePolicy Spender() {
    BalancePolicy policy = Careful();
    policy.name = "spender";
    policy.reserveMonths = 1;
    policy.keepAbove = 80;
    policy.quickOrder = BalancePolicy::QuickOrder::StrongestFirst;
    policy.overBuys = true;
    return policy;
}

BalancePolicy Idle() {
    BalancePolicy policy;
    policy.name = "idle";
    policy.takesWork = false;
    policy.looksAfterSelf = false;
    // KeepUp and PlaySlot are called whatever the other flags say, so None here and zero spins
    // below are what stop them.
    policy.quickOrder = BalancePolicy::QuickOrder::None;
    policy.clearsDebuffs = false;
    policy.takesSideGigs = false;
    policy.answersPhone = false;
    policy.takesFreeMoneyWhenBroke = false;
    policy.claimsDaily = false;
    policy.claimsGoals = false;
    policy.slotSpinsAMonth = 0;
    return policy;
}

BalancePolicy NoJob() {
    BalancePolicy policy = Careful();
    policy.name = "nojob";
    policy.takesWork = false;
    policy.takesSideGigs = false;
    return policy;
}

BalancePolicy Premium() {
    BalancePolicy policy = Careful();
    policy.name = "premium";
    policy.takesPremium = true;
    return policy;
}

}  // namespace

std::optional<BalancePolicy> BalancePolicy::Named(const std::string& name) {
    for (BalancePolicy policy : {Careful(), Frugal(), Careless(), Spender(), Idle(), NoJob(), Premium()}) {
        if (policy.name == name) return policy;
    }
    return std::nullopt;
}

std::vector<std::string> BalancePolicy::Names() {
    // Kept by hand in step with the list in Named: a preset missing here can still be found by
    // name but is not listed.
    return {"careful", "frugal", "careless", "spender", "idle", "nojob", "premium"};
}
