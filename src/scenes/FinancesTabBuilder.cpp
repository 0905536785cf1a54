/*
 * Builds the finances card and wires its parts into a FinancesTab. Build makes a veil with the
 * card inside it, then has the header, the lines and the total placed on the card, and finally
 * hides the veil. The lines are made hidden, and their objects and texts are stored in the tab's
 * fields. The open button is made by a separate call that needs the finished tab, since its
 * listener calls Show on it.
 */
#include "scenes/FinancesTabBuilder.h"

#include <string>

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"
#include "scenes/FinancesStyle.h"
#include "scenes/Palette.h"
#include "scenes/UiBuilder.h"
#include "screen/FinancesTab.h"
#include "shell/LocalizatedText.h"
#include "ui/CustomLayoutGroup.h"

using namespace platform;

namespace {

// Short for the shared style, returned by reference so that nothing is copied or read again at
// each call.
const FinancesStyle& Look() { return FinancesStyle::Get(); }

// The shared left label with wrapping off, so that a long name stays on its one line and does not
// run into the text above or below it.
Text* LeftLabel(GameObject* parent, const std::string& name, float font, Color color, bool bold) {
    Text* label = UiBuilder::LeftLabel(parent, name, font, color, bold);
    label->wrap = false;
    return label;
}

// Spans the parent's width less the margins, hung from its top edge at a
// fixed height; placed first at that size, so a layout's resize starts from it.
// One flow: what kind it is above what it is, the amount on the right.
struct LineParts {
    // The group is the whole line, for showing and hiding it. The caption is not among the parts,
    // because its key is settled when the line is made.
    GameObject* group;
    Text* name;
    Text* value;
};

LineParts Line(GameObject* list, const std::string& name, const std::string& captionKey,
               Color valueColour) {
    const FinancesStyle& s = Look();
    Image* face = UiBuilder::Panel(list, name, Palette::Chip(), s.lineCorner);
    // The face takes no touches, so it does not stand between a finger and what lies behind it.
    face->raycastTarget = false;
    UiBuilder::HangFromTop(face->gameObject().Transform(), 0, 0, s.lineHeight);
    GameObject* group = &face->gameObject();
    Text* caption = LeftLabel(group, "Caption", s.captionFont, Palette::Mist(), false);
    caption->gameObject().Transform().Stretch(s.margin, s.captionTop, s.valueWidth + s.margin,
                                              s.lineHeight - s.captionBottom);
    UiBuilder::Localize(caption, captionKey);
    Text* label = LeftLabel(group, "Name", s.nameFont, Color::White(), true);
    // Unlike the caption's, the name's bottom value is already an inset from the line's lower
    // edge.
    label->gameObject().Transform().Stretch(s.margin, s.nameTop, s.valueWidth + s.margin, s.nameBottom);
    Text* value = UiBuilder::Label(group, "Value", "", s.valueFont, valueColour, true);
    value->align = HAlign::Right;
    value->wrap = false;
    // The amount ends one margin from the right edge and is valueWidth wide, so it begins just
    // where the right insets of the caption and the name stop them.
    value->gameObject().Transform().SetAnchored({1, 0.5f}, {-s.margin, 0}, {s.valueWidth, s.lineHeight}, {1, 0.5f});
    // The line starts hidden, and its group is handed back so that it can be shown later.
    group->SetActive(false);
    return {group, label, value};
}

}  // namespace

FinancesTab* FinancesTabBuilder::Build(GameObject* parent) {
    const FinancesStyle& s = Look();
    GameObject* root = parent->CreateChild("FinancesTab");
    root->Transform().Stretch();
    auto* tab = root->AddComponent<FinancesTab>();

    // The veil keeps taps off the screen below while the tab is open.
    Image* field = UiBuilder::Panel(root, "Field", Palette::Deep().WithAlpha(s.veilAlpha));
    field->gameObject().Transform().Stretch();
    // The button has no listener: a tap on the veil is taken but does not close the tab.
    field->gameObject().AddComponent<Button>()->targetGraphic = field;
    tab->FieldGO = &field->gameObject();

    Image* card = UiBuilder::Panel(&field->gameObject(), "Content", Palette::Night(), s.cardCorner);
    card->gameObject().Transform().Stretch(s.margin, s.cardTop, s.margin, s.cardBottom);
    // Moves the card sideways to its hidden place once Stretch has set its size and position. It
    // must follow Stretch, or the card would be laid back in the open place.
    card->gameObject().Transform().anchoredPosition.x = FinancesTab::HiddenX;
    tab->ContentRT = &card->gameObject();

    BuildHeader(&card->gameObject(), *tab);
    BuildLines(&card->gameObject(), *tab);
    BuildTotal(&card->gameObject(), *tab);
    // Only the veil, and the card inside it, is put to sleep. The root with the tab component
    // stays active.
    field->gameObject().SetActive(false);
    return tab;
}

void FinancesTabBuilder::BuildHeader(GameObject* card, FinancesTab& tab) {
    const FinancesStyle& s = Look();
    Text* title = LeftLabel(card, "Title", s.titleFont, Palette::Gold(), true);
    // The right inset leaves a space one header height plus a margin wide for the close button.
    UiBuilder::HangFromTop(title->gameObject().Transform(), s.margin + s.titleLeft, s.headerHeight + s.margin,
                           s.headerHeight);
    UiBuilder::Localize(title, "FinancesTitle");

    Button* close = UiBuilder::SymbolButton(card, "Close", "\xC3\x97", Palette::Slate());
    close->gameObject().Transform().SetAnchored({1, 0}, {-s.margin, s.closeTop}, {s.closeSize, s.closeSize}, {1, 0});
    // The tab is both the listener's owner and its target, so it goes into the lambda as a plain
    // pointer.
    FinancesTab* owner = &tab;
    close->onClick.AddListener(owner, [owner] { owner->Close(); });
}

// The lines scroll when the month holds more flows than the card shows.
void FinancesTabBuilder::BuildLines(GameObject* card, FinancesTab& tab) {
    const FinancesStyle& s = Look();
    GameObject* list = UiBuilder::ScrollList(card, "Lines", "List");
    // ScrollList returns the inner list, so its parent is the view that has to be placed. The
    // total's box is totalHeight less a margin high and sits a margin above the card's bottom.
    // With 120 and 20 its top is 120 from the bottom and the list stops at 140, a margin clear of
    // it.
    list->Parent()->Transform().Stretch(s.margin, s.headerHeight, s.margin, s.totalHeight + s.margin);

    const Color spent = Palette::Heart();
    const Color earned = Color::White();
    const auto line = [list](const char* name, const char* caption, Color colour) {
        return Line(list, name, caption, colour);
    };
    // The calls add children to the list in this order, from income to spending, so moving one
    // changes the line's place among its siblings.
    LineParts work = line("Work", "FinancesWork", earned);
    LineParts side = line("WorkAdditional", "FinancesWorkAdditional", earned);
    LineParts cloth = line("Cloth", "FinancesCloth", spent);
    LineParts car = line("Car", "FinancesCar", spent);
    LineParts home = line("Home", "FinancesHome", spent);
    LineParts food = line("Food", "FinancesFood", spent);
    LineParts family = line("Family", "FinancesFamily", spent);
    LineParts cat = line("Cat", "FinancesCat", spent);
    LineParts dog = line("Dog", "FinancesDog", spent);
    // The two study lines share a caption key but are separate objects, so both can be shown at
    // once with their own name and amount.
    LineParts study1 = line("Study1", "FinancesStudy", spent);
    LineParts study2 = line("Study2", "FinancesStudy", spent);

    // Hands the tab the three parts of each line. A line added above also needs its fields set
    // here, or the tab has no way to reach it.
    tab.WorkGO = work.group, tab.WorkText = work.name, tab.WorkValueText = work.value;
    tab.WorkAdditionalGO = side.group, tab.WorkAdditionalText = side.name;
    tab.WorkAdditionalValueText = side.value;
    tab.ClothGO = cloth.group, tab.ClothText = cloth.name, tab.ClothValueText = cloth.value;
    tab.CarGO = car.group, tab.CarText = car.name, tab.CarValueText = car.value;
    tab.HomeGO = home.group, tab.HomeText = home.name, tab.HomeValueText = home.value;
    tab.FoodGO = food.group, tab.FoodText = food.name, tab.FoodValueText = food.value;
    tab.FamilyGO = family.group, tab.FamilyText = family.name, tab.FamilyValueText = family.value;
    tab.CatGO = cat.group, tab.CatNameText = cat.name, tab.CatValueText = cat.value;
    tab.DogGO = dog.group, tab.DogNameText = dog.name, tab.DogValueText = dog.value;
    tab.Study1GO = study1.group, tab.Study1Text = study1.name, tab.Study1ValueText = study1.value;
    tab.Study2GO = study2.group, tab.Study2Text = study2.name, tab.Study2ValueText = study2.value;

    auto* group = list->AddComponent<CustomLayoutGroup>();
    group->spacing = s.lineGap;
    group->needCheckChildsPrefferTextes = false;
    // Called last, when the lines are already in the list and the spacing and the flag are set.
    group->Initiate();
    tab.layout = group;
}

void FinancesTabBuilder::BuildTotal(GameObject* card, FinancesTab& tab) {
    const FinancesStyle& s = Look();
    Image* face = UiBuilder::Panel(card, "Total", Palette::Slate(), s.totalCorner);
    face->raycastTarget = false;
    RectTransform& rect = face->gameObject().Transform();
    // Both anchors lie on the card's bottom edge, so the width follows the card while the height
    // is fixed. The negative width delta takes a margin from each side: a card 600 wide with a
    // margin of 20 gives 560. The pivot is at the bottom, and the negative y lifts the box by one
    // margin.
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    rect.anchoredPosition = {0, -s.margin};
    rect.sizeDelta = {-2 * s.margin, s.totalHeight - s.margin};
    GameObject* total = &face->gameObject();
    Text* caption = LeftLabel(total, "Caption", s.nameFont, Color::White(), true);
    caption->gameObject().Transform().Stretch(s.margin, 0, s.valueWidth + s.margin, 0);
    UiBuilder::Localize(caption, "FinancesTotal");
    Text* value = UiBuilder::Label(total, "Value", "", s.titleFont, Palette::Gold(), true);
    value->align = HAlign::Right;
    value->wrap = false;
    value->gameObject().Transform().SetAnchored({1, 0.5f}, {-s.margin, 0}, s.totalValueSize, {1, 0.5f});
    tab.ResultValueText = value;
}

Button* FinancesTabBuilder::BuildOpenButton(GameObject* parent, FinancesTab& tab) {
    const FinancesStyle& s = Look();
    Button* button = UiBuilder::TextButton(parent, "FinancesButton", "", Palette::Slate());
    // The label is found by the child name that TextButton gives it. Its text was left empty, and
    // the key set below supplies the words.
    Text* label = button->gameObject().Find("Label")->GetComponent<Text>();
    label->fontSize = s.nameFont;
    label->wrap = false;
    UiBuilder::Localize(label, "FinancesButton");
    FinancesTab* owner = &tab;
    // The listener holds the tab's pointer, so the tab must be built before this button.
    button->onClick.AddListener(owner, [owner] { owner->Show(); });
    return button;
}
