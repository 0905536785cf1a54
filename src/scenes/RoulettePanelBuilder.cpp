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
#include "scenes/UiBuilder.h"

using namespace platform;
using S = CasinoStyle;

namespace {

constexpr float TableWidth = 1040;
constexpr float TableHeight = 1440;
constexpr float TableTop = 30;
constexpr float WheelSize = 816;
constexpr float WheelTop = 84;
constexpr float NumberRadius = 298;
constexpr float InfoTop = 900;
constexpr float CellsTop = 1010;
constexpr float CellHeight = 96;
constexpr float CellGap = 10;
constexpr float ChipsTop = 1250;
constexpr float ChipSize = 146;
constexpr float ChipRaise = 34;
constexpr float Margin = 24;
constexpr int PocketCount = RouletteWheel::Pockets;

// Red and black cells, the zero green; the others on the felt.
Color CellColour(const CasinoTuning::Cell& cell) {
    if (cell.key == "RouletteRed") return S::Red();
    if (cell.key == "RouletteBlack") return S::Black();
    if (cell.numbers.size() == 1 && cell.numbers[0] == 0) return S::Green();
    return S::DarkFelt();
}

}  // namespace

Roulette* RoulettePanelBuilder::Build(GameObject* overlay) {
    GameObject* root = overlay->CreateChild("Roulette");
    root->Transform().Stretch();
    root->SetActive(false);
    auto* roulette = root->AddComponent<Roulette>();
    ApplyTuning(*roulette);

    Image* field = UiBuilder::Panel(root, "Field", Color::FromHex("#06140C"));
    field->gameObject().Transform().Stretch();
    field->gameObject().AddComponent<Button>()->targetGraphic = field;
    roulette->FieldGO = &field->gameObject();

    GameObject* table = field->gameObject().CreateChild("Table");
    table->Transform().SetAnchored({0.5f, 0}, {0, TableTop}, {TableWidth, TableHeight}, {0.5f, 0});
    S::Slab(table, "Rim", S::Wood(), 56);
    S::Slab(table, "Felt", S::Felt(), 44, 12);
    Text* status = S::Caption(table, "Status", roulette->keyBet, 46, Color::White());
    MenuUi::Place(&status->gameObject(), 140, 20, TableWidth - 280, 64);
    roulette->StatusText = status;

    BuildWheel(table, *roulette);
    BuildInfo(table, *roulette);
    BuildCells(table, *roulette);
    BuildChips(table, *roulette);

    Button* close = UiBuilder::SymbolButton(table, "Close", "×", S::DarkFelt(), S::Gold());
    MenuUi::Place(&close->gameObject(), TableWidth - 24 - 100, 18, 100, 100);
    close->onClick.AddListener(close, [roulette] { roulette->Close(); });
    field->gameObject().SetActive(false);
    root->SetActive(true);
    return roulette;
}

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
    roulette.numberRadius = NumberRadius;
}

// The wheel turns as one picture; its numbers ride round with it upright,
// and the ball runs on a holder from the centre.
void RoulettePanelBuilder::BuildWheel(GameObject* table, Roulette& roulette) {
    GameObject* area = table->CreateChild("Wheel");
    area->Transform().SetAnchored({0.5f, 0}, {0, WheelTop}, {WheelSize, WheelSize}, {0.5f, 0});
    Image* wheel = UiBuilder::Picture(area, "Disc", "casino/wheel.svg");
    wheel->raycastTarget = false;
    wheel->gameObject().Transform().Stretch();
    roulette.RouletteRotatePartRTs.emplace_back(&wheel->gameObject());
    GameObject* centre = area->CreateChild("Centre");
    centre->Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, {0, 0});
    for (int i = 0; i < PocketCount; ++i) {
        const int number = RouletteWheel::numbers[static_cast<std::size_t>(i)];
        Text* label = UiBuilder::Label(centre, "Number" + std::to_string(number), std::to_string(number),
                                       26, Color::White(), true);
        label->wrap = false;
        label->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, {48, 36});
        roulette.RouletteAntiRotatePartRTs.emplace_back(&label->gameObject());
    }
    Image* ball = UiBuilder::Picture(centre, "Ball", "casino/ball.svg");
    ball->raycastTarget = false;
    ball->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, {40, 40});
    ball->gameObject().SetActive(false);
    roulette.Ball = &ball->gameObject();
}

void RoulettePanelBuilder::BuildInfo(GameObject* table, Roulette& roulette) {
    struct Box {
        const char* name;
        const char* key;
        float x, w;
        Weak<Text>* value;
    };
    const Box boxes[] = {{"LastWin", "RouletteLastWin", Margin, 250, &roulette.LastReward},
                         {"Sum", "CasinoTotalWon", Margin + 262, 300, &roulette.RouletteSum},
                         {"Bonus", "CasinoBonusSpins", Margin + 574, 180, &roulette.RouletteBonus}};
    for (const Box& box : boxes) {
        Image* panel = S::Face(table, box.name, S::DarkFelt(), 20);
        MenuUi::Place(&panel->gameObject(), box.x, InfoTop, box.w, 80);
        Text* caption = S::Caption(&panel->gameObject(), "Caption", box.key, 24, S::Gold().WithAlpha(0.85f));
        MenuUi::Place(&caption->gameObject(), 10, 4, box.w - 20, 30);
        Text* value = UiBuilder::Label(&panel->gameObject(), "Value", "", 38, Color::White(), true);
        value->wrap = false;
        value->fit = TextFit::Shrink;
        MenuUi::Place(&value->gameObject(), 10, 32, box.w - 20, 46);
        *box.value = value;
    }
    Button* ad = UiBuilder::TextButton(table, "BonusAd", "", S::Green());
    Text* label = ad->gameObject().Find("Label")->GetComponent<Text>();
    label->fontSize = 34;
    label->fit = TextFit::Shrink;
    UiBuilder::Localize(label, "CasinoBonusAd");
    MenuUi::Place(&ad->gameObject(), Margin + 766, InfoTop, TableWidth - 2 * Margin - 766, 80);
    Roulette* owner = &roulette;
    ad->onClick.AddListener(ad, [owner] { owner->ClickAd(); });
}

// The cells as the data lists them: the zero and the dozens on the first
// row, the even-money bets on the second.
void RoulettePanelBuilder::BuildCells(GameObject* table, Roulette& roulette) {
    const auto& cells = CasinoTuning::Get().roulette.cells;
    const int count = static_cast<int>(cells.size());
    const int firstRow = std::min(count, 4);
    for (int i = 0; i < count; ++i) {
        const CasinoTuning::Cell& data = cells[static_cast<std::size_t>(i)];
        const bool top = i < firstRow;
        const int inRow = top ? firstRow : count - firstRow;
        const int column = top ? i : i - firstRow;
        const float width = (TableWidth - 2 * Margin - (inRow - 1) * CellGap) / inRow;
        Image* face = UiBuilder::Panel(table, data.name, CellColour(data), 16);
        MenuUi::Place(&face->gameObject(), Margin + column * (width + CellGap),
                 CellsTop + (top ? 0 : CellHeight + CellGap), width, CellHeight);
        auto* cell = face->gameObject().AddComponent<RouletteCell>();
        cell->xBet = data.xBet;
        cell->numbers = data.numbers;
        Image* glow = S::Face(&face->gameObject(), "Glow", S::Gold().WithAlpha(0), 16);
        glow->gameObject().Transform().Stretch();
        cell->glow = glow;
        Text* label = UiBuilder::Label(&face->gameObject(), "Label", data.label, 40, Color::White(), true);
        label->wrap = false;
        label->fit = TextFit::Shrink;
        if (!data.key.empty()) UiBuilder::Localize(label, data.key);
        label->gameObject().Transform().Stretch(8, 4, 8, 4);
        Image* marker = UiBuilder::Picture(&face->gameObject(), "Marker", "casino/chip_0.svg");
        marker->raycastTarget = false;
        // A chip laid on the cell's top edge, clear of its label.
        marker->gameObject().Transform().SetAnchored({1, 0}, {-6, 0}, {60, 60}, {1, 0.5f});
        Text* markerText = UiBuilder::Label(&marker->gameObject(), "Value", "0", 24, Color::White(), true);
        markerText->wrap = false;
        markerText->fit = TextFit::Shrink;
        markerText->gameObject().Transform().Stretch(8, 8, 8, 8);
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
    const auto& tiers = CasinoTuning::Get().roulette.chipBets;
    const int count = tiers.empty() ? 0 : static_cast<int>(tiers[0].size());
    GameObject* row = table->CreateChild("Chips");
    MenuUi::Place(row, Margin, ChipsTop, 760, ChipSize + ChipRaise);
    const float step = count > 1 ? std::min(ChipSize + 14, (760 - ChipSize) / (count - 1)) : 0;
    for (int i = 0; i < count; ++i) {
        GameObject* holder = row->CreateChild("Chip" + std::to_string(i));
        holder->Transform().SetAnchored({0, 0}, {i * step, ChipRaise}, {ChipSize, ChipSize}, {0, 0});
        auto* chip = holder->AddComponent<Chip>();
        chip->lowY = ChipRaise;
        chip->highY = 0;
        Image* face = UiBuilder::Picture(holder, "Face", "casino/chip_" + std::to_string(i % 8) + ".svg");
        face->gameObject().Transform().Stretch();
        chip->image = face;
        Text* value = UiBuilder::Label(holder, "Value", "", 34, Color::White(), true);
        value->wrap = false;
        value->fit = TextFit::Shrink;
        value->gameObject().Transform().Stretch(30, 30, 30, 30);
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
    MenuUi::Place(&start->gameObject(), TableWidth - Margin - 220, ChipsTop + 10, 220, ChipSize);
    Roulette* owner = &roulette;
    start->onClick.AddListener(start, [owner] { owner->StartRotate(); });
    start->interactable = false;
    roulette.StartButton = start;
}
