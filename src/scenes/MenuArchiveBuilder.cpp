/*
 * Builds the won and lost archive cards and the story panel under a given canvas, and returns the
 * component that drives each. BuildWin and BuildLose put their form on a full-size layer and let
 * BuildShared lay out the dimmed field, the card, the scrolled list and the buttons. They then
 * fill the space left above the list with their own header. Form fields are set as the widgets are
 * made, and the texts and pictures that depend on a life start empty. Each field ends up inactive,
 * while the layer holding the form stays active.
 */
#include "scenes/MenuArchiveBuilder.h"

#include "lives_menu/LoseArchiveForm.h"
#include "lives_menu/WinArchiveForm.h"
#include "persistence/ArtController.h"
#include "platform/widgets/ScrollRect.h"
#include "lives_menu/StoryPanel.h"
#include "scenes/MenuUi.h"
#include "scenes/StoryChartBuilder.h"
#include "scenes/StoryStyle.h"
#include "story/StoryChart.h"
#include "scenes/Palette.h"
#include "scenes/UiBuilder.h"

using namespace platform;

namespace {

constexpr float CardWidth = 980;
constexpr float CardHeight = 1700;
constexpr float Inset = 60;
// 980 - 2 * 60 = 860, the width shared by the title, the list and its rows.
constexpr float InnerWidth = CardWidth - 2 * Inset;
// Measured down from the card's top. The buttons start 60 lower, at 1530, and are 140 high, so
// they end at 1670, inside the card's 1700.
constexpr float ListBottom = 1470;
constexpr float RowHeight = 110;
constexpr float PictureSize = 120;
constexpr float ButtonFontSize = 48;

// The form component goes on this layer and the visible parts go into a child of it, so the card
// can be hidden without switching off the object its form sits on.
GameObject* Layer(GameObject* canvas, const std::string& name) {
    GameObject* layer = canvas->CreateChild(name);
    layer->Transform().Stretch();
    return layer;
}

}  // namespace

// The caller picks listTop to suit its header, and the list gets what remains down to ListBottom:
// 1470 - 420 = 1050 for the won card, 1470 - 540 = 930 for the lost one. The card is returned so
// that the header can be added to it in the same coordinates.
GameObject* MenuArchiveBuilder::BuildShared(GameObject* layer, ArchiveForm& form,
                                            const std::string& titleKey, const Look& look,
                                            float listTop) {
    GameObject* field = MenuUi::Dimmer(layer, "Field");
    Image* card = UiBuilder::Panel(field, "Card", look.card, 48);
    card->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, {CardWidth, CardHeight});
    GameObject* body = &card->gameObject();
    form.fieldGO = field;

    Text* title = MenuUi::KeyLabel(body, "Title", titleKey, 44, look.title, true);
    title->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 36}, {InnerWidth, 60}, {0.5f, 0});

    // ScrollList gives back two objects: the content, which takes the children, and through this
    // pointer the view, which carries the ScrollRect.
    GameObject* view = nullptr;
    GameObject* content =
        MenuUi::ScrollList(body, "List", Inset, listTop, InnerWidth, ListBottom - listTop, &view);
    form.contentRT = content;
    form.scroll = view->GetComponent<ScrollRect>();
    // The order in which the children are made is the reading order: biography, story caption,
    // chart, reached caption, then the rows. This builder gives them no stacked positions, so a
    // new section belongs at its place in this sequence.
    Text* biography = UiBuilder::Label(content, "Biography", "", 42, look.text);
    biography->align = HAlign::Left;
    biography->valign = VAlign::Top;
    biography->lineSpacing = 1.15f;
    form.biographyText = biography;
    Text* story = MenuUi::KeyLabel(content, "StoryTitle", "StoryTitle", 40, look.title, true);
    story->align = HAlign::Left;
    form.storyChart = StoryChartBuilder::Build(content, InnerWidth, look.text);
    Text* reached = MenuUi::KeyLabel(content, "Reached", "ArchiveReached", 40, look.title, true);
    reached->align = HAlign::Left;
    form.moneyForm = BuildRow(content, "Money", look);
    form.clothForm = BuildRow(content, "Cloth", look);
    form.carForm = BuildRow(content, "Car", look);
    form.homeForm = BuildRow(content, "Home", look);
    form.foodForm = BuildRow(content, "Food", look);
    form.familyForm = BuildRow(content, "Family", look);
    BuildButtons(body, form);
    // Hidden last, once the whole card is in place. The form can still reach it through fieldGO,
    // which was set above.
    field->SetActive(false);
    return body;
}

// Builds one reached-item line, 860 by 110. The 90 square icon has 10 above and below it and ends
// at 106. The text starts at 130 and is 860 - 150 = 710 wide, which leaves 20 free at the right
// edge.
MenuReachedItemForm* MenuArchiveBuilder::BuildRow(GameObject* content, const std::string& name,
                                                  const Look& look) {
    Image* row = UiBuilder::Panel(content, name, look.row, 28);
    MenuUi::Place(&row->gameObject(), 0, 0, InnerWidth, RowHeight);
    auto* form = row->gameObject().AddComponent<MenuReachedItemForm>();
    Image* icon = UiBuilder::Picture(&row->gameObject(), "Icon", "");
    // The place of the row is 0, 0 whichever row it is; what counts in the call above is its size.
    MenuUi::Place(&icon->gameObject(), 16, 10, 90, 90);
    form->Icon = icon;
    form->NameText = MenuUi::LeftLabel(&row->gameObject(), "Name", 40, look.text, false, 130, 0,
                               InnerWidth - 150, RowHeight);
    return form;
}

// Both buttons stand on one line under the list: the menu button from 60 to 560, the delete button
// from 980 - 60 - 330 = 590 to 920, with 30 between them.
void MenuArchiveBuilder::BuildButtons(GameObject* card, ArchiveForm& form) {
    Button* menu = MenuUi::KeyButton(card, "ToMenu", "ArchiveToMenu", Palette::Mint(),
                                     Color::White(), ButtonFontSize);
    MenuUi::Place(&menu->gameObject(), Inset, ListBottom + 60, 500, 140);
    // The listener holds a reference to the form, so the form must outlive the button. It does so
    // by sitting on the layer that contains this card.
    menu->onClick.AddListener(menu, [&form] { form.ClickMenu(); });
    Button* remove = MenuUi::KeyButton(card, "Delete", "ArchiveDelete", Palette::Heart(),
                                       Color::White(), ButtonFontSize);
    MenuUi::Place(&remove->gameObject(), CardWidth - Inset - 330, ListBottom + 60, 330, 140);
    remove->onClick.AddListener(remove, [&form] { form.ClickDelete(); });
}

WinArchiveForm* MenuArchiveBuilder::BuildWin(GameObject* canvas) {
    GameObject* layer = Layer(canvas, "WinArchive");
    auto* form = layer->AddComponent<WinArchiveForm>();
    // The colours are matched by position to card, title, text and row, so reordering the fields
    // of Look would swap them without a compile error.
    const Look look{MenuUi::Cream(), Color::FromHex("#A0660A"), MenuUi::Ink(),
                    Color::FromHex("#F3E2B3")};
    // The header has to fit above 420: the cup runs from 110 to 310 and the name from 320 to 400.
    GameObject* card = BuildShared(layer, *form, "ArchiveWinTitle", look, 420);
    Image* cup = UiBuilder::Picture(card, "Cup", ArtController::Loaded().Cup);
    cup->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 110}, {200, 200}, {0.5f, 0});
    Text* name = UiBuilder::Label(card, "Name", "", 64, MenuUi::Ink(), true);
    name->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 320}, {InnerWidth, 80}, {0.5f, 0});
    form->nameText = name;
    return form;
}

LoseArchiveForm* MenuArchiveBuilder::BuildLose(GameObject* canvas) {
    GameObject* layer = Layer(canvas, "LoseArchive");
    auto* form = layer->AddComponent<LoseArchiveForm>();
    const Look look{MenuUi::Card(), Palette::Gold(), Color::White(), Palette::Chip()};
    // This header is taller than the won card's: the row of pictures runs from 380 to 500, so the
    // list starts at 540.
    GameObject* card = BuildShared(layer, *form, "ArchiveLoseTitle", look, 540);
    form->transparentSprite = ArtController::Loaded().Transparent;

    Image* halo = UiBuilder::Panel(card, "Halo", Palette::Slate(), 120);
    MenuUi::Place(&halo->gameObject(), Inset, 120, 240, 240);
    Image* head = UiBuilder::Picture(&halo->gameObject(), "Head", "");
    head->gameObject().Transform().Stretch(20, 20, 20, 20);
    form->headImage = head;
    // 60 + 280 = 340, which is 40 to the right of the head's plate. The name is 580 wide from here
    // and so ends at 920, the card's inner right edge.
    const float textLeft = Inset + 280;
    form->nameText = MenuUi::LeftLabel(card, "Name", 58, Palette::Gold(), true, textLeft, 130, 580, 80);
    Text* born = MenuUi::KeyLabel(card, "BornCaption", "MenuBorn", 36, Palette::Mist());
    born->align = HAlign::Left;
    MenuUi::Place(&born->gameObject(), textLeft, 230, 200, 56);
    form->dateBirth =
        MenuUi::LeftLabel(card, "Born", 42, Color::White(), false, textLeft + 200, 230, 360, 56);
    Text* died = MenuUi::KeyLabel(card, "DiedCaption", "MenuDied", 36, Palette::Mist());
    died->align = HAlign::Left;
    MenuUi::Place(&died->gameObject(), textLeft, 296, 200, 56);
    form->dateDeath =
        MenuUi::LeftLabel(card, "Died", 42, Color::White(), false, textLeft + 200, 296, 360, 56);

    // Pairs each object name with the address of the form field that receives the picture, so one
    // loop can build and assign them. The order here is the order from left to right.
    const struct {
        const char* name;
        Weak<Image>* slot;
    } pictures[] = {{"Cloth", &form->clothImage}, {"Car", &form->carImage},
                    {"Home", &form->homeImage},   {"Family", &form->familyImage},
                    {"Cat", &form->catImage},     {"Dog", &form->dogImage}};
    // Six pictures have five steps between them: (860 - 120) / 5 = 148. The last one starts at 60
    // + 5 * 148 = 800 and ends at 920, flush with the inner edge. Adding a picture means changing
    // the table, this divisor and the loop bound together.
    const float step = (InnerWidth - PictureSize) / 5;
    for (int i = 0; i < 6; ++i) {
        Image* picture = UiBuilder::Picture(card, pictures[i].name, "");
        MenuUi::Place(&picture->gameObject(), Inset + i * step, 380, PictureSize, PictureSize);
        *pictures[i].slot = picture;
    }
    return form;
}

// Takes its measures from StoryStyle, not from the card constants above, and does not go through
// BuildShared, because it has neither the archive list nor its buttons.
StoryPanel* MenuArchiveBuilder::BuildStory(GameObject* canvas) {
    const StoryStyle& s = StoryStyle::Get();
    GameObject* layer = Layer(canvas, "StoryPanel");
    auto* panel = layer->AddComponent<StoryPanel>();
    GameObject* field = MenuUi::Dimmer(layer, "Field");
    Image* card = UiBuilder::Panel(field, "Card", s.panelCard, 48);
    card->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, {s.panelWidth, s.panelHeight});
    GameObject* body = &card->gameObject();
    const float inner = s.panelWidth - 2 * s.panelInset;
    Text* title = MenuUi::KeyLabel(body, "Title", "StoryTitle", s.titleFont, Palette::Gold(), true);
    MenuUi::Place(&title->gameObject(), s.panelInset, 36, inner, 60);
    Text* name = UiBuilder::Label(body, "Name", "", 56, Color::White(), true);
    // The name stays on one line and shrinks from 56 down to 34 at the least.
    name->wrap = false;
    name->fit = TextFit::Shrink;
    name->minFontSize = 34;
    MenuUi::Place(&name->gameObject(), s.panelInset, 100, inner, 76);
    panel->nameText = name;
    // The note, the chart and the tapped mark's line stacked as on the archive cards.
    GameObject* content = body->CreateChild("Content");
    MenuUi::Place(content, s.panelInset, 190, inner, s.panelHeight - 190);
    StoryChart* chart = StoryChartBuilder::Build(content, inner, s.caption);
    panel->chart = chart;
    // The note gets three font heights at the top of the content, the chart follows directly below
    // it, and the caption comes 16 under the chart.
    const float noteHeight = s.noteFont * 3;
    // These lookups go by the names StoryChartBuilder gives its children, so they must come after
    // its Build call, and the names have to match on both sides.
    GameObject* note = content->Find("StoryNote");
    MenuUi::Place(note, 0, 0, inner, noteHeight);
    MenuUi::Place(content->Find("Story"), 0, noteHeight, inner, s.height);
    MenuUi::Place(content->Find("StoryCaption"), 0, noteHeight + s.height + 16, inner, s.captionHeight);
    Button* close = MenuUi::KeyButton(body, "Close", "StoryClose", Palette::Mint(), Color::White(), s.buttonFont);
    // Centred by hand for its width of 500, with its lower edge one inset above the card's bottom.
    MenuUi::Place(&close->gameObject(), (s.panelWidth - 500) / 2, s.panelHeight - s.panelInset - s.buttonHeight, 500,
                  s.buttonHeight);
    close->onClick.AddListener(close, [panel] { panel->ClickClose(); });
    panel->fieldGO = field;
    field->SetActive(false);
    return panel;
}
