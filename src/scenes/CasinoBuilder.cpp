#include "scenes/CasinoBuilder.h"

#include <string>

#include "minigames/Roulette.h"
#include "minigames/SlotController.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/Text.h"
#include "scenes/CasinoStyle.h"
#include "scenes/MenuUi.h"
#include "scenes/GameScreenStyle.h"
#include "scenes/RoulettePanelBuilder.h"
#include "scenes/SlotPanelBuilder.h"
#include "scenes/UiBuilder.h"

using namespace platform;
using S = CasinoStyle;

namespace {

constexpr float OpenButtonWidth = 170;
constexpr float OpenButtonHeight = 200;
// Low in the corners of the main view, under the goals, daily and free-money
// column on the left and the phone and the thinking cloud on the right.
constexpr float OpenButtonTop = 810;
// Where the coins burst from: the middle of the machine's reels.
constexpr float CoinSourceY = 50 + 260 + 210;
constexpr float MachineBottom = 50 + 1320;

// An open button and its greyed twin in one place; the twin answers with
// the age message.
void OpenButton(GameObject* page, const std::string& name, const std::string& key,
                const std::string& icon, float x, Weak<GameObject>& open, Weak<GameObject>& greyed,
                const std::function<void()>& click) {
    for (int grey = 0; grey < 2; ++grey) {
        Image* face = UiBuilder::Panel(page, grey ? name + "Locked" : name,
                                       grey ? Color::FromHex("#3A4654") : S::Crimson(), 36);
        MenuUi::Place(&face->gameObject(), x, OpenButtonTop, OpenButtonWidth, OpenButtonHeight);
        auto* button = face->gameObject().AddComponent<Button>();
        button->targetGraphic = face;
        button->onClick.AddListener(button, click);
        Image* picture = UiBuilder::Picture(&face->gameObject(), "Icon", icon);
        picture->raycastTarget = false;
        if (grey) picture->color = Color{0.55f, 0.55f, 0.6f, 0.8f};
        MenuUi::Place(&picture->gameObject(), 25, 14, 120, 120);
        Text* label = UiBuilder::Label(&face->gameObject(), "Label", "", 32,
                                       grey ? Color::FromHex("#9AA7B5") : S::Gold(), true);
        label->wrap = false;
        label->fit = TextFit::Shrink;
        UiBuilder::Localize(label, key);
        MenuUi::Place(&label->gameObject(), 8, 140, OpenButtonWidth - 16, 48);
        if (grey) {
            Image* lock = UiBuilder::Picture(&face->gameObject(), "Lock", "ui/lock.svg");
            lock->raycastTarget = false;
            MenuUi::Place(&lock->gameObject(), OpenButtonWidth - 64, 8, 52, 52);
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

void CasinoBuilder::BuildOpenButtons(GameObject* lifePage) {
    const float m = GameScreenStyle::Get().margin;
    SlotController* slot = SlotController::Instance();
    Roulette* roulette = Roulette::Instance();
    OpenButton(lifePage, "Slots", "CasinoSlot", "casino/icon_slot.svg", m, slot->OpenButtonGO,
               slot->OpenButtonVoidGO, [slot] { slot->Show(); });
    OpenButton(lifePage, "RouletteOpen", "CasinoRoulette", "casino/icon_roulette.svg",
               1080 - m - OpenButtonWidth, roulette->OpenButtonGO, roulette->OpenButtonVoidGO,
               [roulette] { roulette->Show(); });
    slot->CheckOpenButton();
    roulette->CheckOpenButton();
}

// The coins fly above every panel. With the mask on they are cut off at
// the machine's bottom edge, as if they fell into its tray.
void CasinoBuilder::BuildCoinLayer(GameObject* canvas) {
    GameObject* mask = canvas->CreateChild("CoinMask");
    const float top = GameScreenStyle::Get().statusHeight;
    mask->Transform().Stretch(0, 0, 0, 0);
    mask->Transform().anchorMax = {1, 0};
    mask->Transform().pivot = {0.5f, 0};
    mask->Transform().sizeDelta = {0, top + MachineBottom};
    mask->AddComponent<Mask>()->SetEnabled(false);
    GameObject* parent = mask->CreateChild("Coins");
    parent->Transform().SetAnchored({0.5f, 0}, {0, top + CoinSourceY}, {0, 0});
    SlotController* slot = SlotController::Instance();
    slot->MaskGO = mask;
    slot->CoinParent = parent;
}
