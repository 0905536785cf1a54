#pragma once

#include <string_view>

#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

// What the two gambling games share: their age gate, and the money side of
// one spin, kept consistent through a kill: the
// stake is taken together with a note of it in the store (one commit), and
// the payout is added together with the note's removal. A note still there
// when the life is opened again means the spin never ended, and the stake
// goes back: a spin is either whole or never happened.
class CasinoStake {
public:
    static constexpr std::string_view Slot = "Slot";
    static constexpr std::string_view Roulette = "Roulette";

    // Whether a spin may start now: no spin of either game runs, the
    // game-over screen is not up, and the money covers the stake.
    static bool CanStart(int stake);
    static bool AnySpinning();

    static void Take(std::string_view game, int stake);
    static void Pay(std::string_view game, int payout);
    // Gives back the stake of a spin that never ended; returns it.
    static int Refund(std::string_view game);
    // The same when the scene closes under a running spin, straight in the
    // store: the life's components may already be gone.
    static void RefundOnLeave(std::string_view game);

    // The age gate both games share: old enough, or the cheat mode on.
    static bool OldEnough(int minAge);
    // The game's "<game> age" message to a player the gate keeps out.
    static void SayTooYoung(std::string_view game);
    // A table opens over the screen as a sub-tab does: the message bubble
    // that hung over it goes.
    static void CloseMessage();
    // Shows the open button or its greyed twin.
    static void ShowOpenButton(const platform::Weak<platform::GameObject>& open,
                               const platform::Weak<platform::GameObject>& greyed, bool available);
};
