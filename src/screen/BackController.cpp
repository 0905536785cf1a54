/*
 * Turns a back press into closing one panel, tried in a fixed order: the first open one found ends
 * the search, and the casino comes last. Update and ToMaimScreen ask KeyIsOurs first, while DoBack
 * and OpenSubTab act without asking. OpenSubTab uses separate tests instead of a chain, so several
 * panels can close in one call.
 */
#include "screen/BackController.h"

#include "minigames/CasinoStake.h"
#include "minigames/Roulette.h"
#include "minigames/SlotController.h"
#include "phone/MessageController.h"
#include "phone/MobileController.h"
#include "platform/input/Input.h"
#include "progression/DailyController.h"
#include "progression/GoalController.h"
#include "services/debug/DebugConsoleInitalizer.h"
#include "services/promo/PromoController.h"
#include "screen/FinancesTab.h"
#include "screen/ItemFormBig.h"
#include "screen/SubTab.h"
#include "shell/Settings.h"
#include "tutorial/TutorController.h"
#include "ui/MainVisualFeature.h"

namespace {

// The casino's panels, last in the order: the slot machine's help card, the
// machine, the roulette. A spinning machine holds the key.
void CloseCasino() {
    SlotController* slot = SlotController::OpenInstance();
    // The help card takes a press of its own, and the machine is closed only by a press that finds
    // no card.
    if (slot != nullptr && slot->isActive2()) {
        slot->CloseHelp();
    } else if (slot != nullptr) {
        slot->Close();
    } else if (Roulette* roulette = Roulette::OpenInstance()) {
        roulette->Close();
    }
}

}  // namespace

// The settings panel and the log console take the key themselves while open;
// a tutorial step holds it.
bool BackController::KeyIsOurs() {
    return !Settings::isActive() && !CasinoStake::AnySpinning() && !DebugConsoleInitalizer::ConsoleShown() &&
           !TutorController::IsTutorialNow();
}

void BackController::Update() {
    if (platform::Input::BackKeyDown() && KeyIsOurs()) DoBack();
}

void BackController::ToMaimScreen() {
    // Tested once, before the loop and not between its passes. Each pass takes one branch of
    // DoBack, so three stacked panels use up three of the five.
    if (!KeyIsOurs()) return;
    for (int i = 0; i < HomePresses; ++i) DoBack();
}

// Neither of these uses up the press: DoBack goes on to its panel chain afterwards, whether or not
// something was closed here.
void BackController::CloseMessageAndFocus() {
    MessageController* messages = MessageController::Instance();
    if (messages != nullptr && messages->isActive()) messages->CloseMessage();
    MainVisualFeature* focus = MainVisualFeature::Instance();
    if (focus != nullptr && focus->isActive) focus->Click();
}

void BackController::DoBack() {
    CloseMessageAndFocus();
    if (PromoController* promo = PromoController::OpenInstance()) {
        promo->ClickClose();
    } else if (DailyController* daily = DailyController::OpenInstance()) {
        daily->Close();
    } else if (FinancesTab* finances = FinancesTab::OpenInstance()) {
        finances->Close();
    } else if (ItemFormBig* card = ItemFormBig::OpenInstance()) {
        card->ClickClose();
    } else if (SubTab* subTab = SubTab::OpenInstance()) {
        subTab->Hide();
    } else if (GoalController* goals = GoalController::OpenInstance()) {
        goals->Close();
    } else if (MobileController* phone = MobileController::OpenInstance()) {
        phone->ClickMenu();
    } else {
        CloseCasino();
    }
}

// The sub-tab itself and the goals panel are not asked to close here, unlike in DoBack.
void BackController::OpenSubTab() {
    CloseMessageAndFocus();
    if (PromoController* promo = PromoController::OpenInstance()) promo->ClickClose();
    if (DailyController* daily = DailyController::OpenInstance()) daily->Close();
    if (FinancesTab* finances = FinancesTab::OpenInstance()) finances->Close();
    if (ItemFormBig* card = ItemFormBig::OpenInstance()) card->ClickClose();
    if (MobileController* phone = MobileController::OpenInstance()) phone->ClickMenu();
    if (SlotController* slot = SlotController::OpenInstance()) {
        // Help and machine both go in this one call, without the isActive2 test that splits them
        // over two back presses.
        slot->CloseHelp();
        slot->Close();
    }
    if (Roulette* roulette = Roulette::OpenInstance()) roulette->Close();
}
