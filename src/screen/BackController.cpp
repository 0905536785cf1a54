#include "screen/BackController.h"

#include "minigames/CasinoStake.h"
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
#include "tutorial/TutorController.h"
#include "ui/MainVisualFeature.h"

namespace {

// The panel of that kind when it is open, else null.
template <class Panel>
Panel* Open() {
    return Panel::HasInstance() && Panel::Instance()->isActive() ? Panel::Instance() : nullptr;
}

// The casino's panels, last in the order: the slot machine's help card, the
// machine, the roulette. A spinning machine holds the key.
void CloseCasino() {
    SlotController* slot = Open<SlotController>();
    if (slot != nullptr && slot->isActive2()) {
        slot->CloseHelp();
    } else if (slot != nullptr) {
        slot->Close();
    } else if (Roulette* roulette = Open<Roulette>()) {
        roulette->Close();
    }
}

}  // namespace

// The settings panel takes the key itself while it is open.
bool BackController::KeyIsOurs() {
    return !Settings::isActive() && !CasinoStake::AnySpinning() && !TutorController::IsTutorialNow();
}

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
    if (DailyController* daily = Open<DailyController>()) {
        daily->Close();
    } else if (FinancesTab* finances = Open<FinancesTab>()) {
        finances->Close();
    } else if (ItemFormBig* card = Open<ItemFormBig>()) {
        card->ClickClose();
    } else if (SubTab* subTab = Open<SubTab>()) {
        subTab->Hide();
    } else if (GoalController* goals = Open<GoalController>()) {
        goals->Close();
    } else if (MobileController* phone = Open<MobileController>()) {
        phone->ClickMenu();
    } else {
        CloseCasino();
    }
}

void BackController::OpenSubTab() {
    CloseMessageAndFocus();
    if (DailyController* daily = Open<DailyController>()) daily->Close();
    if (FinancesTab* finances = Open<FinancesTab>()) finances->Close();
    if (ItemFormBig* card = Open<ItemFormBig>()) card->ClickClose();
    if (MobileController* phone = Open<MobileController>()) phone->ClickMenu();
    if (SlotController* slot = Open<SlotController>()) {
        slot->CloseHelp();
        slot->Close();
    }
    if (Roulette* roulette = Open<Roulette>()) roulette->Close();
}
