#include "balance/LifePlayer.h"

#include <algorithm>
#include <utility>

#include "core/F.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "economy/Choice.h"
#include "economy/DebuffManager.h"
#include "economy/Item.h"
#include "economy/ItemsController.h"
#include "economy/Quick.h"
#include "economy/Requirement.h"
#include "economy/Study.h"
#include "economy/Work.h"
#include "end_of_life/GameOver.h"
#include "minigames/SlotController.h"
#include "persistence/SaveManager.h"
#include "phone/MobileController.h"
#include "phone/MobileUser.h"
#include "platform/app/FrameLoop.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/DeviceClock.h"
#include "progression/DailyController.h"
#include "progression/FreeMoneyController.h"
#include "progression/GoalController.h"
#include "progression/GoalForm.h"
#include "story/StoryStore.h"

namespace {

// A life that has not ended by then is stopped: the age ends every life by
// 90, so this only guards against a maximum age raised without end or a
// clock that stopped.
constexpr int MaxFrames = 120 * 366;

constexpr double SessionSeconds = 3600;
constexpr double DaySeconds = 24 * 3600;

// What an action added to the money; negative for what it took.
template <class Action>
std::int64_t MoneyMovedBy(Action action) {
    const std::int64_t before = Player::Money();
    action();
    return Player::Money() - before;
}

LifeRecord::Spend SpendOf(ItemType type) {
    switch (type) {
        case ItemType::Cloth: return LifeRecord::Clothes;
        case ItemType::Car: return LifeRecord::Car;
        case ItemType::Home: return LifeRecord::Home;
        case ItemType::Food: return LifeRecord::Food;
        case ItemType::Family: return LifeRecord::Family;
        default: return LifeRecord::Pets;
    }
}

// The chart draws the history the game keeps for the life, so the
// simulator's picture and the archive card's are one.
std::vector<LifeSample> SamplesOf(const LifeStory& story) {
    std::vector<LifeSample> samples;
    for (const LifeStory::Month& month : story.Months()) {
        samples.push_back({month.month / 12.0, month.money, month.work + 1, static_cast<float>(month.health),
                           static_cast<float>(month.mood)});
    }
    return samples;
}

bool GameGoesOn() {
    const platform::Scene* scene = platform::SceneManager::ActiveScene();
    return scene != nullptr && scene->Name() == "Game" && GameOver::LastDeath() == DeathType::NotDead;
}

}  // namespace

LifePlayer::LifePlayer(BalancePolicy policy, double attention)
    : policy_(std::move(policy)), attention_(attention) {}

LifeRecord LifePlayer::Play() {
    const double day = TimeController::Instance()->SecondForDay();
    auto onDay = TimeController::DayChanged.Connect(nullptr, [this] { OnDay(); });
    auto onSlotEnd = SlotController::SlotEnd.Connect(nullptr, [this] {
        if (SlotController::HasInstance()) record_.casinoNet += SlotController::Instance()->lastPayout;
    });
    for (int frame = 0; GameGoesOn() && frame < MaxFrames; ++frame) {
        platform::FrameLoop::RunFrame(day, nullptr);
        CloseNotices();
    }
    onDay.Disconnect();
    onSlotEnd.Disconnect();
    record_.end = SaveManager::LoadDeathType();
    record_.endAge = F::GetYears(Player::DateBirth(), Player::DateCurrent());
    record_.samples = SamplesOf(StoryStore::Load(SaveManager::CurrentSaveIndex()));
    if (record_.bestStep < static_cast<int>(ItemsController::Works.size())) {
        record_.longestWaitDays = std::max(record_.longestWaitDays, record_.days - lastPromotionDay_);
    }
    return record_;
}

// The first day of a month comes before the month's tick in the same frame:
// the bill counted here is the one the tick is about to charge.
void LifePlayer::OnDay() {
    ++record_.days;
    EndSessionEachHour();
    if (Player::DateCurrent().Day() == 1) {
        ChargeMonth();
        slotSpinsThisMonth_ = 0;
    }
    NoteDebuffs();
    if (platform::Random::Value() < attention_) Act();
    const DebuffManager* debuffs = DebuffManager::Instance();
    if (debuffs != nullptr && !debuffs->GetActiveDebaffs(false).empty()) ++record_.debuffedDays;
    const int step = ItemsController::Instance()->currentWorkIndex + 1;
    if (step > lastStep_) {
        record_.longestWaitDays = std::max(record_.longestWaitDays, record_.days - lastPromotionDay_);
        lastPromotionDay_ = record_.days;
    }
    lastStep_ = step;
    record_.bestStep = std::max(record_.bestStep, step);
}

void LifePlayer::Act() {
    if (policy_.takesFreeMoneyWhenBroke && lastStep_ < stepBeforeBankruptcy_) TakeFreeMoney();
    if (policy_.looksAfterSelf) TakeBasics();
    if (policy_.takesPremium) TakePremium();
    if (policy_.clearsDebuffs) ClearDebuffs();
    if (policy_.takesWork) AimAtNextWork();
    if (policy_.takesSideGigs) TakeSideGig();
    if (policy_.overBuys) OverBuy();
    if (policy_.answersPhone) AnswerPhone();
    if (policy_.claimsDaily) ClaimDaily();
    if (policy_.claimsGoals) ClaimGoals();
    PlaySlot();
    KeepUp(true, policy_.keepAbove);
    KeepUp(false, policy_.keepAbove);
}

// A roof and a meal first: the cheapest ones are free.
void LifePlayer::TakeBasics() {
    if (!ItemsController::CurrentHome()) Buy(ItemsController::Homes.front());
    if (!ItemsController::CurrentFood()) Buy(ItemsController::Foods.front());
}

void LifePlayer::AimAtNextWork() {
    // A work lost with the things it asked for is taken back at once where it
    // may be, as a player would, instead of climbing again from below it.
    const int current = ItemsController::Instance()->currentWorkIndex;
    for (int i = ItemsController::GetLastReachedWorkIndex(false); i > current + 1; --i) {
        Work* reached = ItemsController::Works[static_cast<std::size_t>(i)];
        if (!ItemsController::CheckRequirement(reached->requirement, true, true)) continue;
        ItemsController::SetWork(reached, true);
        return;
    }
    const int next = ItemsController::Instance()->currentWorkIndex + 1;
    if (next >= static_cast<int>(ItemsController::Works.size())) return;
    Work* work = ItemsController::Works[static_cast<std::size_t>(next)];
    Prepare(work->requirement);
    if (ItemsController::CheckRequirement(work->requirement, true, true)) {
        ItemsController::SetWork(work, true);
    }
}

// The best-paid side gig of the main work's own section: one of another
// section would move the main work.
void LifePlayer::TakeSideGig() {
    const WorkSection section = ItemsController::CurrentWorkSection();
    const Work* current = ItemsController::CurrentWorkAdditional();
    for (auto it = ItemsController::WorksAdditional.rbegin(); it != ItemsController::WorksAdditional.rend(); ++it) {
        Work* gig = *it;
        if (gig->workSection != section) continue;
        if (current != nullptr && current->salary >= gig->salary) return;
        if (!ItemsController::CheckRequirement(gig->requirement, true, true)) continue;
        ItemsController::SetWork(gig, true);
        return;
    }
}

void LifePlayer::ClearDebuffs() {
    DebuffManager* debuffs = DebuffManager::Instance();
    if (debuffs == nullptr) return;
    for (const Debaff* debaff : debuffs->GetActiveDebaffs(false)) Prepare(debaff->requirement);
}

// A home or family debuff counts as kept off when, on its second day in
// charge of its ladder (the day's check has run since it came), it has never
// been seen on. The first home is taken on the first day, so the debuffs of
// the first month are left out.
void LifePlayer::NoteDebuffs() {
    const DebuffManager* debuffs = DebuffManager::Instance();
    if (debuffs == nullptr) return;
    for (const Debaff* on : debuffs->GetActiveDebaffs(false)) seenOn_.insert(on);
    for (const auto* ladder : {&debuffs->HomeDebaffs, &debuffs->FamilyDebaffs}) {
        for (const Debaff& debaff : *ladder) {
            if (debaff.month == 0 || !debuffs->Decides(debaff)) continue;
            if (++decidingDays_[&debaff] == 2 && !seenOn_.contains(&debaff)) ++record_.debuffsKeptOff;
        }
    }
}

// The best of each kind the reserve allows, above what is held.
void LifePlayer::OverBuy() {
    for (ItemType type : {ItemType::Cloth, ItemType::Car, ItemType::Home, ItemType::Food, ItemType::Family}) {
        Item* best = ItemsController::GetCurrentItemByType(type);
        for (Item* item : ItemsController::GetItems(type)) {
            if (item->isPremium && !policy_.takesPremium) continue;
            if (best != nullptr && best->power >= item->power) continue;
            if (Choice::Of(*item).offered && Affordable(item->Cost() + item->costMonth)) best = item;
        }
        if (best != ItemsController::GetCurrentItemByType(type)) Buy(best);
    }
}

// The premium clothes and car are granted at once; a premium pet only when
// its upkeep fits the reserve.
void LifePlayer::TakePremium() {
    for (ItemType type : {ItemType::Cloth, ItemType::Car, ItemType::Cat, ItemType::Dog}) {
        const auto& items = ItemsController::GetItems(type);
        Item* best = nullptr;
        for (Item* item : items) {
            if (item->isPremium && (best == nullptr || item->power > best->power)) best = item;
        }
        if (best == nullptr || ItemsController::CheckItem(best, true)) continue;
        const bool pet = type == ItemType::Cat || type == ItemType::Dog;
        if (pet && !Affordable(static_cast<std::int64_t>(best->costMonth) * 12)) continue;
        Buy(best);
    }
}

void LifePlayer::AnswerPhone() {
    MobileController* phone = MobileController::Instance();
    if (phone == nullptr) return;
    for (const auto& weak : phone->Users) {
        MobileUser* user = weak.Get();
        if (user == nullptr || user->isWaitingAnswer || user->currentMobileEvent == nullptr) continue;
        if (!user->currentMobileEvent->isActive || !user->currentMobileEvent->IsChoice()) continue;
        user->ChoseVariant(platform::Random::Range(1, 3));
    }
}

// A player plays about an hour a day: the device clock, which the frames move
// by the real time of play, then skips to the next day's session, so the
// daily calendar (on real time) comes round as it would.
void LifePlayer::EndSessionEachHour() {
    secondsThisSession_ += TimeController::Instance()->SecondForDay();
    if (secondsThisSession_ < SessionSeconds) return;
    platform::DeviceClock::Add(platform::TimeSpan::FromSeconds(DaySeconds - secondsThisSession_));
    secondsThisSession_ = 0;
}

void LifePlayer::ClaimDaily() {
    if (!DailyController::HasInstance()) return;
    DailyController* daily = DailyController::Instance();
    if (daily->IsFinished() || !daily->isReady()) return;
    record_.dailyMoney += MoneyMovedBy([daily] { daily->Get(); });
    ++record_.dailyClaims;
}

// Each met goal's row, tapped as the panel offers it; a claim may reveal and
// meet the next goal, which waits for the next day.
void LifePlayer::ClaimGoals() {
    if (!GoalController::HasInstance()) return;
    GoalController* goals = GoalController::Instance();
    for (Goal* goal : goals->Goals) {
        if (goal->goalState != GoalState::Complited || !goal->form) continue;
        record_.goalMoney += MoneyMovedBy([goals, goal] { goals->ClickGetGoal(goal->form.Get()); });
        ++record_.goalsClaimed;
    }
}

// A spin now and then, the panel closed again once the reels have stopped.
void LifePlayer::PlaySlot() {
    if (!SlotController::HasInstance()) return;
    SlotController* slot = SlotController::Instance();
    if (slot->isSlotActive) return;
    slot->Close();
    if (slotSpinsThisMonth_ >= policy_.slotSpinsAMonth || !slot->IsSlotAvailable()) return;
    slot->Show();
    if (!slot->isActive() || !Affordable(slot->bet)) return;
    const std::int64_t staked = MoneyMovedBy([slot] { slot->StartSlot(-1); });
    if (!slot->isSlotActive) return;
    record_.casinoNet += staked;
    ++slotSpinsThisMonth_;
}

// The free-money button, its advertisement watched to the end, as long as
// the button is not resting.
void LifePlayer::TakeFreeMoney() {
    FreeMoneyController* freeMoney = FreeMoneyController::Instance();
    if (freeMoney == nullptr || freeMoney->IsResting()) return;
    freeMoney->Check();
    ++freeMoney->n;
    record_.freeMoney += MoneyMovedBy([freeMoney] { freeMoney->AdComplete(); });
}

void LifePlayer::Prepare(const Requirement& requirement) {
    if (!requirement.hasRequirement) return;
    for (Item* needed : {requirement.neededCloth, requirement.neededCar, requirement.neededHome,
                         requirement.neededFood, requirement.neededFamily}) {
        if (needed == nullptr || ItemsController::CheckItem(needed, true)) continue;
        // No car is sold before the first course is done.
        if (needed->itemType == ItemType::Car) Enrol(ItemsController::Studies.front());
        if (Choice::Of(*needed).offered && Affordable(needed->Cost() + needed->costMonth)) Buy(needed);
    }
    if (requirement.neededStudy != nullptr) Enrol(requirement.neededStudy);
    // A work that asks for health or mood: the quick actions bring them up.
    if (requirement.neededHealth > 0) KeepUp(true, static_cast<float>(requirement.neededHealth) + 1);
    if (requirement.neededMood > 0) KeepUp(false, static_cast<float>(requirement.neededMood) + 1);
}

void LifePlayer::Buy(Item* item) {
    const std::int64_t moved = MoneyMovedBy([item] { ItemsController::TryBuyItem(item); });
    // A car bought back half its predecessor's price: only the rest was spent.
    if (moved < 0) record_.spent[SpendOf(item->itemType)] -= moved;
}

void LifePlayer::Enrol(Study* study) {
    // The first course of the chain not yet done.
    while (study->neededStudy != nullptr && !study->neededStudy->IsComplited()) study = study->neededStudy;
    if (ItemsController::CheckStudy(study, false)) return;
    if (Affordable(static_cast<std::int64_t>(study->costMonth) * study->startMonth)) {
        ItemsController::SetStudy(study, true);
    }
}

bool LifePlayer::Affordable(std::int64_t price) const {
    return Player::Money() >= price + static_cast<std::int64_t>(policy_.reserveMonths) * ItemsController::MonthBill();
}

// While the stat is below the target, the ready actions in the policy's order, each as
// its row's button would use it.
void LifePlayer::KeepUp(bool health, float target) {
    if (policy_.quickOrder == BalancePolicy::QuickOrder::None) return;
    std::vector<Quick*> quicks = health ? ItemsController::Healths : ItemsController::Moods;
    if (policy_.quickLimit >= 0 && static_cast<int>(quicks.size()) > policy_.quickLimit) {
        quicks.resize(static_cast<std::size_t>(policy_.quickLimit));
    }
    if (policy_.quickOrder == BalancePolicy::QuickOrder::StrongestFirst) std::reverse(quicks.begin(), quicks.end());
    for (Quick* quick : quicks) {
        if ((health ? Player::Health() : Player::Mood()) >= target) return;
        UseQuick(*quick, health);
    }
}

bool LifePlayer::UseQuick(Quick& quick, bool health) {
    const Work* work = ItemsController::CurrentWork();
    const bool workEnough = quick.minWork <= 0 || (work != nullptr && work->power >= quick.minWork);
    const bool ready = Player::DateCurrent() >= quick.dateLastUse.AddDays(quick.cooldown);
    if (!workEnough || !ready || !Affordable(quick.cost)) return false;
    const float effect = quick.GetEffectValue();
    if (health) {
        Player::Health(Player::Health() + effect);
    } else {
        Player::Mood(Player::Mood() + effect);
    }
    Player::Money(Player::Money() - quick.cost);
    quick.dateLastUse = Player::DateCurrent();
    record_.spent[LifeRecord::Quick] += quick.cost;
    ++record_.quickUses[quick.CommonKey()];
    return true;
}

// The month's bill by kind, as the tick charges it (the premium rule included).
void LifePlayer::ChargeMonth() {
    for (ItemType type : {ItemType::Cloth, ItemType::Car, ItemType::Home, ItemType::Food, ItemType::Family,
                          ItemType::Cat, ItemType::Dog}) {
        record_.spent[SpendOf(type)] += ItemsController::CostMonth(ItemsController::GetCurrentItemByType(type));
    }
    for (const Study* study : {ItemsController::CurrentStudy1(), ItemsController::CurrentStudy2()}) {
        record_.spent[LifeRecord::Studies] += ItemsController::CostMonth(study);
    }
}

// The bankruptcy and low-stat notices wait for an OK, as a player gives it.
void LifePlayer::CloseNotices() {
    GameOver* gameOver = GameOver::Instance();
    if (gameOver == nullptr) return;
    if (platform::IsShown(gameOver->BankruptGO)) {
        ++record_.bankruptcies;
        stepBeforeBankruptcy_ = ItemsController::GetLastReachedWorkIndex(false) + 1;
        gameOver->ClickBankruptOk();
    }
    if (platform::IsShown(gameOver->WarningGO)) gameOver->ClickWarningOk();
}
