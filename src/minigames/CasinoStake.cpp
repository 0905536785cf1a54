/*
 * Moves money between the life and a spin, with a stored note of the stake for as long as the spin
 * is unpaid. Take writes the note; Pay, Refund and RefundOnLeave set it back to 0, which keeps a
 * stake from being returned twice. The rest decides whether a spin may start and drives the age
 * gate's button and messages.
 */
#include "minigames/CasinoStake.h"

#include <algorithm>
#include <string>

#include "core/F.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "minigames/CasinoTuning.h"
#include "minigames/Roulette.h"
#include "minigames/SlotController.h"
#include "persistence/SaveManager.h"
#include "phone/MessageController.h"
#include "shell/LocalizationController.h"
#include "shell/Settings.h"

namespace {

// A stored stake is outside input: anything out of range counts as none.
int StoredStake(std::string_view game) {
    const int stake = SaveManager::LoadCasinoStake(game);
    return stake > 0 && stake <= CasinoTuning::MaxStake ? stake : 0;
}

}  // namespace

bool CasinoStake::AnySpinning() {
    return (SlotController::HasInstance() && SlotController::Instance()->isSlotActive) ||
           (Roulette::HasInstance() && Roulette::Instance()->isRouletting);
}

bool CasinoStake::CanStart(int stake) {
    // A stake of 0, as the roulette has with no chip chosen, never starts a spin.
    if (stake <= 0 || AnySpinning()) return false;
    if (TimeController::HasInstance() && TimeController::Instance()->IsGameOver()) return false;
    return Player::Money() >= stake;
}

void CasinoStake::Take(std::string_view game, int stake) {
    SaveManager::SaveCasinoStake(game, stake);
    Player::Money(Player::Money() - stake);
}

void CasinoStake::Pay(std::string_view game, int payout) {
    // A lost spin comes here too, with a payout of 0, since its note must still go.
    SaveManager::SaveCasinoStake(game, 0);
    Player::Money(Player::Money() + payout);
}

int CasinoStake::Refund(std::string_view game) {
    const int stake = StoredStake(game);
    // Cleared even when the stored stake was out of range, so a bad note does not linger.
    SaveManager::SaveCasinoStake(game, 0);
    if (stake > 0) Player::Money(Player::Money() + stake);
    return stake;
}

void CasinoStake::RefundOnLeave(std::string_view game) {
    const int stake = StoredStake(game);
    // A negative save index ends it here with the note untouched, so Refund can still find it.
    if (stake == 0 || SaveManager::CurrentSaveIndex() < 0) return;
    SaveManager::SaveCasinoStake(game, 0);
    SaveManager::SavePlayerMoney(SaveManager::LoadPlayerMoney() + stake);
}

bool CasinoStake::OldEnough(int minAge) {
    return F::GetYears(Player::DateBirth(), Player::DateCurrent()) >= minAge || Settings::IsCheat();
}

void CasinoStake::SayTooYoung(std::string_view game) {
    if (MessageController* messages = MessageController::Instance()) {
        messages->ShowMessage(LocalizationController::GetText(std::string(game) + " age"), false);
    }
}

void CasinoStake::ShowOpenButton(const platform::Weak<platform::GameObject>& open,
                                 const platform::Weak<platform::GameObject>& greyed, bool available) {
    if (platform::GameObject* o = open.Get()) o->SetActive(available);
    if (platform::GameObject* g = greyed.Get()) g->SetActive(!available);
}

void CasinoStake::CloseMessage() {
    MessageController* messages = MessageController::Instance();
    if (messages != nullptr && messages->isActive()) messages->CloseMessage();
}
