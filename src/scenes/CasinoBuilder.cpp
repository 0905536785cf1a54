#include "scenes/CasinoBuilder.h"

#include <string>

#include "minigames/Roulette.h"
#include "minigames/SlotController.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/Text.h"
#include "scenes/CasinoEntryStyle.h"
#include "scenes/CasinoStyle.h"
#include "scenes/GameScreenStyle.h"
#include "scenes/MenuUi.h"
#include "scenes/RoulettePanelBuilder.h"
#include "scenes/SlotPanelBuilder.h"
#include "scenes/SlotStyle.h"
#include "scenes/UiBuilder.h"

using namespace platform;
using S = CasinoStyle;

namespace {

// An open button and its greyed twin in one place; the twin answers with
// the age message.
void OpenButton(GameObject* page, const std::string& name, const std::string& key, const std::string& icon, float x,
                Weak<GameObject>& open, Weak<GameObject>& greyed, const std::function<void()>& click) {
    const CasinoEntryStyle& s = CasinoEntryStyle::Get();
    const float width = s.buttonSize.x;
    for (int grey = 0; grey < 2; ++grey) {
        Image* face =
            UiBuilder::Panel(page, grey ? name + "Locked" : name, grey ? s.locked : S::Crimson(), s.buttonCorner);
        MenuUi::Place(&face->gameObject(), {x, s.buttonTop}, s.buttonSize);
        auto* button = face->gameObject().AddComponent<Button>();
        button->targetGraphic = face;
        button->onClick.AddListener(button, click);
        Image* picture = UiBuilder::Picture(&face->gameObject(), "Icon", icon);
        picture->raycastTarget = false;
        if (grey) picture->color = s.lockedIcon;
        MenuUi::Place(&picture->gameObject(), s.buttonIconAt, {s.buttonIconSize, s.buttonIconSize});
        Text* label = UiBuilder::Label(&face->gameObject(), "Label", "", s.buttonLabelFont,
                                       grey ? s.lockedLabel : S::Gold(), true);
        label->wrap = false;
        label->fit = TextFit::Shrink;
        UiBuilder::Localize(label, key);
        MenuUi::Place(&label->gameObject(), s.buttonLabelAt, {width - 2 * s.buttonLabelAt.x, s.buttonLabelHeight});
        if (grey) {
            Image* lock = UiBuilder::Picture(&face->gameObject(), "Lock", s.lockPicture);
            lock->raycastTarget = false;
            MenuUi::Place(&lock->gameObject(), width - s.buttonLockRight - s.buttonLockSize, s.buttonLockTop,
                          s.buttonLockSize, s.buttonLockSize);
        }
        (grey ? greyed : open) = &face->gameObject();
    }
}

}  // namespace

void CasinoBuilder::Build(GameObject* canvas) {
    GameObject* overlay = canvas->Find("GameScreen/Overlays");
    GameObject* lifePage = canvas->Find("GameScreen/Pages/PageTabLife");
    if (overlay == nullptr || lifePage == nullptr) return;
    SlotPanelBuilder::Build(overlay);
    RoulettePanelBuilder::Build(overlay);
    BuildOpenButtons(lifePage);

    // Over the status panel too: nothing is tapped while the reels run.
    Image* catcher = UiBuilder::Panel(canvas, "SlotTapCatcher", Color::Clear());
    catcher->gameObject().Transform().Stretch();
    catcher->gameObject().AddComponent<Button>()->targetGraphic = catcher;
    catcher->gameObject().SetActive(false);
    SlotController::Instance()->TapCatcherGO = &catcher->gameObject();
    BuildCoinLayer(canvas);
}

// Low in the corners of the main view, under the goals, daily and free-money
// column on the left and the phone and the thinking cloud on the right.
void CasinoBuilder::BuildOpenButtons(GameObject* lifePage) {
    const CasinoEntryStyle& s = CasinoEntryStyle::Get();
    const float m = GameScreenStyle::Get().margin;
    SlotController* slot = SlotController::Instance();
    Roulette* roulette = Roulette::Instance();
    OpenButton(lifePage, "Slots", "CasinoSlot", s.slotPicture, m, slot->OpenButtonGO, slot->OpenButtonVoidGO,
               [slot] { slot->Show(); });
    OpenButton(lifePage, "RouletteOpen", "CasinoRoulette", s.roulettePicture,
               UiBuilder::Reference.x - m - s.buttonSize.x, roulette->OpenButtonGO, roulette->OpenButtonVoidGO,
               [roulette] { roulette->Show(); });
    slot->CheckOpenButton();
    roulette->CheckOpenButton();
}

// The coins fly above every panel. With the mask on they are cut off at
// the machine's bottom edge, as if they fell into its tray.
void CasinoBuilder::BuildCoinLayer(GameObject* canvas) {
    const SlotStyle& machine = SlotStyle::Get();
    GameObject* mask = canvas->CreateChild("CoinMask");
    const float top = GameScreenStyle::Get().statusHeight + machine.cabinetTop;
    mask->Transform().Stretch(0, 0, 0, 0);
    mask->Transform().anchorMax = {1, 0};
    mask->Transform().pivot = {0.5f, 0};
    mask->Transform().sizeDelta = {0, top + machine.cabinetSize.y};
    mask->AddComponent<Mask>()->SetEnabled(false);
    // Where the coins burst from: the middle of the machine's reels.
    GameObject* parent = mask->CreateChild("Coins");
    parent->Transform().SetAnchored({0.5f, 0}, {0, top + machine.reelsTop + machine.reelsHeight / 2}, {0, 0});
    SlotController* slot = SlotController::Instance();
    slot->MaskGO = mask;
    slot->CoinParent = parent;
}
