/*
 * Answers what picking an offer would do by reading Player and ItemsController anew on each call,
 * so a Choice is a snapshot that goes stale once money, date or picks change. Each Of overload
 * settles the state and the single reasons first, because offered and mayRun are built from them.
 * The helpers hold the rules for items and quick actions; studies and works state theirs inline.
 */
#include "economy/Choice.h"

#include "advertising/PetAds.h"
#include "core/Player.h"
#include "economy/Item.h"
#include "economy/ItemsController.h"
#include "economy/Quick.h"
#include "economy/Study.h"
#include "economy/Work.h"

namespace {

bool IsFirstStudyCompleted() {
    // An empty study list counts as not completed, which also guards front().
    const auto& studies = ItemsController::Studies;
    return !studies.empty() && studies.front()->IsComplited();
}

// A family grows one step at a time.
bool IsFamilyTooFar(const Item& item) {
    if (item.itemType != ItemType::Family) return false;
    const Item* family = ItemsController::CurrentFamily();
    // No family counts as rank 0, so only ranks up to 1 are open then. From rank 1, rank 2 passes
    // (2 - 1 = 1) and rank 3 is too far (3 - 1 = 2).
    const float current = family != nullptr ? family->power : 0;
    return item.power - current > 1;
}

bool IsUnmet(const Item& item) {
    return !item.isPremium && item.itemType == ItemType::Car && !IsFirstStudyCompleted();
}

bool IsLocked(const Item& item) {
    if (item.isPremium) return false;
    // Only pets are unlocked by advertisements.
    if (item.ByAds && IsPet(item.itemType) && !PetAds::Of(item.itemType).Done()) return true;
    return IsFamilyTooFar(item);
}

FormState StateOf(const Item& item) {
    // Tested first, so a family that passes both checks reads Active, not Past.
    if (ItemsController::CheckItem(&item, false)) return FormState::Active;
    // A family once had stays behind; other kinds may be picked again.
    if (item.itemType == ItemType::Family && ItemsController::CheckItem(&item, true)) {
        return FormState::Past;
    }
    return FormState::Future;
}

bool IsWorkEnough(const Quick& quick) {
    if (quick.minWork <= 0) return true;
    const Work* work = ItemsController::CurrentWork();
    return work != nullptr && work->power >= quick.minWork;
}

}  // namespace

Choice Choice::Of(const Item& item) {
    const auto money = Player::Money();
    Choice c;
    c.state = StateOf(item);
    c.costShort = money < item.Cost();
    c.monthShort = money < item.costMonth;
    c.unmet = IsUnmet(item);
    c.locked = IsLocked(item);
    c.reveal = item.isReached || item.isPremium || IsPet(item.itemType);
    // The row shows one price: the one-off one, or the monthly one when there is none.
    const int price = item.Cost() > 0 ? item.Cost() : item.costMonth;
    // With cost 0 and costMonth 300, money 250 is too little. With cost 1000 and costMonth 300,
    // money 1000 is enough. ByAds drops the price test but not the gates.
    c.offered = item.isPremium || (!c.locked && !c.unmet && (item.ByAds || money >= price));
    // The card asks for money alone: the row keeps the gates, the card's lines the requirements.
    c.mayRun = c.state == FormState::Future && !c.costShort && !c.monthShort;
    return c;
}

Choice Choice::Of(const Study& study) {
    Choice c;
    c.monthShort = Player::Money() < study.costMonth;
    c.reveal = study.exp != -1 || study.isPremium;
    if (study.isPremium) {
        // A premium study is Future or Past, never Active, and money does not hold it back.
        c.state = study.exp < 0 ? FormState::Future : FormState::Past;
        c.offered = true;
        c.mayRun = true;
        return c;
    }
    // Past is tested before Active here, so a study that passes both reads Past; items and works
    // test Active first.
    if (ItemsController::CheckStudy(&study, true)) {
        c.state = FormState::Past;
    } else if (ItemsController::CheckStudy(&study, false)) {
        c.state = FormState::Active;
    }
    c.unmet = study.neededStudy != nullptr && !study.neededStudy->IsComplited();
    c.offered = !c.monthShort && !c.unmet;
    c.mayRun = c.state == FormState::Future && !c.monthShort;
    return c;
}

Choice Choice::Of(const Work& work) {
    Choice c;
    if (ItemsController::CheckWork(&work, false)) {
        c.state = FormState::Active;
    } else if (ItemsController::CheckWork(&work, true)) {
        c.state = FormState::Past;
    }
    c.reveal = work.exp >= 0;
    c.unmet = !ItemsController::CheckRequirement(work.requirement, true, true);
    c.offered = c.state == FormState::Future && !c.unmet;
    c.mayRun = c.state == FormState::Future;
    return c;
}

Choice Choice::Of(const Quick& quick) {
    Choice c;
    c.costShort = Player::Money() < quick.cost;
    // Last used on the 10th with a cooldown of 5, it stays locked through the 14th and opens on
    // the 15th.
    c.locked = Player::DateCurrent() < quick.dateLastUse.AddDays(quick.cooldown);
    c.unmet = !IsWorkEnough(quick);
    c.offered = !c.locked;
    c.mayRun = !c.locked && !c.costShort && !c.unmet;
    return c;
}
