#include "scenes/SlotPanelBuilder.h"

#include "minigames/CasinoTuning.h"
#include "minigames/SlotController.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/Text.h"
#include "scenes/CasinoStyle.h"
#include "scenes/MenuUi.h"
#include "scenes/UiBuilder.h"
#include "sound/SoundBank.h"

using namespace platform;
using S = CasinoStyle;

namespace {

constexpr float CabinetWidth = 1020;
constexpr float CabinetHeight = 1320;
constexpr float CabinetTop = 50;
constexpr float ReelWidth = 200;
constexpr float ReelGap = 16;
constexpr float ReelTop = 260;
constexpr float ReelHeight = 420;
constexpr float SymbolSize = 124;
constexpr float GhostStep = 34;
constexpr int GhostCount = 2;
constexpr float DisplayTop = 850;
constexpr float DisplayWidth = 300;
constexpr float DisplayHeight = 150;
constexpr int DisplayDigits = 9;
constexpr float DigitWidth = 28;
constexpr float ButtonsTop = 1060;

float ReelsLeft() { return (CabinetWidth - 4 * ReelWidth - 3 * ReelGap) / 2; }

}  // namespace

SlotController* SlotPanelBuilder::Build(GameObject* overlay) {
    GameObject* root = overlay->CreateChild("SlotMachine");
    root->Transform().Stretch();
    root->SetActive(false);
    auto* slot = root->AddComponent<SlotController>();
    ApplyTuning(*slot);

    // An opaque veil: it keeps taps off the screen below and is cheap to draw.
    Image* field = UiBuilder::Panel(root, "Field", Color::FromHex("#12060A"));
    field->gameObject().Transform().Stretch();
    field->gameObject().AddComponent<Button>()->targetGraphic = field;
    slot->FieldGO = &field->gameObject();

    GameObject* cabinet = field->gameObject().CreateChild("Cabinet");
    cabinet->Transform().SetAnchored({0.5f, 0}, {0, CabinetTop}, {CabinetWidth, CabinetHeight}, {0.5f, 0});
    S::Slab(cabinet, "Rim", S::Gold(), 60);
    S::Slab(cabinet, "Body", S::Crimson(), 50, 10);
    Image* top = UiBuilder::Picture(cabinet, "Top", slot->topNormal);
    top->raycastTarget = false;
    top->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 16}, {600, 160}, {0.5f, 0});
    slot->TopImage = top;

    BuildLamps(cabinet, *slot);
    BuildReels(cabinet, *slot);
    BuildIndicators(cabinet, *slot);
    BuildDisplays(cabinet, *slot);
    BuildButtons(cabinet, *slot);

    Button* close = UiBuilder::SymbolButton(&field->gameObject(), "Close", "×", S::Wine(), S::Gold());
    MenuUi::Place(&close->gameObject(), 1080 - 24 - 110, 4, 110, 110);
    close->onClick.AddListener(close, [slot] { slot->Close(); });
    BuildHelp(&field->gameObject(), *slot);
    field->gameObject().SetActive(false);
    root->SetActive(true);
    return slot;
}

void SlotPanelBuilder::ApplyTuning(SlotController& slot) {
    const CasinoTuning::Slot& t = CasinoTuning::Get().slot;
    slot.minAge = t.minAge;
    slot.Results = t.Results;
    slot.extraSeconds = t.extraSeconds;
    slot.maxSpeed = t.maxSpeed;
    slot.copySpeed = t.copySpeed;
    slot.maxCopyAlfa = t.maxCopyAlfa;
    slot.timeToStart = t.timeToStart;
    slot.timeToWait = t.timeToWait;
    slot.border = t.border;
    slot.offset = t.offset;
    slot.coinDPosition = t.coinDPosition;
    slot.coinDForce = t.coinDForce;
    slot.coinDAngle = t.coinDAngle;
    slot.coinDFYmin = t.coinDFYmin;
    slot.coinDelay = t.coinDelay;
    slot.coinSize = t.coinSize;
    slot.coinSprite = "casino/coin.svg";
    platform::Rigidbody::gravity = t.coinGravity;
    slot.lampDelay = t.lampDelay;
    slot.clipRotate = SoundBank::Get().slotRotate;
    slot.clipStop = SoundBank::Get().slotStop;
    slot.topNormal = "casino/slot_top.svg";
    slot.topFire = "casino/slot_top_fire.svg";
    slot.xActive = S::Gold();
    slot.xInactive = S::Wine();
    slot.lampOn = Color::FromHex("#FFE58A");
    slot.lampOff = Color::FromHex("#6B3A2A");
}

// Each reel is a cream window that clips its six symbols; the gold marks
// at both ends of the middle row are the pay line.
void SlotPanelBuilder::BuildReels(GameObject* cabinet, SlotController& slot) {
    const float left = ReelsLeft();
    Image* frame = S::Face(cabinet, "ReelFrame", S::Display(), 28);
    MenuUi::Place(&frame->gameObject(), left - 20, ReelTop - 20, 4 * ReelWidth + 3 * ReelGap + 40,
             ReelHeight + 40);
    for (int k = 0; k < SlotController::Reels; ++k) {
        Image* window = S::Face(cabinet, "Reel" + std::to_string(k + 1), S::Cream(), 18);
        MenuUi::Place(&window->gameObject(), left + k * (ReelWidth + ReelGap), ReelTop, ReelWidth,
                 ReelHeight);
        window->gameObject().AddComponent<Mask>();
        auto& reel = slot.Slots[static_cast<std::size_t>(k)];
        for (int i = 0; i < SlotController::Symbols; ++i) {
            GameObject* holder = window->gameObject().CreateChild("Symbol" + std::to_string(i));
            holder->Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, {SymbolSize, SymbolSize});
            SlotOne one;
            one.holder = holder;
            const std::string sprite = "casino/symbol_" + std::to_string(i) + ".svg";
            for (int g = 0; g < GhostCount; ++g) {
                Image* ghost = UiBuilder::Picture(holder, "Ghost" + std::to_string(g), sprite);
                ghost->raycastTarget = false;
                ghost->gameObject().Transform().Stretch(0, -GhostStep * (g + 1), 0, GhostStep * (g + 1));
                one.copies.emplace_back(ghost);
            }
            Image* picture = UiBuilder::Picture(holder, "Image", sprite);
            picture->raycastTarget = false;
            picture->gameObject().Transform().Stretch();
            one.image = picture;
            one.Position(SlotController::RestPositions[static_cast<std::size_t>(i)]);
            one.Initiate(0);
            reel.push_back(one);
        }
    }
    for (float x : {left - 34.0f, left + 4 * ReelWidth + 3 * ReelGap + 6}) {
        Image* mark = S::Face(cabinet, "PayLine", S::Gold(), 8);
        MenuUi::Place(&mark->gameObject(), x, ReelTop + ReelHeight / 2 - 8, 28, 16);
    }
}

// Fourteen lamps round the reels, in the order the chase runs: along the
// top, down the right, back along the bottom, up the left.
void SlotPanelBuilder::BuildLamps(GameObject* cabinet, SlotController& slot) {
    const float left = ReelsLeft() - 44;
    const float right = CabinetWidth - ReelsLeft() + 44;
    const float top = ReelTop - 44;
    const float bottom = ReelTop + ReelHeight + 44;
    std::vector<Vec2> places;
    for (int i = 0; i < 5; ++i) places.push_back({left + (right - left) * (i + 0.5f) / 5, top});
    for (int i = 0; i < 2; ++i) places.push_back({right, top + (bottom - top) * (i + 1) / 3});
    for (int i = 4; i >= 0; --i) places.push_back({left + (right - left) * (i + 0.5f) / 5, bottom});
    for (int i = 1; i >= 0; --i) places.push_back({left, top + (bottom - top) * (i + 1) / 3});
    const int count = std::min(static_cast<int>(places.size()), CasinoTuning::Get().slot.lampCount);
    for (int i = 0; i < count; ++i) {
        Image* lamp = UiBuilder::Picture(cabinet, "Lamp" + std::to_string(i), "casino/lamp.svg");
        lamp->raycastTarget = false;
        lamp->color = slot.lampOff;
        const Vec2 at = places[static_cast<std::size_t>(i)];
        MenuUi::Place(&lamp->gameObject(), at.x - 22, at.y - 22, 44, 44);
        slot.Lamps.emplace_back(lamp);
    }
}

void SlotPanelBuilder::BuildIndicators(GameObject* cabinet, SlotController& slot) {
    const char* labels[] = {"×2", "×3", "×4"};
    for (int i = 0; i < 3; ++i) {
        Image* pill = S::Face(cabinet, std::string("X") + std::to_string(i + 2), slot.xInactive, 30);
        MenuUi::Place(&pill->gameObject(), 140 + i * 270, ReelTop + ReelHeight + 64, 200, 64);
        Text* label = UiBuilder::Label(&pill->gameObject(), "Label", labels[i], 42, Color::White(), true);
        label->gameObject().Transform().Stretch();
        slot.XImages[static_cast<std::size_t>(i)] = pill;
    }
}

void SlotPanelBuilder::BuildDisplays(GameObject* cabinet, SlotController& slot) {
    const float gap = (CabinetWidth - 3 * DisplayWidth) / 4;
    BuildDisplay(cabinet, "WinDisplay", "SlotWin", gap, slot.SlotWin);
    BuildDisplay(cabinet, "SumDisplay", "CasinoTotalWon", 2 * gap + DisplayWidth, slot.SlotSum);
    BuildDisplay(cabinet, "BonusDisplay", "CasinoBonusSpins", 3 * gap + 2 * DisplayWidth, slot.SlotBonus);
}

// A dark window of digits, units on the right, a gap every three.
void SlotPanelBuilder::BuildDisplay(GameObject* cabinet, const std::string& name,
                                    const std::string& captionKey, float x,
                                    SlotSpecialNumber& number) {
    Image* window = S::Face(cabinet, name, S::Display(), 22);
    MenuUi::Place(&window->gameObject(), x, DisplayTop, DisplayWidth, DisplayHeight);
    Text* caption = S::Caption(&window->gameObject(), "Caption", captionKey, 28, S::Gold().WithAlpha(0.8f));
    MenuUi::Place(&caption->gameObject(), 12, 8, DisplayWidth - 24, 40);
    float right = DisplayWidth - 14;
    for (int k = 0; k < DisplayDigits; ++k) {
        if (k > 0 && k % 3 == 0) {
            Text* point = UiBuilder::Label(&window->gameObject(), "Point" + std::to_string(k / 3 - 1),
                                           ".", 30, S::Gold(), true);
            point->wrap = false;
            point->fit = TextFit::Shrink;
            MenuUi::Place(&point->gameObject(), right - 10, 56, 10, 80);
            number.PointGOs.emplace_back(&point->gameObject());
            right -= 10;
        }
        Text* digit = UiBuilder::Label(&window->gameObject(), "Digit" + std::to_string(k), "0", 42,
                                       S::Gold(), true);
        digit->wrap = false;
        digit->fit = TextFit::Shrink;
        MenuUi::Place(&digit->gameObject(), right - DigitWidth, 56, DigitWidth, 80);
        number.NumGOs.emplace_back(&digit->gameObject());
        number.NumImages.emplace_back(digit);
        right -= DigitWidth;
    }
    number.SetValue(0);
}

void SlotPanelBuilder::BuildButtons(GameObject* cabinet, SlotController& slot) {
    struct PressLook {
        const char* name;
        float x, w;
        Color normal, lit;
        SlotController::PressButton* parts;
        void (SlotController::*press)();
    };
    const PressLook looks[] = {
        {"Bonus", 60, 280, S::Green(), Color::FromHex("#7BE0A6"), &slot.AdButton, &SlotController::PressAdDown},
        {"Spin", 360, 360, S::Red(), Color::FromHex("#FFD43B"), &slot.StartButton, &SlotController::PressStartDown},
        {"Help", 740, 220, Color::FromHex("#2E4A66"), S::Gold(), &slot.AskButton, &SlotController::PressAskDown},
    };
    SlotController* owner = &slot;
    for (const PressLook& look : looks) {
        Image* hit = UiBuilder::Panel(cabinet, look.name, Color::Clear(), 40);
        MenuUi::Place(&hit->gameObject(), look.x, ButtonsTop, look.w, 200);
        auto* button = hit->gameObject().AddComponent<Button>();
        button->targetGraphic = hit;
        const auto press = look.press;
        button->onClick.AddListener(button, [owner, press] { (owner->*press)(); });
        GameObject* faces[2];
        for (int lit = 0; lit < 2; ++lit) {
            Image* face = S::Face(&hit->gameObject(), lit ? "Lit" : "Normal", lit ? look.lit : look.normal, 40);
            face->gameObject().Transform().Stretch();
            faces[lit] = &face->gameObject();
        }
        look.parts->normal = faces[0];
        look.parts->lit = faces[1];
        faces[1]->SetActive(false);
    }
    for (int lit = 0; lit < 2; ++lit) {
        GameObject* face = lit ? slot.StartButton.lit.Get() : slot.StartButton.normal.Get();
        const Color ink = lit ? S::Crimson() : Color::White();
        Text* label = S::Caption(face, "Label", "SlotSpin", 64, ink);
        MenuUi::Place(&label->gameObject(), 20, 24, 320, 90);
        Text* cost = UiBuilder::Label(face, "Cost", "", 44, ink, true);
        cost->wrap = false;
        MenuUi::Place(&cost->gameObject(), 20, 114, 320, 60);
        (lit ? slot.CostText2 : slot.CostText1) = cost;
    }
    for (int lit = 0; lit < 2; ++lit) {
        GameObject* bonus = lit ? slot.AdButton.lit.Get() : slot.AdButton.normal.Get();
        Image* icon = UiBuilder::Picture(bonus, "Icon", "icons/ad.svg");
        icon->raycastTarget = false;
        MenuUi::Place(&icon->gameObject(), 90, 16, 100, 100);
        Text* label = S::Caption(bonus, "Label", "CasinoBonusAd", 40, Color::White());
        MenuUi::Place(&label->gameObject(), 14, 120, 252, 66);
        GameObject* help = lit ? slot.AskButton.lit.Get() : slot.AskButton.normal.Get();
        Text* mark = UiBuilder::Label(help, "Label", "?", 120, lit ? S::Crimson() : Color::White(), true);
        mark->gameObject().Transform().Stretch();
    }
}

void SlotPanelBuilder::BuildHelp(GameObject* field, SlotController& slot) {
    Image* veil = UiBuilder::Panel(field, "Help", Color::Black().WithAlpha(0.6f));
    veil->gameObject().Transform().Stretch();
    veil->gameObject().AddComponent<Button>()->targetGraphic = veil;
    Image* card = S::Face(&veil->gameObject(), "Card", S::Cream(), 40);
    card->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, {900, 900});
    Text* title = S::Caption(&card->gameObject(), "Title", "SlotHelpTitle", 60, S::Crimson());
    MenuUi::Place(&title->gameObject(), 40, 40, 820, 80);
    Text* text = UiBuilder::Label(&card->gameObject(), "Text", "", 38, S::Black(), false);
    text->align = HAlign::Left;
    text->valign = VAlign::Top;
    text->fit = TextFit::Shrink;
    UiBuilder::Localize(text, "SlotHelpText");
    MenuUi::Place(&text->gameObject(), 50, 150, 800, 560);
    Button* ok = UiBuilder::TextButton(&card->gameObject(), "Ok", "", S::Red());
    UiBuilder::Localize(ok->gameObject().Find("Label")->GetComponent<Text>(), "SlotHelpOk");
    ok->gameObject().Transform().SetAnchored({0.5f, 1}, {0, -40}, {420, 130}, {0.5f, 1});
    SlotController* owner = &slot;
    ok->onClick.AddListener(ok, [owner] { owner->CloseHelp(); });
    slot.HelpGO = &veil->gameObject();
    veil->gameObject().SetActive(false);
}
