/*
 * Builds the slot machine's object tree and hands its parts to a SlotController, which runs the
 * game with them. Build creates the controller first and copies the tuning and style into it,
 * because the later steps read pictures and colours back from the controller. The cabinet's parts
 * are then made one group at a time, each storing its objects in the controller's fields.
 * Positions come from SlotStyle, with y growing downwards, and the reels' centred position is
 * shared by the reels and the lamps.
 */
#include "scenes/SlotPanelBuilder.h"

#include "minigames/CasinoTuning.h"
#include "minigames/SlotController.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/Text.h"
#include "scenes/CasinoStyle.h"
#include "scenes/MenuUi.h"
#include "scenes/Palette.h"
#include "scenes/SlotStyle.h"
#include "scenes/UiBuilder.h"
#include "sound/SoundBank.h"

using namespace platform;
using S = CasinoStyle;

namespace {

// Faint copies behind each symbol; a higher count puts further ones at ever larger steps.
constexpr int GhostCount = 2;
// Nine digits leave room for values up to 999.999.999.
constexpr int DisplayDigits = 9;

// Counts one gap fewer than reels, as there is none at the outer ends. With four reels 100 wide
// and gaps of 10 this gives 4 * 100 + 3 * 10 = 430.
float ReelsWidth() {
    const SlotStyle& s = SlotStyle::Get();
    return SlotController::Reels * s.reelsWidth + (SlotController::Reels - 1) * s.reelsGap;
}
// Centres the reels in the cabinet: a cabinet 600 wide with 430 of reels leaves 85 on each side.
float ReelsLeft() { return (SlotStyle::Get().cabinetSize.x - ReelsWidth()) / 2; }

}  // namespace

// Builds everything under an inactive root and switches the root on last, so the controller never
// sits on an active object while its references are still empty. The field below the root ends up
// inactive, so the panel starts hidden although the controller's own object is active.
SlotController* SlotPanelBuilder::Build(GameObject* overlay) {
    GameObject* root = overlay->CreateChild("SlotMachine");
    root->Transform().Stretch();
    root->SetActive(false);
    auto* slot = root->AddComponent<SlotController>();
    // Must come before the building steps: the crest uses topNormal, the lamps use lampOff and the
    // match indicators use xInactive, all set in here.
    ApplyTuning(*slot);
    const SlotStyle& s = SlotStyle::Get();

    // An opaque veil: it keeps taps off the screen below and is cheap to draw.
    Image* field = UiBuilder::Panel(root, "Field", s.field);
    field->gameObject().Transform().Stretch();
    field->gameObject().AddComponent<Button>()->targetGraphic = field;
    slot->FieldGO = &field->gameObject();

    GameObject* cabinet = field->gameObject().CreateChild("Cabinet");
    // Anchor and pivot are both the top centre, so cabinetTop is the distance from the field's top
    // edge to the cabinet's, and a wider cabinet grows evenly to both sides.
    cabinet->Transform().SetAnchored({0.5f, 0}, {0, s.cabinetTop}, s.cabinetSize, {0.5f, 0});
    S::Slab(cabinet, "Rim", S::Gold(), s.cabinetRimCorner);
    S::Slab(cabinet, "Body", S::Crimson(), s.cabinetBodyCorner, s.cabinetBodyInset);
    Image* top = UiBuilder::Picture(cabinet, "Top", slot->topNormal);
    top->raycastTarget = false;
    top->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.cabinetArtTop}, s.cabinetArtSize, {0.5f, 0});
    slot->TopImage = top;

    BuildLamps(cabinet, *slot);
    BuildReels(cabinet, *slot);
    BuildIndicators(cabinet, *slot);
    BuildDisplays(cabinet, *slot);
    BuildButtons(cabinet, *slot);

    Button* close = UiBuilder::SymbolButton(&field->gameObject(), "Close", "×", S::Wine(), S::Gold());
    // closeOffset.x is measured from the right edge, so it is turned into a left edge here. On a
    // reference width of 1000, an offset of 20 and a size of 80 put the button at x = 900.
    MenuUi::Place(&close->gameObject(), UiBuilder::Reference.x - s.closeOffset.x - s.closeSize, s.closeOffset.y,
                  s.closeSize, s.closeSize);
    close->onClick.AddListener(close, [slot] { slot->Close(); });
    BuildHelp(&field->gameObject(), *slot);
    // Hides the panel before the root goes active below; in the other order the panel would be
    // active for a moment.
    field->gameObject().SetActive(false);
    root->SetActive(true);
    return slot;
}

// Copies the game's numbers from CasinoTuning, the pictures and lamp colours from SlotStyle, the
// clips from SoundBank and the indicator colours from the casino palette into the controller. It
// creates no objects, so it can run before any part of the cabinet exists.
void SlotPanelBuilder::ApplyTuning(SlotController& slot) {
    const SlotStyle& s = SlotStyle::Get();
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
    slot.coinSprite = s.coinPicture;
    // Gravity is a static of Rigidbody, not a field of this slot, so the value set for the coins
    // is shared by whatever else reads it.
    platform::Rigidbody::gravity = t.coinGravity;
    slot.lampDelay = t.lampDelay;
    slot.clipRotate = SoundBank::Get().slotRotate;
    slot.clipStop = SoundBank::Get().slotStop;
    slot.topNormal = s.topPicture;
    slot.topFire = s.topFirePicture;
    slot.xActive = S::Gold();
    slot.xInactive = S::Wine();
    slot.lampOn = s.lampOn;
    slot.lampOff = s.lampOff;
}

// Each reel is a cream window that clips its six symbols; the gold marks
// at both ends of the middle row are the pay line.
void SlotPanelBuilder::BuildReels(GameObject* cabinet, SlotController& slot) {
    const SlotStyle& s = SlotStyle::Get();
    const float left = ReelsLeft();
    const float margin = s.reelsFrameMargin;
    Image* frame = S::Face(cabinet, "ReelFrame", S::Display(), s.reelsFrameCorner);
    // The frame reaches past the reels by the margin on all four sides, hence twice the margin in
    // width and height. With left 85, width 430 and margin 10 it starts at 75 and is 450 wide.
    MenuUi::Place(&frame->gameObject(), left - margin, s.reelsTop - margin, ReelsWidth() + 2 * margin,
                  s.reelsHeight + 2 * margin);
    for (int k = 0; k < SlotController::Reels; ++k) {
        Image* window = S::Face(cabinet, "Reel" + std::to_string(k + 1), S::Cream(), s.reelsWindowCorner);
        // Reels stand one width plus one gap apart: from 85, with width 100 and gap 10, the third
        // one (k = 2) starts at 305.
        MenuUi::Place(&window->gameObject(), left + k * (s.reelsWidth + s.reelsGap), s.reelsTop, s.reelsWidth,
                      s.reelsHeight);
        // Symbols and ghosts are children of the window, so the mask cuts off what moves beyond
        // its edges.
        window->gameObject().AddComponent<Mask>();
        // Symbols are appended in index order, so an entry's place in the list is also the number
        // in its picture name and its index in RestPositions.
        auto& reel = slot.Slots[static_cast<std::size_t>(k)];
        for (int i = 0; i < SlotController::Symbols; ++i) {
            GameObject* holder = window->gameObject().CreateChild("Symbol" + std::to_string(i));
            holder->Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, {s.reelsSymbolSize, s.reelsSymbolSize});
            SlotOne one;
            one.holder = holder;
            const std::string sprite = "casino/symbol_" + std::to_string(i) + ".svg";
            for (int g = 0; g < GhostCount; ++g) {
                Image* ghost = UiBuilder::Picture(holder, "Ghost" + std::to_string(g), sprite);
                ghost->raycastTarget = false;
                // The first ghost is one step away and the second two: a step of 12 gives 12 and
                // 24.
                const float shift = s.reelsGhostStep * static_cast<float>(g + 1);
                // Equal and opposite vertical offsets move the ghost along the reel without
                // changing its size.
                ghost->gameObject().Transform().Stretch(0, -shift, 0, shift);
                one.copies.emplace_back(ghost);
            }
            Image* picture = UiBuilder::Picture(holder, "Image", sprite);
            picture->raycastTarget = false;
            picture->gameObject().Transform().Stretch();
            one.image = picture;
            one.Position(SlotController::RestPositions[static_cast<std::size_t>(i)]);
            one.Initiate(0);
            // push_back stores a copy, so the entry is added only after its holder, ghosts, image
            // and position are set; later changes to the local one would not reach the reel.
            reel.push_back(one);
        }
    }
    const Vec2 mark = s.reelsPayLineSize;
    // The left mark ends one gap before the reels and the right one starts one gap after them.
    // With reels from 85 to 515, a gap of 5 and a mark 20 wide, they start at 60 and 520.
    for (float x : {left - s.reelsPayLineGap - mark.x, left + ReelsWidth() + s.reelsPayLineGap}) {
        Image* line = S::Face(cabinet, "PayLine", S::Gold(), s.reelsPayLineCorner);
        MenuUi::Place(&line->gameObject(), x, s.reelsTop + s.reelsHeight / 2 - mark.y / 2, mark.x, mark.y);
    }
}

// Fourteen lamps round the reels, in the order the chase runs: along the
// top, down the right, back along the bottom, up the left.
void SlotPanelBuilder::BuildLamps(GameObject* cabinet, SlotController& slot) {
    const SlotStyle& s = SlotStyle::Get();
    const float left = ReelsLeft() - s.lampsOut;
    // The reels are centred, so the cabinet's width less ReelsLeft is their right edge: 600 - 85 =
    // 515, plus lampsOut.
    const float right = s.cabinetSize.x - ReelsLeft() + s.lampsOut;
    const float top = s.reelsTop - s.lampsOut;
    const float bottom = s.reelsTop + s.reelsHeight + s.lampsOut;
    std::vector<Vec2> places;
    // Each lamp takes the middle of one fifth of the row, which keeps the corners free. From 75 to
    // 525 they land on 120, 210, 300, 390 and 480.
    for (int i = 0; i < 5; ++i) places.push_back({left + (right - left) * (i + 0.5f) / 5, top});
    // The two side lamps stand at one third and two thirds of the height.
    for (int i = 0; i < 2; ++i) places.push_back({right, top + (bottom - top) * (i + 1) / 3});
    // Counts down, as the chase comes back from right to left here, and the loop below climbs the
    // left side likewise.
    for (int i = 4; i >= 0; --i) places.push_back({left + (right - left) * (i + 0.5f) / 5, bottom});
    for (int i = 1; i >= 0; --i) places.push_back({left, top + (bottom - top) * (i + 1) / 3});
    // The tuning can ask for fewer lamps but not for more than there are places. A lampCount of 12
    // drops the last two places, which are those on the left side; zero makes none.
    const int count = std::min(static_cast<int>(places.size()), CasinoTuning::Get().slot.lampCount);
    for (int i = 0; i < count; ++i) {
        Image* lamp = UiBuilder::Picture(cabinet, "Lamp" + std::to_string(i), s.lampPicture);
        lamp->raycastTarget = false;
        lamp->color = slot.lampOff;
        const Vec2 at = places[static_cast<std::size_t>(i)];
        const float size = s.lampsSize;
        // The places are lamp centres, while Place takes the top left corner, so half the size
        // comes off: centre 120 and size 20 give x = 110.
        MenuUi::Place(&lamp->gameObject(), at.x - size / 2, at.y - size / 2, size, size);
        slot.Lamps.emplace_back(lamp);
    }
}

// Index i stands for a multiplier of i + 2 in the object's name, its label and its place in
// XImages, so XImages[0] is the ×2 pill. All three start in the inactive colour.
void SlotPanelBuilder::BuildIndicators(GameObject* cabinet, SlotController& slot) {
    const SlotStyle& s = SlotStyle::Get();
    const char* labels[] = {"×2", "×3", "×4"};
    for (int i = 0; i < 3; ++i) {
        Image* pill = S::Face(cabinet, std::string("X") + std::to_string(i + 2), slot.xInactive, s.multipliersCorner);
        MenuUi::Place(&pill->gameObject(),
                      {s.multipliersLeft + i * s.multipliersStep, s.reelsTop + s.reelsHeight + s.multipliersDrop},
                      s.multipliersSize);
        Text* label =
            UiBuilder::Label(&pill->gameObject(), "Label", labels[i], s.multipliersFont, Color::White(), true);
        label->gameObject().Transform().Stretch();
        slot.XImages[static_cast<std::size_t>(i)] = pill;
    }
}

void SlotPanelBuilder::BuildDisplays(GameObject* cabinet, SlotController& slot) {
    const float width = SlotStyle::Get().displaysSize.x;
    // Three windows leave four equal gaps, counting both edges. In a cabinet 600 wide with windows
    // of 180 the gap is 15, and the windows start at 15, 210 and 405.
    const float gap = (SlotStyle::Get().cabinetSize.x - 3 * width) / 4;
    BuildDisplay(cabinet, "WinDisplay", "SlotWin", gap, slot.SlotWin);
    BuildDisplay(cabinet, "SumDisplay", "CasinoTotalWon", 2 * gap + width, slot.SlotSum);
    BuildDisplay(cabinet, "BonusDisplay", "CasinoBonusSpins", 3 * gap + 2 * width, slot.SlotBonus);
}

// A dark window of digits, units on the right, a gap every three.
void SlotPanelBuilder::BuildDisplay(GameObject* cabinet, const std::string& name, const std::string& captionKey,
                                    float x, SlotSpecialNumber& number) {
    const SlotStyle& s = SlotStyle::Get();
    const float width = s.displaysSize.x;
    Image* window = S::Face(cabinet, name, S::Display(), s.displaysCorner);
    MenuUi::Place(&window->gameObject(), {x, s.displaysTop}, s.displaysSize);
    Text* caption = S::Caption(&window->gameObject(), "Caption", captionKey, s.displaysCaptionFont,
                               S::Gold().WithAlpha(s.displaysCaptionAlpha));
    MenuUi::Place(&caption->gameObject(), s.displaysCaptionAt,
                  {width - 2 * s.displaysCaptionAt.x, s.displaysCaptionHeight});
    // Runs leftwards as the right edge of the next part. With right at 190, digits 18 wide and
    // points 6 wide, digits 0 to 2 start at 172, 154 and 136, the first point at 130 and digit 3
    // at 112.
    float right = width - s.displaysDigitsRight;
    for (int k = 0; k < DisplayDigits; ++k) {
        // True at k = 3 and k = 6 only, so a point goes in before the thousands and the millions
        // digit and none stands right of the units.
        if (k > 0 && k % 3 == 0) {
            Text* point = UiBuilder::Label(&window->gameObject(), "Point" + std::to_string(k / 3 - 1), ".",
                                           s.displaysPointFont, S::Gold(), true);
            point->wrap = false;
            point->fit = TextFit::Shrink;
            MenuUi::Place(&point->gameObject(), right - s.displaysPointWidth, s.displaysDigitsTop, s.displaysPointWidth,
                          s.displaysDigitHeight);
            number.PointGOs.emplace_back(&point->gameObject());
            right -= s.displaysPointWidth;
        }
        Text* digit = UiBuilder::Label(&window->gameObject(), "Digit" + std::to_string(k), "0", s.displaysDigitFont,
                                       S::Gold(), true);
        digit->wrap = false;
        digit->fit = TextFit::Shrink;
        MenuUi::Place(&digit->gameObject(), right - s.displaysDigitWidth, s.displaysDigitsTop, s.displaysDigitWidth,
                      s.displaysDigitHeight);
        // NumGOs and NumImages grow together, so the same index gives a digit's object and its
        // text, with index 0 the units.
        number.NumGOs.emplace_back(&digit->gameObject());
        number.NumImages.emplace_back(digit);
        right -= s.displaysDigitWidth;
    }
    // Comes last, when the number already holds all its digits and points.
    number.SetValue(0);
}

// Works in two passes. The first makes three clear hit areas, each with a normal and a lit face,
// and stores both faces in the controller. The second puts labels and icons on those faces, so it
// has to follow the first.
void SlotPanelBuilder::BuildButtons(GameObject* cabinet, SlotController& slot) {
    const SlotStyle& s = SlotStyle::Get();
    struct PressLook {
        const char* name;
        Vec2 span;
        Color normal, lit;
        SlotController::PressButton* parts;
        void (SlotController::*press)();
    };
    const PressLook looks[] = {
        {"Bonus", s.buttonsBonus, S::Green(), s.bonusLit, &slot.AdButton, &SlotController::PressAdDown},
        {"Spin", s.buttonsSpin, S::Red(), s.spinLit, &slot.StartButton, &SlotController::PressStartDown},
        {"Help", s.buttonsHelp, Palette::Slate(), S::Gold(), &slot.AskButton, &SlotController::PressAskDown},
    };
    SlotController* owner = &slot;
    for (const PressLook& look : looks) {
        Image* hit = UiBuilder::Panel(cabinet, look.name, Color::Clear(), s.buttonsCorner);
        // The span's x is the left edge and its y the width; top and height are shared by all
        // three buttons.
        MenuUi::Place(&hit->gameObject(), look.span.x, s.buttonsTop, look.span.y, s.buttonsHeight);
        auto* button = hit->gameObject().AddComponent<Button>();
        button->targetGraphic = hit;
        // Copied out of the table because the handler runs long after the local looks array is
        // gone.
        const auto press = look.press;
        button->onClick.AddListener(button, [owner, press] { (owner->*press)(); });
        GameObject* faces[2];
        for (int lit = 0; lit < 2; ++lit) {
            Image* face =
                S::Face(&hit->gameObject(), lit ? "Lit" : "Normal", lit ? look.lit : look.normal, s.buttonsCorner);
            face->gameObject().Transform().Stretch();
            faces[lit] = &face->gameObject();
        }
        look.parts->normal = faces[0];
        look.parts->lit = faces[1];
        // One face shows at a time, and each button starts with the normal one.
        faces[1]->SetActive(false);
    }
    // Each face carries its own label and cost, since hiding a face hides its children too. The
    // controller therefore gets two cost texts: CostText1 on the normal face and CostText2 on the
    // lit one.
    for (int lit = 0; lit < 2; ++lit) {
        GameObject* face = lit ? slot.StartButton.lit.Get() : slot.StartButton.normal.Get();
        const Color ink = lit ? S::Crimson() : Color::White();
        Text* label = S::Caption(face, "Label", "SlotSpin", s.buttonsSpinFont, ink);
        MenuUi::Place(&label->gameObject(), s.buttonsSpinAt, s.buttonsSpinSize);
        Text* cost = UiBuilder::Label(face, "Cost", "", s.buttonsCostFont, ink, true);
        cost->wrap = false;
        MenuUi::Place(&cost->gameObject(), s.buttonsCostAt, s.buttonsCostSize);
        (lit ? slot.CostText2 : slot.CostText1) = cost;
    }
    for (int lit = 0; lit < 2; ++lit) {
        GameObject* bonus = lit ? slot.AdButton.lit.Get() : slot.AdButton.normal.Get();
        Image* icon = UiBuilder::Picture(bonus, "Icon", "icons/ad.svg");
        icon->raycastTarget = false;
        MenuUi::Place(&icon->gameObject(), s.buttonsBonusIconAt, {s.buttonsBonusIconSize, s.buttonsBonusIconSize});
        Text* label = S::Caption(bonus, "Label", "CasinoBonusAd", s.buttonsBonusFont, Color::White());
        MenuUi::Place(&label->gameObject(), s.buttonsBonusAt, s.buttonsBonusSize);
        GameObject* help = lit ? slot.AskButton.lit.Get() : slot.AskButton.normal.Get();
        Text* mark = UiBuilder::Label(help, "Label", "?", s.buttonsHelpFont, lit ? S::Crimson() : Color::White(), true);
        mark->gameObject().Transform().Stretch();
    }
}

// Builds the help card on a veil over the whole field, hidden at first, and gives the veil to the
// controller as HelpGO. Hiding that one object hides the card with it.
void SlotPanelBuilder::BuildHelp(GameObject* field, SlotController& slot) {
    const SlotStyle& s = SlotStyle::Get();
    Image* veil = UiBuilder::Panel(field, "Help", s.helpVeil);
    veil->gameObject().Transform().Stretch();
    // This button has no listener: a tap beside the card lands on the veil and does not close the
    // help.
    veil->gameObject().AddComponent<Button>()->targetGraphic = veil;
    Image* card = S::Face(&veil->gameObject(), "Card", S::Cream(), s.helpCorner);
    card->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, {s.helpSize, s.helpSize});
    Text* title = S::Caption(&card->gameObject(), "Title", "SlotHelpTitle", s.helpTitleFont, S::Crimson());
    MenuUi::Place(&title->gameObject(), s.helpTitleAt, s.helpTitleSize);
    Text* text = UiBuilder::Label(&card->gameObject(), "Text", "", s.helpTextFont, S::Black(), false);
    text->align = HAlign::Left;
    text->valign = VAlign::Top;
    text->fit = TextFit::Shrink;
    UiBuilder::Localize(text, "SlotHelpText");
    MenuUi::Place(&text->gameObject(), s.helpTextAt, s.helpTextSize);
    Button* ok = UiBuilder::TextButton(&card->gameObject(), "Ok", "", S::Red());
    // Depends on TextButton naming its text child "Label"; the caption is created empty and gets
    // its words from the key.
    UiBuilder::Localize(ok->gameObject().Find("Label")->GetComponent<Text>(), "SlotHelpOk");
    // Anchored and pivoted at the bottom centre, so with y growing downwards the minus lifts the
    // button helpOkBottom above the card's lower edge.
    ok->gameObject().Transform().SetAnchored({0.5f, 1}, {0, -s.helpOkBottom}, s.helpOkSize, {0.5f, 1});
    SlotController* owner = &slot;
    ok->onClick.AddListener(ok, [owner] { owner->CloseHelp(); });
    slot.HelpGO = &veil->gameObject();
    veil->gameObject().SetActive(false);
}
