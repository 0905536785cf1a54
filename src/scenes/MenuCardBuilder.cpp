/*
 * Produces the template from which the cards of the lives menu are made. Template wraps Build in a
 * callback, and Build dresses the root it is given with a plate, a SaveForm and the widgets,
 * storing them in the form's fields and routing the buttons to its Click methods. Head, name, age,
 * delete button and item pictures sit on the root. What differs by the state of the life sits on
 * three full-size faces that overlap, handed to the form as ContinueGO, ArhiveGO and UnreadableGO
 * so that they can be switched separately.
 */
#include "scenes/MenuCardBuilder.h"

#include "lives_menu/SaveForm.h"
#include "scenes/MenuUi.h"
#include "scenes/Palette.h"
#include "scenes/UiBuilder.h"

using namespace platform;

namespace {

constexpr float Margin = 30;
// The head's plate ends at 30 + 220 = 250, so the text column starts 20 to its right.
constexpr float TextLeft = 270;
constexpr float PictureSize = 100;
// A picture of 100 and a gap of 12. The sixth starts at 30 + 5 * 112 = 590 and ends at 690, which
// leaves 30 before the button at 720.
constexpr float PictureStep = 112;
constexpr float PicturesTop = 290;
constexpr float ButtonLeft = 720;
constexpr float ButtonWidth = 230;
constexpr float ButtonHeight = 110;
constexpr float ButtonFontSize = 38;
// The name leaves room for the story and delete buttons at the top right.
constexpr float NameWidth = 470;

Text* KeyCaption(GameObject* parent, const std::string& name, const std::string& key, float x,
                 float y, float w) {
    Text* caption = MenuUi::KeyLabel(parent, name, key, 34, Palette::Mist());
    caption->align = HAlign::Left;
    MenuUi::Place(&caption->gameObject(), x, y, w, 50);
    return caption;
}

// A chip with an icon and a value on one line, shrunk to fit if need be.
Text* Chip(GameObject* parent, const std::string& name, const std::string& icon, float x, float w) {
    Image* chip = UiBuilder::Panel(parent, name, Palette::Track(), 36);
    MenuUi::Place(&chip->gameObject(), x, 175, w, 80);
    MenuUi::Place(&UiBuilder::Picture(&chip->gameObject(), "Icon", icon)->gameObject(), 12, 12, 56,
                  56);
    // The icon ends at 12 + 56 = 68, the value starts at 78 and stops 10 short of the chip's right
    // edge. A chip 190 wide thus leaves 102 for the number.
    Text* value = MenuUi::LeftLabel(&chip->gameObject(), "Value", 42, Color::White(), true, 78, 0, w - 88, 80);
    value->wrap = false;
    value->fit = TextFit::Shrink;
    value->minFontSize = 30;
    return value;
}

// The slot counts from 0 at the left, so slot 3 lands at 30 + 3 * 112 = 366. The picture has no
// image until the form gives it one.
Image* ItemPicture(GameObject* parent, const std::string& name, int slot) {
    Image* picture = UiBuilder::Picture(parent, name, "");
    MenuUi::Place(&picture->gameObject(), Margin + slot * PictureStep, PicturesTop, PictureSize,
                  PictureSize);
    return picture;
}

// A face covers the whole card, so positions inside it are the same card coordinates the root's
// own children use.
GameObject* Face(GameObject* root, const std::string& name) {
    GameObject* face = root->CreateChild(name);
    face->Transform().Stretch();
    return face;
}

}  // namespace

// The overlay is captured as a weak pointer, so the template does not keep it alive and the play
// button can tell when it is gone.
std::shared_ptr<const Template> MenuCardBuilder::Template(Weak<GameObject> loading) {
    // The namespace is needed here: inside this function the plain name Template finds the member
    // function, not the platform type.
    return std::make_shared<const platform::Template>(
        "SaveForm", [loading](GameObject& root) { Build(root, loading); });
}

void MenuCardBuilder::Build(GameObject& root, Weak<GameObject> loading) {
    root.Transform().SetAnchored({0.5f, 0}, {0, 0}, {Width, Height}, {0.5f, 0});
    auto* plate = root.AddComponent<Image>();
    plate->color = MenuUi::Card();
    plate->cornerRadius = 40;
    auto* card = root.AddComponent<SaveForm>();
    card->Plashka = plate;
    // Despite its name this field takes a colour; it is set next to the plate, which starts out in
    // the ordinary card colour.
    card->WinSprite = Color::FromHex("#6B5A1E");

    Image* halo = UiBuilder::Panel(&root, "Halo", Palette::Slate(), 110);
    MenuUi::Place(&halo->gameObject(), Margin, Margin, 220, 220);
    Image* head = UiBuilder::Picture(&halo->gameObject(), "Head", "");
    head->gameObject().Transform().Stretch(18, 18, 18, 18);
    card->HeadImage = head;
    card->Name = MenuUi::LeftLabel(&root, "Name", 54, Palette::Gold(), true, TextLeft, 34, NameWidth, 70);
    card->Name->wrap = false;
    card->Name->fit = TextFit::Shrink;  // a long name stays on its line
    card->Name->minFontSize = 34;
    KeyCaption(&root, "AgeCaption", "Age", TextLeft, 108, 190);
    card->Age = MenuUi::LeftLabel(&root, "Age", 40, Color::White(), true, TextLeft + 190, 108, 200, 50);

    Button* remove =
        UiBuilder::SymbolButton(&root, "Delete", "✕", Palette::Track(), Palette::Heart());
    MenuUi::Place(&remove->gameObject(), Width - Margin - 90, Margin, 90, 90);
    // The form is captured as a plain pointer, which holds because it sits on the root of the card
    // that contains the button.
    remove->onClick.AddListener(remove, [card] { card->ClickDelete(); });

    GameObject* running = Face(&root, "Continue");
    // A finished life shows its story on its archive card; a running one here.
    Button* story = UiBuilder::IconButton(running, "Story", "icons/story.svg", Palette::Track());
    // 980 - 30 - 200 = 750 to 840, which leaves 10 after the name line, ending at 270 + 470 = 740,
    // and 20 before the delete button at 860.
    MenuUi::Place(&story->gameObject(), Width - Margin - 200, Margin, 90, 90);
    story->onClick.AddListener(story, [card] { card->ClickShowStory(); });
    // "-123.5K" and "100" at the chips' font size.
    card->Money = Chip(running, "Money", "icons/money.svg", TextLeft, 270);
    // The three chips run from 270 to 540, 555 to 745 and 760 to 950, so the last one ends at the
    // card's right margin. Widening one means moving those after it.
    card->Health = Chip(running, "Health", "icons/health.svg", TextLeft + 285, 190);
    card->Mood = Chip(running, "Mood", "icons/mood.svg", TextLeft + 490, 190);
    Button* play =
        MenuUi::KeyButton(running, "Play", "Play", Palette::Mint(), Color::White(), ButtonFontSize);
    MenuUi::Place(&play->gameObject(), ButtonLeft, PicturesTop - 5, ButtonWidth, ButtonHeight);
    // The overlay is switched on before ClickPlay so that it is already active when the life
    // starts to open. If it no longer exists the click still goes through.
    play->onClick.AddListener(play, [card, loading] {
        if (loading) loading->SetActive(true);
        card->ClickPlay();
    });
    card->ContinueGO = running;

    // The dates take the same band of the card as the chips, and the epitaph button the same place
    // as play, so this face and the running one are not meant to show together.
    GameObject* finished = Face(&root, "Archive");
    KeyCaption(finished, "BornCaption", "MenuBorn", TextLeft, 165, 190);
    card->Date =
        MenuUi::LeftLabel(finished, "Born", 40, Color::White(), false, TextLeft + 190, 165, 300, 50);
    KeyCaption(finished, "DiedCaption", "MenuDied", TextLeft, 220, 190);
    card->DateDeath =
        MenuUi::LeftLabel(finished, "Died", 40, Color::White(), false, TextLeft + 190, 220, 300, 50);
    Button* epitaph = MenuUi::KeyButton(finished, "Epitaph", "MenuEpitaph", Palette::Gold(),
                                        Palette::Deep(), ButtonFontSize);
    MenuUi::Place(&epitaph->gameObject(), ButtonLeft, PicturesTop - 5, ButtonWidth, ButtonHeight);
    epitaph->onClick.AddListener(epitaph, [card] { card->ClickShowEpitaph(); });
    // "Эпитафия" runs wider than the button at its size.
    Text* epitaphLabel = UiBuilder::ButtonLabel(epitaph);
    epitaphLabel->fit = TextFit::Shrink;
    epitaphLabel->minFontSize = 28;
    card->ArhiveGO = finished;

    // This face adds no button of its own, but the delete button on the root is still there for
    // such a card.
    GameObject* unreadable = Face(&root, "Unreadable");
    Text* notice = MenuUi::KeyLabel(unreadable, "Notice", "MenuUnreadableText", 36, Palette::Mist());
    notice->align = HAlign::Left;
    MenuUi::Place(&notice->gameObject(), TextLeft, 165, Width - TextLeft - Margin, 230);
    card->UnreadableGO = unreadable;

    // The pictures belong to the root, not to a face, so a running and a finished life share them.
    card->ClothImage = ItemPicture(&root, "Cloth", 0);
    card->CarImage = ItemPicture(&root, "Car", 1);
    card->HomeImage = ItemPicture(&root, "Home", 2);
    card->FamilyImage = ItemPicture(&root, "Family", 3);
    card->CatImage = ItemPicture(&root, "Cat", 4);
    card->DogImage = ItemPicture(&root, "Dog", 5);
}
