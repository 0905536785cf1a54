#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "minigames/LuckyType.h"

// What one gambling game keeps for the life: the total it has paid out and
// the bonus spins left, each saved as soon as it changes and redrawn by the
// game's table, and the money side of its spins. Each game holds one for
// the whole run; its own rules (how a spin is drawn, what it pays for)
// stay in the game.
class CasinoPurse {
public:
    static constexpr int BonusSpinsByAd = 10;

    struct Rules {
        // The game's name for its stake's note and its story mark ("Story<game>").
        std::string_view game;
        // A bonus spin pays this much of the payout before the fifth more.
        float bonusPayShare;
        void (*saveSum)(std::int64_t sum, int saveIndex);
        std::int64_t (*loadSum)(int saveIndex);
        void (*saveBonus)(int bonus, int saveIndex);
        int (*loadBonus)(int saveIndex);
        void (*reportWin)(float payout);
        // Draws both totals on the game's table, when it is there.
        void (*redraw)();
    };

    constexpr explicit CasinoPurse(const Rules& rules) : rules_(rules) {}

    std::int64_t Sum() const { return sum_; }
    void Sum(std::int64_t value);
    int Bonus() const { return bonus_; }
    void Bonus(int value);

    // Reads the life's totals; stored ones are outside input, and a negative
    // one reads as none.
    void Load();
    // The stake of a spin the life never saw end goes back.
    void Resume();
    // The scene closes: a spin still running gives its stake back.
    void Leave(bool spinning);
    void Take(int stake);
    // Pays a finished spin: a bonus spin, while any are left, is used up
    // whether it wins or not. Plays the luck's sound when there is one and
    // notes a big win in the life's story; returns the payout.
    int Pay(int stake, int multiplier, std::optional<LuckyType> luck);
    // A stake times the multiplier, more on a bonus spin, then a fifth more.
    int Payout(int stake, int multiplier, bool bonusSpin) const;
    // The reward of the game's advertisement.
    void AddAdSpins();
    // Both totals back to none, as in a new run; nothing is saved.
    void Reset();

private:
    Rules rules_;
    std::int64_t sum_ = 0;
    int bonus_ = 0;
};
