/*
 * Builds one life card as a template: a root object with a SaveForm on it, plus the widgets the
 * form works with. Build creates each widget, places it by the numbers in MenuCardStyle and hands
 * its pointer to a field of the form. What both kinds of life share hangs on the root, while what
 * differs sits on three full-size faces, Continue, Archive and Unreadable, laid over each other.
 * Nothing here switches a face off; the form receives all three. Clicks go to the form's own
 * methods, and Play also raises the loading veil first.
 */
#include "scenes/MenuCardBuilder.h"

#include "lives_menu/SaveForm.h"
#include "scenes/MenuCardStyle.h"
#include "scenes/MenuUi.h"
#include "scenes/Palette.h"
#include "scenes/UiBuilder.h"

using namespace platform;

namespace {

// Captions start at textLeft and are captionWidth wide. The age and date values begin exactly
// where that width ends, so a wider caption pushes them right.
Text* KeyCaption(GameObject* parent, const std::string& name, const std::string& key, float y) {
    const MenuCardStyle& s = MenuCardStyle::Get();
    Text* caption = MenuUi::KeyLabel(parent, name, key, s.captionFont, Palette::Mist());
    caption->align = HAlign::Left;
    MenuUi::Place(&caption->gameObject(), s.textLeft, y, s.captionWidth, s.lineHeight);
    return caption;
}

// A chip with an icon and a value on one line, shrunk to fit if need be.
Text* Chip(GameObject* parent, const std::string& name, const std::string& icon, float x, float w) {
    // Everything inside is placed relative to the chip, not the card. The value gets what the icon
    // side and the right pad leave: a width of 200 with chipValueLeft 50 and chipValuePad 10
    // leaves 140, so w must exceed the two together.
    const MenuCardStyle& s = MenuCardStyle::Get();
    Image* chip = UiBuilder::Panel(parent, name, Palette::Track(), s.chipCorner);
    MenuUi::Place(&chip->gameObject(), x, s.chipTop, w, s.chipHeight);
    MenuUi::Place(&UiBuilder::Picture(&chip->gameObject(), "Icon", icon)->gameObject(), s.chipIconInset,
                  s.chipIconInset, s.chipIconSize, s.chipIconSize);
    Text* value = MenuUi::LeftLabel(&chip->gameObject(), "Value", s.chipFont, Color::White(), true, s.chipValueLeft, 0,
                                    w - s.chipValueLeft - s.chipValuePad, s.chipHeight);
    value->wrap = false;
    value->fit = TextFit::Shrink;
    value->minFontSize = s.chipMinFont;
    return value;
}

// Slots count from 0 at the left margin, and pictureStep runs from one left edge to the next, gap
// included. With margin 20 and a step of 110, slot 0 starts at 20 and slot 5 at 570.
Image* ItemPicture(GameObject* parent, const std::string& name, int slot) {
    const MenuCardStyle& s = MenuCardStyle::Get();
    Image* picture = UiBuilder::Picture(parent, name, "");
    MenuUi::Place(&picture->gameObject(), s.margin + slot * s.pictureStep, s.picturesTop, s.pictureSize, s.pictureSize);
    return picture;
}

// A date line of a finished life: its caption and its value.
Text* DateLine(GameObject* parent, const std::string& name, const std::string& key, float y) {
    const MenuCardStyle& s = MenuCardStyle::Get();
    KeyCaption(parent, name + "Caption", key, y);
    return MenuUi::LeftLabel(parent, name, s.dateFont, Color::White(), false, s.textLeft + s.captionWidth, y,
                             s.dateWidth, s.lineHeight);
}

// Stretched over the whole root, so children of a face use the same coordinates as children of the
// card itself.
GameObject* Face(GameObject* root, const std::string& name) {
    GameObject* face = root->CreateChild(name);
    face->Transform().Stretch();
    return face;
}

}  // namespace

// The lambda keeps only a weak handle, so a template that outlives the veil does not hold on to
// it. Inside this method the bare name Template means the method itself, hence the platform::
// prefix in the body.
std::shared_ptr<const Template> MenuCardBuilder::Template(Weak<GameObject> loading) {
    return std::make_shared<const platform::Template>(
        "SaveForm", [loading](GameObject& root) { Build(root, loading); });
}

void MenuCardBuilder::Build(GameObject& root, Weak<GameObject> loading) {
    const MenuCardStyle& s = MenuCardStyle::Get();
    // Hung by the middle of its top edge, with y growing downwards, as in all the placements
    // below.
    root.Transform().SetAnchored({0.5f, 0}, {0, 0}, s.size, {0.5f, 0});
    auto* plate = root.AddComponent<Image>();
    plate->color = MenuUi::Card();
    plate->cornerRadius = s.corner;
    auto* card = root.AddComponent<SaveForm>();
    // WinSprite holds a colour despite its name: the plate colour for a won life, given to the
    // form beside the plate it belongs to.
    card->Plashka = plate;
    card->WinSprite = s.won;

    // A corner radius of half the side turns the square panel into a circle; a headSize of 120
    // gives a radius of 60.
    Image* halo = UiBuilder::Panel(&root, "Halo", Palette::Slate(), s.headSize / 2);
    MenuUi::Place(&halo->gameObject(), s.margin, s.margin, s.headSize, s.headSize);
    Image* head = UiBuilder::Picture(&halo->gameObject(), "Head", "");
    head->gameObject().Transform().Stretch(s.headInset, s.headInset, s.headInset, s.headInset);
    card->HeadImage = head;
    // The name leaves room for the story and delete buttons at the top right.
    card->Name = MenuUi::LeftLabel(&root, "Name", s.nameFont, Palette::Gold(), true, s.textLeft, s.nameTop, s.nameWidth,
                                   s.nameHeight);
    card->Name->wrap = false;
    card->Name->fit = TextFit::Shrink;  // a long name stays on its line
    card->Name->minFontSize = s.nameMinFont;
    KeyCaption(&root, "AgeCaption", "Age", s.ageTop);
    card->Age = MenuUi::LeftLabel(&root, "Age", s.ageFont, Color::White(), true, s.textLeft + s.captionWidth, s.ageTop,
                                  s.ageWidth, s.lineHeight);

    Button* remove =
        UiBuilder::SymbolButton(&root, "Delete", "✕", Palette::Track(), Palette::Heart());
    MenuUi::Place(&remove->gameObject(), s.size.x - s.margin - s.cornerButton, s.margin, s.cornerButton,
                  s.cornerButton);
    // The listener keeps a plain pointer to the form, which works because the form and the button
    // belong to the same card.
    remove->onClick.AddListener(remove, [card] { card->ClickDelete(); });

    GameObject* running = Face(&root, "Continue");
    // A finished life shows its story on its archive card; a running one here.
    Button* story = UiBuilder::IconButton(running, "Story", "icons/story.svg", Palette::Track());
    // storyRight is measured from the right margin to this button's left edge, so it has to span
    // both corner buttons and the gap. With cornerButton 60 and a gap of 10 it is 130; anything
    // under 120 would overlap Delete.
    MenuUi::Place(&story->gameObject(), s.size.x - s.margin - s.storyRight, s.margin, s.cornerButton, s.cornerButton);
    story->onClick.AddListener(story, [card] { card->ClickShowStory(); });
    // "-123.5K" and "100" at the chips' font size.
    card->Money = Chip(running, "Money", "icons/money.svg", s.textLeft, s.moneyWidth);
    card->Health = Chip(running, "Health", "icons/health.svg", s.textLeft + s.healthLeft, s.statWidth);
    card->Mood = Chip(running, "Mood", "icons/mood.svg", s.textLeft + s.moodLeft, s.statWidth);
    // Shared by Play and Epitaph, so the main button stays put whichever face shows. buttonRise
    // counts up from the top of the pictures and must be at least the button's height to clear
    // them.
    const Vec2 buttonAt{s.buttonLeft, s.picturesTop - s.buttonRise};
    Button* play = MenuUi::KeyButton(running, "Play", "Play", Palette::Mint(), Color::White(), s.buttonFont);
    MenuUi::Place(&play->gameObject(), buttonAt, s.buttonSize);
    // The veil goes up before ClickPlay, so it is already active when the opening starts. The
    // check covers a veil that is gone by then; the life is opened all the same.
    play->onClick.AddListener(play, [card, loading] {
        if (loading) loading->SetActive(true);
        card->ClickPlay();
    });
    card->ContinueGO = running;

    GameObject* finished = Face(&root, "Archive");
    card->Date = DateLine(finished, "Born", "MenuBorn", s.bornTop);
    card->DateDeath = DateLine(finished, "Died", "MenuDied", s.diedTop);
    Button* epitaph =
        MenuUi::KeyButton(finished, "Epitaph", "MenuEpitaph", Palette::Gold(), Palette::Deep(), s.buttonFont);
    MenuUi::Place(&epitaph->gameObject(), buttonAt, s.buttonSize);
    epitaph->onClick.AddListener(epitaph, [card] { card->ClickShowEpitaph(); });
    // "Эпитафия" runs wider than the button at its size.
    Text* epitaphLabel = UiBuilder::ButtonLabel(epitaph);
    epitaphLabel->fit = TextFit::Shrink;
    epitaphLabel->minFontSize = s.buttonMinFont;
    card->ArhiveGO = finished;

    GameObject* unreadable = Face(&root, "Unreadable");
    Text* notice = MenuUi::KeyLabel(unreadable, "Notice", "MenuUnreadableText", s.unreadableFont, Palette::Mist());
    notice->align = HAlign::Left;
    MenuUi::Place(&notice->gameObject(), s.textLeft, s.unreadableTop, s.size.x - s.textLeft - s.margin,
                  s.unreadableHeight);
    card->UnreadableGO = unreadable;

    // The pictures hang on the root, not on a face, so switching faces leaves them alone. The slot
    // numbers set the order from left to right and must stay distinct, or two pictures would land
    // on the same spot.
    card->ClothImage = ItemPicture(&root, "Cloth", 0);
    card->CarImage = ItemPicture(&root, "Car", 1);
    card->HomeImage = ItemPicture(&root, "Home", 2);
    card->FamilyImage = ItemPicture(&root, "Family", 3);
    card->CatImage = ItemPicture(&root, "Cat", 4);
    card->DogImage = ItemPicture(&root, "Dog", 5);
}
