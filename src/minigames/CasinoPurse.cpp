/*
 * Settles the spins of one gambling game and keeps its paid-out total and bonus spins. The stake
 * itself goes through CasinoStake: Take at the start of a spin, Pay at its end, Resume or Leave
 * when the end never came. Outside Reset, both totals change through setters that redraw the table
 * and save, so callers need no save of their own.
 */
#include "minigames/CasinoPurse.h"

#include <algorithm>
#include <string>

#include "minigames/CasinoStake.h"
#include "shell/Settings.h"
#include "story/StoryKeeper.h"

namespace {

constexpr float FifthMore = 1.2f;
constexpr int CurrentSave = -1;

}  // namespace

void CasinoPurse::Sum(std::int64_t value) {
    sum_ = value;
    rules_.redraw();
    rules_.saveSum(value, CurrentSave);
}

void CasinoPurse::Bonus(int value) {
    bonus_ = value;
    rules_.redraw();
    rules_.saveBonus(value, CurrentSave);
}

void CasinoPurse::Load() {
    // Going through the setter also writes the corrected value back.
    Sum(std::max<std::int64_t>(0, rules_.loadSum(CurrentSave)));
    Bonus(std::max(0, rules_.loadBonus(CurrentSave)));
}

void CasinoPurse::Resume() { CasinoStake::Refund(rules_.game); }

void CasinoPurse::Leave(bool spinning) {
    if (spinning) CasinoStake::RefundOnLeave(rules_.game);
}

void CasinoPurse::Take(int stake) { CasinoStake::Take(rules_.game, stake); }

int CasinoPurse::Pay(int stake, int multiplier, std::optional<LuckyType> luck) {
    if (luck) Settings::PlayLucky(*luck);
    // Read before the count drops, so the last bonus spin still pays its share.
    const bool bonusSpin = bonus_ > 0;
    if (bonusSpin) Bonus(bonus_ - 1);
    const int payout = Payout(stake, multiplier, bonusSpin);
    rules_.reportWin(static_cast<float>(payout));
    CasinoStake::Pay(rules_.game, payout);
    if (luck == LuckyType::Big) {
        StoryKeeper::Note(LifeStory::Mark::Casino, payout, "Story" + std::string(rules_.game));
    }
    Sum(sum_ + payout);
    return payout;
}

int CasinoPurse::Payout(int stake, int multiplier, bool bonusSpin) const {
    // Both steps cut fractions off: 100 at multiplier 3 gives 300, a share of 1.1 makes it 330,
    // and the fifth more 396.
    int payout = stake * multiplier;
    if (bonusSpin) payout = static_cast<int>(static_cast<float>(payout) * rules_.bonusPayShare);
    return static_cast<int>(static_cast<float>(payout) * FifthMore);
}

void CasinoPurse::AddAdSpins() {
    Settings::SoundBack(nullptr, 1);
    Bonus(bonus_ + BonusSpinsByAd);
}

void CasinoPurse::Reset() {
    sum_ = 0;
    bonus_ = 0;
}
