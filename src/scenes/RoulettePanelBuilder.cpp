/*
 * Builds the roulette panel in code and wires it to one Roulette component. Build makes an
 * inactive root, adds the component, copies the tuning into it and then lets one helper after
 * another add a part of the table. The helpers share no state but the table object and the
 * Roulette, in which they leave references to what they made. Measures come from RouletteStyle,
 * bets and cells from CasinoTuning, and clicks are passed on to the Roulette, its cells and its
 * chips. The root is activated last, with the field already hidden.
 */
#include "scenes/RoulettePanelBuilder.h"

#include <algorithm>
#include <string>

#include "minigames/CasinoTuning.h"
#include "minigames/Chip.h"
#include "minigames/Roulette.h"
#include "minigames/RouletteCell.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scenes/CasinoStyle.h"
#include "scenes/MenuUi.h"
#include "scenes/RouletteStyle.h"
#include "scenes/UiBuilder.h"

using namespace platform;
using S = CasinoStyle;

namespace {

// Taken from the wheel itself, so the loop over its numbers ends where the wheel's pockets do.
constexpr int PocketCount = RouletteWheel::Pockets;

// Red and black cells, the zero green; the others on the felt.
Color CellColour(const CasinoTuning::Cell& cell) {
    // The keys are tested first, so a red or black cell gets its colour whatever its numbers are.
    // Green needs zero to be the only number: {0} is green, while {0, 1, 2} or an empty list falls
    // through to the felt. The size test also has to come before numbers[0], which an empty list
    // does not have.
    if (cell.key == "RouletteRed") return S::Red();
    if (cell.key == "RouletteBlack") return S::Black();
    if (cell.numbers.size() == 1 && cell.numbers[0] == 0) return S::Green();
    return S::DarkFelt();
}

}  // namespace

// Returns the component with its panel hidden. The component sits on the root and the visible part
// on the field below it, so the field can be switched off while the Roulette stays active.
Roulette* RoulettePanelBuilder::Build(GameObject* overlay) {
    GameObject* root = overlay->CreateChild("Roulette");
    root->Transform().Stretch();
    // Inactive until the end, so the Roulette does not wake before its references are set.
    root->SetActive(false);
    auto* roulette = root->AddComponent<Roulette>();
    // Has to follow AddComponent, since it writes into the component's own fields.
    ApplyTuning(*roulette);
    const RouletteStyle& s = RouletteStyle::Get();

    // The field covers the whole overlay. As a button with no listener attached here, it takes the
    // taps that land beside the table.
    Image* field = UiBuilder::Panel(root, "Field", s.field);
    field->gameObject().Transform().Stretch();
    field->gameObject().AddComponent<Button>()->targetGraphic = field;
    roulette->FieldGO = &field->gameObject();

    // Anchored to the middle of the top edge with the same pivot, so the table hangs centred,
    // tableTop below the field's top.
    GameObject* table = field->gameObject().CreateChild("Table");
    table->Transform().SetAnchored({0.5f, 0}, {0, s.tableTop}, s.tableSize, {0.5f, 0});
    // The rim goes in before the felt, which lies over it; the felt's inset leaves the wood
    // showing as a border.
    S::Slab(table, "Rim", S::Wood(), s.tableRimCorner);
    S::Slab(table, "Felt", S::Felt(), s.tableFeltCorner, s.tableFeltInset);
    // The line opens with the Roulette's own key for betting, so the component must exist by now.
    Text* status = S::Caption(table, "Status", roulette->keyBet, s.statusFont, Color::White());
    // The left offset is taken off twice, which leaves the same space on the right: at 40 on a
    // table 1000 wide the line is 920 wide.
    MenuUi::Place(&status->gameObject(), s.statusAt, {s.tableSize.x - 2 * s.statusAt.x, s.statusHeight});
    roulette->StatusText = status;

    BuildWheel(table, *roulette);
    BuildInfo(table, *roulette);
    BuildCells(table, *roulette);
    BuildChips(table, *roulette);

    Button* close = UiBuilder::SymbolButton(table, "Close", "×", S::DarkFelt(), S::Gold());
    // Measured back from the right edge: on a table 1000 wide, an offset of 20 and a size of 60
    // put the left side at 920 and the right side at 980.
    MenuUi::Place(&close->gameObject(), s.tableSize.x - s.closeOffset.x - s.closeSize, s.closeOffset.y, s.closeSize,
                  s.closeSize);
    close->onClick.AddListener(close, [roulette] { roulette->Close(); });
    // The field is hidden before the root is activated; the other way round the panel would be
    // live and visible for a moment.
    field->gameObject().SetActive(false);
    root->SetActive(true);
    return roulette;
}

// Copies the rules of play from the tuning, so the Roulette has its own values to work on. The
// number radius is the exception: it is a measure of the picture and comes from the style.
void RoulettePanelBuilder::ApplyTuning(Roulette& roulette) {
    const CasinoTuning::Roulette& t = CasinoTuning::Get().roulette;
    roulette.minAge = t.minAge;
    roulette.chipBets = t.chipBets;
    roulette.RouletteCellQueue = t.cellQueue;
    roulette.pauseBetweenChips = t.pauseBetweenChips;
    roulette.pauseBetweenCells = t.pauseBetweenCells;
    roulette.maxTChips = t.maxTChips;
    roulette.maxTCells = t.maxTCells;
    roulette.deepChips = t.deepChips;
    roulette.deepCells = t.deepCells;
    roulette.numberRadius = RouletteStyle::Get().wheelNumberRadius;
}

// The wheel turns as one picture; its numbers ride round with it upright,
// and the ball runs on a holder from the centre.
void RoulettePanelBuilder::BuildWheel(GameObject* table, Roulette& roulette) {
    const RouletteStyle& s = RouletteStyle::Get();
    GameObject* area = table->CreateChild("Wheel");
    area->Transform().SetAnchored({0.5f, 0}, {0, s.wheelTop}, {s.wheelSize, s.wheelSize}, {0.5f, 0});
    // The disc and the centre are siblings. Numbers placed under the disc would tilt as it turns;
    // under the centre they are moved apart from it and can stay upright.
    Image* wheel = UiBuilder::Picture(area, "Disc", s.wheelPicture);
    wheel->raycastTarget = false;
    wheel->gameObject().Transform().Stretch();
    roulette.RouletteRotatePartRTs.emplace_back(&wheel->gameObject());
    GameObject* centre = area->CreateChild("Centre");
    // A point without size in the middle of the wheel, so positions of the numbers and the ball
    // count from the hub.
    centre->Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, {0, 0});
    // Labels are added in pocket order, not in the order of their values, so their place in the
    // list follows RouletteWheel::numbers. All of them start on the hub; no place on the rim is
    // given to them here.
    for (int i = 0; i < PocketCount; ++i) {
        const int number = RouletteWheel::numbers[static_cast<std::size_t>(i)];
        Text* label = UiBuilder::Label(centre, "Number" + std::to_string(number), std::to_string(number),
                                       s.wheelNumberFont, Color::White(), true);
        label->wrap = false;
        label->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, s.wheelNumberSize);
        roulette.RouletteAntiRotatePartRTs.emplace_back(&label->gameObject());
    }
    // Made after the numbers so that it lies over them, and hidden until the Roulette shows it.
    Image* ball = UiBuilder::Picture(centre, "Ball", s.ballPicture);
    ball->raycastTarget = false;
    ball->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, {s.wheelBallSize, s.wheelBallSize});
    ball->gameObject().SetActive(false);
    roulette.Ball = &ball->gameObject();
}

void RoulettePanelBuilder::BuildInfo(GameObject* table, Roulette& roulette) {
    const RouletteStyle& s = RouletteStyle::Get();
    const float margin = s.tableMargin;
    // One row of the table below. The span holds the left edge past the margin in x and the width
    // in y; value points at the Roulette's reference that is to receive the new label, which lets
    // one loop fill three different members.
    struct Box {
        const char* name;
        const char* key;
        Vec2 span;
        Weak<Text>* value;
    };
    const Box boxes[] = {{"LastWin", "RouletteLastWin", s.infoLastWin, &roulette.LastReward},
                         {"Sum", "CasinoTotalWon", s.infoSum, &roulette.RouletteSum},
                         {"Bonus", "CasinoBonusSpins", s.infoBonus, &roulette.RouletteBonus}};
    const Vec2 inset = s.infoCaptionAt;
    for (const Box& box : boxes) {
        const float w = box.span.y;
        Image* panel = S::Face(table, box.name, S::DarkFelt(), s.infoCorner);
        // With a margin of 20, a span of {210, 200} gives a box from 230 to 430.
        MenuUi::Place(&panel->gameObject(), margin + box.span.x, s.infoTop, w, s.infoHeight);
        Text* caption = S::Caption(&panel->gameObject(), "Caption", box.key, s.infoCaptionFont,
                                   S::Gold().WithAlpha(s.infoCaptionAlpha));
        MenuUi::Place(&caption->gameObject(), inset, {w - 2 * inset.x, s.infoCaptionHeight});
        // Empty at first; the Roulette writes the figure through the reference stored below.
        // Shrinking without wrapping keeps a long sum on one line inside its box.
        Text* value = UiBuilder::Label(&panel->gameObject(), "Value", "", s.infoValueFont, Color::White(), true);
        value->wrap = false;
        value->fit = TextFit::Shrink;
        MenuUi::Place(&value->gameObject(), inset.x, s.infoValueTop, w - 2 * inset.x, s.infoValueHeight);
        *box.value = value;
    }
    Button* ad = UiBuilder::TextButton(table, "BonusAd", "", S::Green());
    // The button is made with an empty text, and its label is then found by the child name "Label"
    // to be sized and localized.
    Text* label = ad->gameObject().Find("Label")->GetComponent<Text>();
    label->fontSize = s.infoAdFont;
    label->fit = TextFit::Shrink;
    UiBuilder::Localize(label, "CasinoBonusAd");
    // The width is whatever remains up to the right margin: with a table of 1000, a margin of 20
    // and a left of 700, the button runs from 720 to 980.
    MenuUi::Place(&ad->gameObject(), margin + s.infoAdLeft, s.infoTop, s.tableSize.x - 2 * margin - s.infoAdLeft,
                  s.infoHeight);
    Roulette* owner = &roulette;
    ad->onClick.AddListener(ad, [owner] { owner->ClickAd(); });
}

// The cells as the data lists them: the zero and the dozens on the first
// row, the even-money bets on the second.
void RoulettePanelBuilder::BuildCells(GameObject* table, Roulette& roulette) {
    const RouletteStyle& s = RouletteStyle::Get();
    const float margin = s.tableMargin;
    const float gap = s.cellsGap;
    const auto& cells = CasinoTuning::Get().roulette.cells;
    const int count = static_cast<int>(cells.size());
    // The first row takes up to four cells and the second all the rest: ten cells split into 4 and
    // 6. With four or fewer there is no second row, and its count of zero is never divided by.
    const int firstRow = std::min(count, 4);
    for (int i = 0; i < count; ++i) {
        const CasinoTuning::Cell& data = cells[static_cast<std::size_t>(i)];
        const bool top = i < firstRow;
        const int inRow = top ? firstRow : count - firstRow;
        const int column = top ? i : i - firstRow;
        // The gaps are taken off before dividing, so each row fills the table between its margins.
        // With a table of 1000, margin 20, gap 20 and four cells, a cell is (1000 - 40 - 60) / 4 =
        // 225 wide; they start at 20, 265, 510 and 755, and the last ends at 980.
        const float width = (s.tableSize.x - 2 * margin - (inRow - 1) * gap) / inRow;
        Image* face = UiBuilder::Panel(table, data.name, CellColour(data), s.cellsCorner);
        MenuUi::Place(&face->gameObject(), margin + column * (width + gap),
                      s.cellsTop + (top ? 0 : s.cellsHeight + gap), width, s.cellsHeight);
        auto* cell = face->gameObject().AddComponent<RouletteCell>();
        cell->xBet = data.xBet;
        cell->numbers = data.numbers;
        // Fully transparent at first and laid under the label; the cell gets the image so it can
        // light it up.
        Image* glow = S::Face(&face->gameObject(), "Glow", S::Gold().WithAlpha(0), s.cellsCorner);
        glow->gameObject().Transform().Stretch();
        cell->glow = glow;
        Text* label = UiBuilder::Label(&face->gameObject(), "Label", data.label, s.cellsFont, Color::White(), true);
        label->wrap = false;
        label->fit = TextFit::Shrink;
        // A cell with a key shows the localized text; one without keeps the label from the data,
        // as a plain number does.
        if (!data.key.empty()) UiBuilder::Localize(label, data.key);
        const Vec2 inset = s.cellsLabelInset;
        label->gameObject().Transform().Stretch(inset.x, inset.y, inset.x, inset.y);
        Image* marker = UiBuilder::Picture(&face->gameObject(), "Marker", s.markerPicture);
        marker->raycastTarget = false;
        // A chip laid on the cell's top edge, clear of its label.
        marker->gameObject().Transform().SetAnchored({1, 0}, {-s.cellsMarkerRight, 0},
                                                     {s.cellsMarkerSize, s.cellsMarkerSize}, {1, 0.5f});
        Text* markerText =
            UiBuilder::Label(&marker->gameObject(), "Value", "0", s.cellsMarkerFont, Color::White(), true);
        markerText->wrap = false;
        markerText->fit = TextFit::Shrink;
        const float pad = s.cellsMarkerInset;
        markerText->gameObject().Transform().Stretch(pad, pad, pad, pad);
        // Hidden with its "0" until a bet is shown on the cell.
        marker->gameObject().SetActive(false);
        cell->marker = &marker->gameObject();
        cell->markerImage = marker;
        cell->markerText = markerText;
        auto* button = face->gameObject().AddComponent<Button>();
        button->targetGraphic = face;
        button->onClick.AddListener(button, [cell] { cell->Click(); });
        roulette.RouletteCells.emplace_back(cell);
    }
}

void RoulettePanelBuilder::BuildChips(GameObject* table, Roulette& roulette) {
    const RouletteStyle& s = RouletteStyle::Get();
    const float size = s.chipsSize;
    const float raise = s.chipsRaise;
    const auto& tiers = CasinoTuning::Get().roulette.chipBets;
    // The first tier alone sets how many chips are made. Without tiers the row stays empty, but
    // the start button is still built.
    const int count = tiers.empty() ? 0 : static_cast<int>(tiers[0].size());
    GameObject* row = table->CreateChild("Chips");
    // The row is taller than a chip by the raise, which leaves room for a chip to move up within
    // it.
    MenuUi::Place(row, s.tableMargin, s.chipsTop, s.chipsRowWidth, size + raise);
    // Chips stand a size plus spacing apart, or closer if the row would overflow. In a row of 500
    // with size 80 and spacing 10, five chips step by 90; eight step by 420 / 7 = 60 and overlap,
    // the last one ending exactly at 500. A single chip takes a step of 0, which avoids dividing
    // by zero.
    const float step =
        count > 1 ? std::min(size + s.chipsSpacing, (s.chipsRowWidth - size) / static_cast<float>(count - 1)) : 0;
    for (int i = 0; i < count; ++i) {
        GameObject* holder = row->CreateChild("Chip" + std::to_string(i));
        holder->Transform().SetAnchored({0, 0}, {static_cast<float>(i) * step, raise}, {size, size}, {0, 0});
        auto* chip = holder->AddComponent<Chip>();
        // Offsets grow downwards, so the low position is the larger number and the raised one is
        // 0, the top of the row.
        chip->lowY = raise;
        chip->highY = 0;
        // There are eight faces, used in turn: chip 8 takes the picture of chip 0 again.
        Image* face = UiBuilder::Picture(holder, "Face", "casino/chip_" + std::to_string(i % 8) + ".svg");
        face->gameObject().Transform().Stretch();
        chip->image = face;
        Text* value = UiBuilder::Label(holder, "Value", "", s.chipsFont, Color::White(), true);
        value->wrap = false;
        value->fit = TextFit::Shrink;
        const float pad = s.chipsValueInset;
        value->gameObject().Transform().Stretch(pad, pad, pad, pad);
        chip->valueText = value;
        auto* button = holder->AddComponent<Button>();
        button->targetGraphic = face;
        button->onClick.AddListener(button, [chip] { chip->Click(); });
        roulette.Chips.emplace_back(chip);
    }
    Button* start = UiBuilder::TextButton(table, "Start", "", S::Red());
    Text* startLabel = start->gameObject().Find("Label")->GetComponent<Text>();
    startLabel->wrap = false;
    startLabel->fit = TextFit::Shrink;
    UiBuilder::Localize(startLabel, "RouletteStart");
    MenuUi::Place(&start->gameObject(), s.tableSize.x - s.tableMargin - s.chipsStartWidth,
                  s.chipsTop + s.chipsStartDrop, s.chipsStartWidth, size);
    Roulette* owner = &roulette;
    start->onClick.AddListener(start, [owner] { owner->StartRotate(); });
    // Not clickable from the start; the Roulette holds the reference through which it can be
    // enabled.
    start->interactable = false;
    roulette.StartButton = start;
}
