#include "screen/BackController.h"

#include "minigames/Roulette.h"
#include "minigames/SlotController.h"
#include "phone/MessageController.h"
#include "phone/MobileController.h"
#include "platform/input/Input.h"
#include "progression/DailyController.h"
#include "progression/GoalController.h"
#include "screen/FinancesTab.h"
#include "screen/ItemFormBig.h"
#include "screen/SubTab.h"
#include "shell/Settings.h"
#include "ui/MainVisualFeature.h"

namespace {

FinancesTab* OpenFinances() {
    return FinancesTab::HasInstance() && FinancesTab::Instance()->isActive()
               ? FinancesTab::Instance()
               : nullptr;
}

ItemFormBig* OpenCard() {
    return ItemFormBig::HasInstance() && ItemFormBig::Instance()->isActive()
               ? ItemFormBig::Instance()
               : nullptr;
}

SubTab* OpenSubTabPanel() {
    return SubTab::HasInstance() && SubTab::Instance()->isActive() ? SubTab::Instance() : nullptr;
}

DailyController* OpenDaily() {
    return DailyController::HasInstance() && DailyController::Instance()->isActive() ? DailyController::Instance()
                                                                                      : nullptr;
}

GoalController* OpenGoals() {
    return GoalController::HasInstance() && GoalController::Instance()->isActive() ? GoalController::Instance()
                                                                                    : nullptr;
}

MobileController* OpenPhone() {
    return MobileController::HasInstance() && MobileController::Instance()->isActive()
               ? MobileController::Instance()
               : nullptr;
}

SlotController* OpenSlot() {
    return SlotController::HasInstance() && SlotController::Instance()->isActive()
               ? SlotController::Instance()
               : nullptr;
}

Roulette* OpenRoulette() {
    return Roulette::HasInstance() && Roulette::Instance()->isActive() ? Roulette::Instance()
                                                                       : nullptr;
}

bool Spinning() {
    return (SlotController::HasInstance() && SlotController::Instance()->isSlotActive) ||
           (Roulette::HasInstance() && Roulette::Instance()->isRouletting);
}

// The casino's panels, last in the order: the slot machine's help card, the
// machine, the roulette. A spinning machine holds the key.
void CloseCasino() {
    SlotController* slot = OpenSlot();
    if (slot != nullptr && slot->isActive2()) {
        slot->CloseHelp();
    } else if (slot != nullptr) {
        slot->Close();
    } else if (Roulette* roulette = OpenRoulette()) {
        roulette->Close();
    }
}

}  // namespace

// The settings panel takes the key itself while it is open.
bool BackController::KeyIsOurs() { return !Settings::isActive() && !Spinning(); }

void BackController::Update() {
    if (platform::Input::BackKeyDown() && KeyIsOurs()) DoBack();
}

void BackController::ToMaimScreen() {
    if (!KeyIsOurs()) return;
    for (int i = 0; i < HomePresses; ++i) DoBack();
}

void BackController::CloseMessageAndFocus() {
    MessageController* messages = MessageController::Instance();
    if (messages != nullptr && messages->isActive()) messages->CloseMessage();
    MainVisualFeature* focus = MainVisualFeature::Instance();
    if (focus != nullptr && focus->isActive) focus->Click();
}

void BackController::DoBack() {
    CloseMessageAndFocus();
    if (DailyController* daily = OpenDaily()) {
        daily->Close();
    } else if (FinancesTab* finances = OpenFinances()) {
        finances->Close();
    } else if (ItemFormBig* card = OpenCard()) {
        card->ClickClose();
    } else if (SubTab* subTab = OpenSubTabPanel()) {
        subTab->Hide();
    } else if (GoalController* goals = OpenGoals()) {
        goals->Close();
    } else if (MobileController* phone = OpenPhone()) {
        phone->ClickMenu();
    } else {
        CloseCasino();
    }
}

void BackController::OpenSubTab() {
    CloseMessageAndFocus();
    if (DailyController* daily = OpenDaily()) daily->Close();
    if (FinancesTab* finances = OpenFinances()) finances->Close();
    if (ItemFormBig* card = OpenCard()) card->ClickClose();
    if (MobileController* phone = OpenPhone()) phone->ClickMenu();
    if (SlotController* slot = OpenSlot()) {
        slot->CloseHelp();
        slot->Close();
    }
    if (Roulette* roulette = OpenRoulette()) roulette->Close();
}
