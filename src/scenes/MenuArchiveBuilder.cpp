/*
 * Builds three closed dialogs over the menu's canvas: the cards of a won and of a lost life, and
 * the story panel. BuildWin and BuildLose each create a layer with its form, choose the colours
 * and let BuildShared make the dimmer, card, list and buttons; they then add their own heading
 * parts to the card it returns. The shared parts are stored through the base ArchiveForm.
 * BuildStory makes its own card but uses the same chart builder and some of the archive's
 * measures. In all three only the field inside the layer is switched off, so the form's own object
 * stays active.
 */
#include "scenes/MenuArchiveBuilder.h"

#include "lives_menu/LoseArchiveForm.h"
#include "lives_menu/StoryPanel.h"
#include "lives_menu/WinArchiveForm.h"
#include "persistence/ArtController.h"
#include "platform/widgets/ScrollRect.h"
#include "scenes/ArchiveStyle.h"
#include "scenes/MenuUi.h"
#include "scenes/Palette.h"
#include "scenes/StoryChartBuilder.h"
#include "scenes/StoryStyle.h"
#include "scenes/UiBuilder.h"
#include "story/StoryChart.h"

using namespace platform;

namespace {

// The form sits on this full-size layer and not on the field, so that hiding the field does not
// switch off the form's object.
GameObject* Layer(GameObject* canvas, const std::string& name) {
    GameObject* layer = canvas->CreateChild(name);
    layer->Transform().Stretch();
    return layer;
}

// The card's width less the inset on both sides: a card 360 wide with an inset of 20 leaves 320.
float InnerWidth() {
    const ArchiveStyle& s = ArchiveStyle::Get();
    return s.cardSize.x - 2 * s.inset;
}

// A caption and its value on one line of the lost life's card.
Text* DateLine(GameObject* card, const std::string& name, const std::string& key, float y) {
    const ArchiveStyle& s = ArchiveStyle::Get();
    // The same left edge as the name label in BuildLose, so the name and both captions line up.
    // The value starts one captionWidth further right.
    const float left = s.inset + s.textLeft;
    Text* caption = MenuUi::KeyLabel(card, name + "Caption", key, s.captionFont, Palette::Mist());
    caption->align = HAlign::Left;
    MenuUi::Place(&caption->gameObject(), left, y, s.captionWidth, s.lineHeight);
    return MenuUi::LeftLabel(card, name, s.dateFont, Color::White(), false, left + s.captionWidth, y, s.dateWidth,
                             s.lineHeight);
}

}  // namespace

// Returns the card so that the caller can add to it; whatever it adds is drawn over the shared
// parts. The caller reserves room for its heading through listTop, which has to lie above
// listBottom.
GameObject* MenuArchiveBuilder::BuildShared(GameObject* layer, ArchiveForm& form,
                                            const std::string& titleKey, const Look& look,
                                            float listTop) {
    const ArchiveStyle& s = ArchiveStyle::Get();
    const float inner = InnerWidth();
    GameObject* field = MenuUi::Dimmer(layer, "Field");
    Image* card = UiBuilder::Panel(field, "Card", look.card, s.cardCorner);
    card->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, s.cardSize);
    GameObject* body = &card->gameObject();
    form.fieldGO = field;

    Text* title = MenuUi::KeyLabel(body, "Title", titleKey, s.titleFont, look.title, true);
    title->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.titleTop}, {inner, s.titleHeight}, {0.5f, 0});

    GameObject* view = nullptr;
    // The list's bottom edge is the same on both cards and only its top moves: a top of 200 and a
    // bottom of 500 give a height of 300. The call returns the content and hands back the view
    // through the last argument, since the ScrollRect sits on the view.
    GameObject* content = MenuUi::ScrollList(body, "List", s.inset, listTop, inner, s.listBottom - listTop, &view);
    form.contentRT = content;
    form.scroll = view->GetComponent<ScrollRect>();
    // From here the content's children are created in reading order: biography, story heading,
    // chart, the heading over the results, then the six rows.
    Text* biography = UiBuilder::Label(content, "Biography", "", s.biographyFont, look.text);
    biography->align = HAlign::Left;
    biography->valign = VAlign::Top;
    biography->lineSpacing = s.lineSpacing;
    form.biographyText = biography;
    Text* story = MenuUi::KeyLabel(content, "StoryTitle", "StoryTitle", s.headingFont, look.title, true);
    story->align = HAlign::Left;
    // The chart takes the look's text colour, so it suits the card it is drawn on.
    form.storyChart = StoryChartBuilder::Build(content, inner, look.text);
    Text* reached = MenuUi::KeyLabel(content, "Reached", "ArchiveReached", s.headingFont, look.title, true);
    reached->align = HAlign::Left;
    form.moneyForm = BuildRow(content, "Money", look);
    form.clothForm = BuildRow(content, "Cloth", look);
    form.carForm = BuildRow(content, "Car", look);
    form.homeForm = BuildRow(content, "Home", look);
    form.foodForm = BuildRow(content, "Food", look);
    form.familyForm = BuildRow(content, "Family", look);
    BuildButtons(body, form);
    field->SetActive(false);
    return body;
}

MenuReachedItemForm* MenuArchiveBuilder::BuildRow(GameObject* content, const std::string& name,
                                                  const Look& look) {
    const ArchiveStyle& s = ArchiveStyle::Get();
    Image* row = UiBuilder::Panel(content, name, look.row, s.rowCorner);
    // Gives the row its size but no place in the list: all six start at 0, 0 of the content, one
    // on top of another.
    MenuUi::Place(&row->gameObject(), 0, 0, InnerWidth(), s.rowHeight);
    auto* form = row->gameObject().AddComponent<MenuReachedItemForm>();
    Image* icon = UiBuilder::Picture(&row->gameObject(), "Icon", "");
    MenuUi::Place(&icon->gameObject(), s.rowIconAt, {s.rowIconSize, s.rowIconSize});
    form->Icon = icon;
    // The name takes what is left of the row after the icon's side and the right pad. With 320
    // inside, a left of 60 and a pad of 10, it is 250 wide.
    form->NameText = MenuUi::LeftLabel(&row->gameObject(), "Name", s.rowFont, look.text, false, s.rowNameLeft, 0,
                                       InnerWidth() - s.rowNameLeft - s.rowNamePad, s.rowHeight);
    return form;
}

void MenuArchiveBuilder::BuildButtons(GameObject* card, ArchiveForm& form) {
    const ArchiveStyle& s = ArchiveStyle::Get();
    // Measured from listBottom, which does not depend on the card, so the buttons are at the same
    // height on both archives.
    const float top = s.listBottom + s.buttonGap;
    Button* menu = MenuUi::KeyButton(card, "ToMenu", "ArchiveToMenu", Palette::Mint(), Color::White(), s.buttonFont);
    MenuUi::Place(&menu->gameObject(), s.inset, top, s.menuWidth, s.buttonHeight);
    // The reference is to the form component and not to a local, so it stays valid after this
    // function returns, for as long as the form lives. Both buttons call the base form, which lets
    // one function serve both archives.
    menu->onClick.AddListener(menu, [&form] { form.ClickMenu(); });
    Button* remove = MenuUi::KeyButton(card, "Delete", "ArchiveDelete", Palette::Heart(), Color::White(), s.buttonFont);
    // Placed by its left edge so that its right edge meets the inset: on a card 360 wide with an
    // inset of 20, a button 120 wide starts at 220 and ends at 340.
    MenuUi::Place(&remove->gameObject(), s.cardSize.x - s.inset - s.deleteWidth, top, s.deleteWidth, s.buttonHeight);
    remove->onClick.AddListener(remove, [&form] { form.ClickDelete(); });
}

WinArchiveForm* MenuArchiveBuilder::BuildWin(GameObject* canvas) {
    GameObject* layer = Layer(canvas, "WinArchive");
    auto* form = layer->AddComponent<WinArchiveForm>();
    const ArchiveStyle& s = ArchiveStyle::Get();
    // The colours go in by position as card, title, text and row, so their order has to follow the
    // members of Look.
    const Look look{MenuUi::Cream(), s.wonTitle, MenuUi::Ink(), s.wonRow};
    GameObject* card = BuildShared(layer, *form, "ArchiveWinTitle", look, s.wonListTop);
    Image* cup = UiBuilder::Picture(card, "Cup", ArtController::Loaded().Cup);
    cup->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.cupTop}, {s.cupSize, s.cupSize}, {0.5f, 0});
    Text* name = UiBuilder::Label(card, "Name", "", s.wonNameFont, MenuUi::Ink(), true);
    name->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.wonNameTop}, {InnerWidth(), s.wonNameHeight},
                                               {0.5f, 0});
    form->nameText = name;
    return form;
}

LoseArchiveForm* MenuArchiveBuilder::BuildLose(GameObject* canvas) {
    GameObject* layer = Layer(canvas, "LoseArchive");
    auto* form = layer->AddComponent<LoseArchiveForm>();
    const ArchiveStyle& s = ArchiveStyle::Get();
    const Look look{MenuUi::Card(), Palette::Gold(), Color::White(), Palette::Chip()};
    GameObject* card = BuildShared(layer, *form, "ArchiveLoseTitle", look, s.lostListTop);
    form->transparentSprite = ArtController::Loaded().Transparent;

    Image* halo = UiBuilder::Panel(card, "Halo", Palette::Slate(), s.headSize / 2);
    MenuUi::Place(&halo->gameObject(), s.inset, s.headTop, s.headSize, s.headSize);
    Image* head = UiBuilder::Picture(&halo->gameObject(), "Head", "");
    head->gameObject().Transform().Stretch(s.headInset, s.headInset, s.headInset, s.headInset);
    form->headImage = head;
    form->nameText = MenuUi::LeftLabel(card, "Name", s.lostNameFont, Palette::Gold(), true, s.inset + s.textLeft,
                                       s.lostNameTop, s.lostNameSize.x, s.lostNameSize.y);
    // DateLine returns only the value's label; the caption beside it is fixed and the form never
    // needs it.
    form->dateBirth = DateLine(card, "Born", "MenuBorn", s.bornTop);
    form->dateDeath = DateLine(card, "Died", "MenuDied", s.diedTop);

    // Pairs each picture's name with the form's slot for it, so that one loop can build the line.
    // The slots are weak: the card's tree owns the images.
    const struct {
        const char* name;
        Weak<Image>* slot;
    } pictures[] = {{"Cloth", &form->clothImage}, {"Car", &form->carImage},
                    {"Home", &form->homeImage},   {"Family", &form->familyImage},
                    {"Cat", &form->catImage},     {"Dog", &form->dogImage}};
    // Six pictures have five gaps between their left edges. With 320 inside and pictures 45 wide
    // the step is 55, so the last starts at 275 and ends exactly at 320. A seventh picture would
    // need the 5, the 6 and the table changed together.
    const float step = (InnerWidth() - s.pictureSize) / 5;
    for (int i = 0; i < 6; ++i) {
        Image* picture = UiBuilder::Picture(card, pictures[i].name, "");
        MenuUi::Place(&picture->gameObject(), s.inset + i * step, s.picturesTop, s.pictureSize, s.pictureSize);
        *pictures[i].slot = picture;
    }
    return form;
}

// Sizes come from two styles: the panel's frame, chart and fonts mostly from StoryStyle, the card
// corner, title place and name line from ArchiveStyle.
StoryPanel* MenuArchiveBuilder::BuildStory(GameObject* canvas) {
    const StoryStyle& s = StoryStyle::Get();
    const ArchiveStyle& a = ArchiveStyle::Get();
    GameObject* layer = Layer(canvas, "StoryPanel");
    auto* panel = layer->AddComponent<StoryPanel>();
    GameObject* field = MenuUi::Dimmer(layer, "Field");
    Image* card = UiBuilder::Panel(field, "Card", s.panelCard, a.cardCorner);
    card->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, {s.panelWidth, s.panelHeight});
    GameObject* body = &card->gameObject();
    const float inner = s.panelWidth - 2 * s.panelInset;
    Text* title = MenuUi::KeyLabel(body, "Title", "StoryTitle", s.titleFont, Palette::Gold(), true);
    MenuUi::Place(&title->gameObject(), s.panelInset, a.titleTop, inner, a.titleHeight);
    Text* name = UiBuilder::Label(body, "Name", "", a.storyNameFont, Color::White(), true);
    name->wrap = false;
    // A long name stays on one line and is drawn smaller instead, down to minFontSize.
    name->fit = TextFit::Shrink;
    name->minFontSize = a.storyNameMinFont;
    MenuUi::Place(&name->gameObject(), s.panelInset, a.storyNameTop, inner, a.storyNameHeight);
    panel->nameText = name;
    // The note, the chart and the tapped mark's line stacked as on the archive cards.
    GameObject* content = body->CreateChild("Content");
    // The content reaches the panel's bottom edge, behind the Close button, which is created later
    // and so is drawn over it.
    MenuUi::Place(content, s.panelInset, a.storyContentTop, inner, s.panelHeight - a.storyContentTop);
    StoryChart* chart = StoryChartBuilder::Build(content, inner, s.caption);
    panel->chart = chart;
    // Room for three font sizes of note. With a font of 14 the chart starts at 42; if the chart is
    // 120 high and the gap is 6, the caption starts at 168.
    const float noteHeight = s.noteFont * 3;
    // The three pieces are looked up by the names StoryChartBuilder gives them, so renaming one
    // there has to be repeated here.
    GameObject* note = content->Find("StoryNote");
    MenuUi::Place(note, 0, 0, inner, noteHeight);
    MenuUi::Place(content->Find("Story"), 0, noteHeight, inner, s.height);
    MenuUi::Place(content->Find("StoryCaption"), 0, noteHeight + s.height + a.storyCaptionGap, inner, s.captionHeight);
    Button* close = MenuUi::KeyButton(body, "Close", "StoryClose", Palette::Mint(), Color::White(), s.buttonFont);
    // Half of the width left over goes on each side: a button 140 wide on a panel of 360 starts at
    // 110. Vertically it ends one inset above the panel's bottom.
    MenuUi::Place(&close->gameObject(), (s.panelWidth - a.storyCloseWidth) / 2,
                  s.panelHeight - s.panelInset - s.buttonHeight, a.storyCloseWidth, s.buttonHeight);
    close->onClick.AddListener(close, [panel] { panel->ClickClose(); });
    panel->fieldGO = field;
    field->SetActive(false);
    return panel;
}
