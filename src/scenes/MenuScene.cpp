/*
 * Builds the menu scene in code: first the root objects for the controllers, then the Menu
 * component, then a canvas with the main screen and the panels that open over it. The parts that
 * are given the Menu store their widgets in its fields and route their clicks to its Click
 * methods, so the Menu decides what is shown and the code here decides how it looks. The order in
 * Build matters, both for what must already exist and for what lies on top. Apart from the main
 * screen and the startup notice, the panels start hidden.
 */
#include "scenes/MenuScene.h"

#include "analytics/FacebookController.h"
#include "lives_menu/Menu.h"
#include "persistence/ArtController.h"
#include "persistence/SaveFailNotice.h"
#include "persistence/StoreNoticeLabel.h"
#include "persistence/StoreNoticeText.h"
#include "platform/app/App.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Toggle.h"
#include "scenes/DebugConsoleBuilder.h"
#include "scenes/MenuArchiveBuilder.h"
#include "scenes/MenuCardBuilder.h"
#include "scenes/MenuUi.h"
#include "scenes/Palette.h"
#include "scenes/SceneVeilBuilder.h"
#include "scenes/SettingsPanelBuilder.h"
#include "scenes/UiBuilder.h"
#include "services/push/Initializer.h"
#include "shell/LocalizationController.h"
#include "shell/MenuSceneLoadAnim.h"

using namespace platform;

namespace {

constexpr float ScreenWidth = 1080;
constexpr float MainButtonWidth = 720;
constexpr float MainButtonHeight = 150;
constexpr float ListTop = 230;
// The cards are 980 wide, so a list of 1000 leaves them 10 on either side.
constexpr float ListWidth = 1000;
constexpr float HintHeight = 90;
// The name field takes no more than a card's name line can show.
constexpr int NameLimit = 16;

Image* CentredCard(GameObject* parent, const std::string& name, float width, float height) {
    Image* card = UiBuilder::Panel(parent, name, MenuUi::Card(), 48);
    card->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, {width, height});
    return card;
}

// Here y is the distance from the top of the screen to the button's top edge. The callers use
// steps of 180, which leaves 30 between buttons 150 high.
Button* MainButton(GameObject* parent, const std::string& name, const std::string& key, float y,
                   Color color) {
    Button* button = MenuUi::KeyButton(parent, name, key, color);
    button->gameObject().Transform().SetAnchored({0.5f, 0}, {0, y},
                                                 {MainButtonWidth, MainButtonHeight}, {0.5f, 0});
    return button;
}

}  // namespace

void MenuScene::Build(Scene& scene) {
    scene.CreateRoot("LocalizationController")->AddComponent<LocalizationController>();
    scene.CreateRoot("ArtController")->AddComponent<ArtController>();
    SettingsPanelBuilder::Build(scene);
    // After the settings, so the player's reporting switch applies from the first report.
    scene.CreateRoot("FacebookController")->AddComponent<FacebookController>();
    SceneVeilBuilder::Build(scene);
    DebugConsoleBuilder::Build(scene);
    Initializer::Ensure();
    // Made before the canvas, because the parts below write into its fields and their listeners
    // refer to it.
    auto* menu = scene.CreateRoot("Menu")->AddComponent<Menu>();

    GameObject* canvas = UiBuilder::Canvas(scene, "Canvas");
    UiBuilder::Panel(canvas, "Background", Palette::Night())->gameObject().Transform().Stretch();
    BuildMain(canvas, *menu);
    // Made first so the buttons that open a life can show it; drawn last.
    GameObject* loading = BuildLoading(canvas);
    BuildNewGame(canvas, *menu, loading);
    // Later children of the canvas lie over earlier ones. The lists therefore come before the
    // archive cards and the story panel that open from them, and the delete question comes after
    // those.
    BuildList(canvas, *menu, false);
    BuildList(canvas, *menu, true);
    // The template holds the overlay weakly and switches it on when the play button of a card is
    // pressed.
    menu->cardTemplate = MenuCardBuilder::Template(loading);
    menu->winArchiveForm = MenuArchiveBuilder::BuildWin(canvas);
    menu->loseArchiveForm = MenuArchiveBuilder::BuildLose(canvas);
    menu->storyPanel = MenuArchiveBuilder::BuildStory(canvas);
    BuildDeleteConfirm(canvas, *menu);
    BuildSaveFail(canvas, *menu);
    // Lifts the overlay above the panels built so far. A startup notice is added after this and so
    // ends up above the overlay.
    loading->SetAsLastSibling();
    if (App::StartupNotice().kind != StoreNotice::Kind::None) BuildNotice(canvas, App::StartupNotice());
}

// The main screen is neither hidden nor stored in the Menu; the lists and dialogs simply lie over
// it.
void MenuScene::BuildMain(GameObject* canvas, Menu& menu) {
    GameObject* main = canvas->CreateChild("Main");
    main->Transform().Stretch();
    Text* title = MenuUi::KeyLabel(main, "Title", "Coinspire", 150, Palette::Gold(), true);
    title->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 200}, {1000, 200}, {0.5f, 0});
    DebugConsoleBuilder::BuildCheatContainer(&title->gameObject());
    Text* motto = MenuUi::KeyLabel(main, "Motto", "MenuMotto", 46, Palette::Mist());
    motto->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 400}, {1000, 120}, {0.5f, 0});

    // The head is inset by 40 on each side of the 460 plate, so it is 380 square. It is the last
    // entry of the young heads, and back() requires that list not to be empty.
    Image* halo = UiBuilder::Panel(main, "Portrait", Palette::Chip(), 230);
    halo->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 560}, {460, 460}, {0.5f, 0});
    // The registry's own list: the scene's ArtController wakes only once it is built.
    UiBuilder::Picture(&halo->gameObject(), "Head", ArtController::Loaded().HeadsYoung.back())
        ->gameObject()
        .Transform()
        .Stretch(40, 40, 40, 40);

    Button* newLife = MainButton(main, "NewLife", "MenuNewLife", 1140, Palette::Mint());
    // Capturing the reference parameter by reference binds to the Menu object itself, so the
    // listener stays valid after this function returns, for as long as the Menu lives.
    newLife->onClick.AddListener(newLife, [&menu] { menu.ClickOpenNewGame(); });
    Button* resume = MainButton(main, "Continue", "MenuContinue", 1320, Palette::Sky());
    resume->onClick.AddListener(resume, [&menu] { menu.ClickOpenContinue(); });
    menu.ContinueButton = resume;
    Button* archive = MainButton(main, "Archive", "MenuArchive", 1500, Palette::Slate());
    archive->onClick.AddListener(archive, [&menu] { menu.ClickOpenArchive(); });
    menu.ArchiveButton = archive;

    Button* settings =
        UiBuilder::IconButton(main, "Settings", "icons/settings.svg", Palette::Chip());
    // Both anchor and pivot are the top right corner, so the negative x keeps the button's right
    // edge 48 in from the side of the screen.
    settings->gameObject().Transform().SetAnchored({1, 0}, {-48, 60}, {120, 120}, {1, 0});
    settings->onClick.AddListener(settings, [&menu] { menu.ClickSettings(); });
}

// The card is 960 wide with 60 free at each side, hence the 840 used throughout. The back button
// ends at 860 + 120 = 980, which leaves the same 60 at the bottom.
void MenuScene::BuildNewGame(GameObject* canvas, Menu& menu, GameObject* loading) {
    GameObject* panel = MenuUi::Dimmer(canvas, "NewGame");
    GameObject* card = &CentredCard(panel, "Card", 960, 1040)->gameObject();
    Text* title = MenuUi::KeyLabel(card, "Title", "MenuNewLifeTitle", 64, Palette::Gold(), true);
    MenuUi::Place(&title->gameObject(), 60, 60, 840, 100);
    Text* caption = MenuUi::KeyLabel(card, "NameCaption", "MenuNameCaption", 40, Palette::Mist());
    MenuUi::Place(&caption->gameObject(), 60, 200, 840, 60);

    Image* fieldFace = UiBuilder::Panel(card, "Name", Palette::Track(), 30);
    MenuUi::Place(&fieldFace->gameObject(), 60, 280, 840, 130);
    // The panel is both the field's background and the graphic it reacts with. Typed text and
    // placeholder are its children with equal insets, so the hint sits exactly where the name will
    // appear.
    auto* field = fieldFace->gameObject().AddComponent<InputField>();
    field->targetGraphic = fieldFace;
    field->characterLimit = NameLimit;
    Text* typed = UiBuilder::Label(&fieldFace->gameObject(), "Text", "", 54, Color::White(), true);
    typed->gameObject().Transform().Stretch(30, 0, 30, 0);
    field->textComponent = typed;
    Text* hint = MenuUi::KeyLabel(&fieldFace->gameObject(), "Placeholder", "MenuNamePlaceholder",
                                  40, Palette::Slate());
    hint->gameObject().Transform().Stretch(30, 0, 30, 0);
    field->placeholder = hint;
    menu.NameField = field;

    Image* box = UiBuilder::Panel(card, "Tutorial", Palette::Track(), 24);
    MenuUi::Place(&box->gameObject(), 60, 470, 100, 100);
    // The box is the clickable part. The check mark is a separate child that carries the tick, so
    // switching that one object shows or hides the green square and the tick together.
    auto* toggle = box->gameObject().AddComponent<Toggle>();
    toggle->targetGraphic = box;
    Image* mark = UiBuilder::Panel(&box->gameObject(), "Check", Palette::Mint(), 18);
    mark->gameObject().Transform().Stretch(16, 16, 16, 16);
    UiBuilder::Label(&mark->gameObject(), "Tick", "✓", 52, Color::White(), true)
        ->gameObject()
        .Transform()
        .Stretch();
    toggle->checkMark = &mark->gameObject();
    menu.TutorToggle = toggle;
    Text* tutorial = MenuUi::KeyLabel(card, "TutorialCaption", "MenuTutorial", 44, Color::White());
    tutorial->align = HAlign::Left;
    // Same top and height as the box, so the caption lines up with it. 190 + 710 = 900 brings it
    // to the right edge of the other widgets.
    MenuUi::Place(&tutorial->gameObject(), 190, 470, 710, 100);

    Button* start = MenuUi::KeyButton(card, "Start", "MenuStart", Palette::Mint());
    MenuUi::Place(&start->gameObject(), 60, 680, 840, 150);
    // A weak copy of the raw pointer, so the listener can test whether the overlay still exists
    // when it runs.
    Weak<GameObject> overlay = loading;
    // The overlay goes up first and the Menu is called second, the same order as for the play
    // button on a life card.
    start->onClick.AddListener(start, [&menu, overlay] {
        if (overlay) overlay->SetActive(true);
        menu.ClickNewGameStart();
    });
    Button* back = MenuUi::KeyButton(card, "Back", "MenuBack", Palette::Slate());
    MenuUi::Place(&back->gameObject(), 60, 860, 840, 120);
    back->onClick.AddListener(back, [&menu] { menu.ClickBackToMain(); });
    menu.NewGameGO = panel;
    panel->SetActive(false);
}

// One layout serves both lists. The flag picks the object name, the text keys and the set of Menu
// fields to fill, so Build has to call this once with each value.
void MenuScene::BuildList(GameObject* canvas, Menu& menu, bool isArchive) {
    const std::string name = isArchive ? "ArchiveList" : "ContinueList";
    Image* panel = UiBuilder::Panel(canvas, name, Palette::Night());
    panel->gameObject().Transform().Stretch();
    GameObject* root = &panel->gameObject();

    Text* title = MenuUi::KeyLabel(root, "Title", isArchive ? "MenuArchive" : "MenuContinue", 72,
                                   Palette::Gold(), true);
    // Centred and 640 wide, the title runs from 220 to 860 on a screen of 1080 and stays clear of
    // the back button, which ends at 150.
    title->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 70}, {640, 110}, {0.5f, 0});
    Button* back = UiBuilder::TextButton(root, "Back", "‹", Palette::Chip(), Palette::Gold());
    MenuUi::Place(&back->gameObject(), 40, 70, 110, 110);
    back->onClick.AddListener(back, [&menu] { menu.ClickBackToMain(); });

    // The view starts at (1080 - 1000) / 2 = 40 from the left. Its height is 1920 - 230 - 40 =
    // 1650, which leaves 40 free below it.
    GameObject* pool = MenuUi::ScrollList(root, "Cards", (ScreenWidth - ListWidth) / 2, ListTop,
                                          ListWidth, 1920 - ListTop - 40);
    // The hint is a child of the pool, so it scrolls along with the cards and takes up the first
    // 90 units of the list.
    Text* hint = MenuUi::KeyLabel(pool, "Hint", isArchive ? "MenuArchiveHint" : "MenuContinueHint",
                                  40, Palette::Mist());
    hint->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 0}, {ListWidth, HintHeight},
                                               {0.5f, 0});

    // The text for an empty list hangs on the panel, not in the pool, so it stays in the middle of
    // the screen and does not scroll. It is left switched on, and the Menu receives it to control.
    Text* empty = MenuUi::KeyLabel(
        root, "NoSave", isArchive ? "MenuArchiveEmpty" : "MenuContinueEmpty", 48, Palette::Mist());
    empty->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, {900, 400});
    if (isArchive) {
        // The two branches must fill matching fields: the panel, the pool that takes the cards,
        // and the text for an empty list.
        menu.ArchiveGO = root;
        menu.ArchivePool = pool;
        menu.ArchiveNoSaveGO = &empty->gameObject();
    } else {
        menu.ContinueGO = root;
        menu.ContinuePool = pool;
        menu.ContinueNoSaveGO = &empty->gameObject();
    }
    root->SetActive(false);
}

// The two answers run from 60 to 430 and from 470 to 840, evenly inset on a card of 900.
void MenuScene::BuildDeleteConfirm(GameObject* canvas, Menu& menu) {
    GameObject* panel = MenuUi::Dimmer(canvas, "ReallyDelete");
    GameObject* card = &CentredCard(panel, "Card", 900, 620)->gameObject();
    Text* question = MenuUi::KeyLabel(card, "Question", "MenuDeleteText", 48, Color::White());
    MenuUi::Place(&question->gameObject(), 60, 50, 780, 300);
    Button* yes = MenuUi::KeyButton(card, "Yes", "MenuDeleteYes", Palette::Heart());
    MenuUi::Place(&yes->gameObject(), 60, 410, 370, 150);
    // No life is passed along, so the Menu itself has to know which one the question is about when
    // either answer is pressed.
    yes->onClick.AddListener(yes, [&menu] { menu.ClickDelete(); });
    Button* no = MenuUi::KeyButton(card, "No", "MenuDeleteNo", Palette::Slate());
    MenuUi::Place(&no->gameObject(), 470, 410, 370, 150);
    no->onClick.AddListener(no, [&menu] { menu.ClickCloseDelete(); });
    menu.ReallyDeleteGO = panel;
    panel->SetActive(false);
}

void MenuScene::BuildSaveFail(GameObject* canvas, Menu& menu) {
    GameObject* panel = MenuUi::Dimmer(canvas, "SaveFail");
    GameObject* card = &CentredCard(panel, "Card", 900, 560)->gameObject();
    Text* message = MenuUi::KeyLabel(card, "Message", "MenuSaveFail", 46, Color::White());
    MenuUi::Place(&message->gameObject(), 60, 50, 780, 280);
    Button* close = MenuUi::KeyButton(card, "Close", "OK", Palette::Mint());
    MenuUi::Place(&close->gameObject(), 240, 370, 420, 140);
    close->onClick.AddListener(close, [&menu] { menu.ClickCloseSaveFail(); });
    menu.SaveFailGO = panel;
    panel->SetActive(false);
    // The component gets a canvas child of its own instead of sitting on the panel, so its object
    // stays active while the panel it targets is hidden.
    canvas->CreateChild("SaveFailNotice")->AddComponent<SaveFailNotice>()->target = panel;
}

// Returns the overlay hidden. The listeners that open a life switch it on, and the animation
// component on the same object has the veil and both texts to work with.
GameObject* MenuScene::BuildLoading(GameObject* canvas) {
    // The alpha starts at zero, so the veil is invisible at first even when its object is active;
    // the animation is given the image and an upper limit of 0.92 below.
    Image* veil = UiBuilder::Panel(canvas, "Loading", Color{0, 0, 0, 0});
    veil->gameObject().Transform().Stretch();
    auto* anim = veil->gameObject().AddComponent<MenuSceneLoadAnim>();
    anim->BlingImage = veil;
    // Quick and nearly opaque: it covers the form the player has just left.
    anim->maxT = 0.25f;
    anim->maxA = 0.92f;
    Text* caption = MenuUi::KeyLabel(&veil->gameObject(), "Caption", "MenuLoadingLife", 56,
                                     Color::White(), true);
    // The caption is centred 40 above the middle and the dots 70 below it. That is 110 apart,
    // exactly half of each height, 60 + 50, so the two boxes touch without overlapping.
    caption->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, -40}, {960, 120});
    anim->LoadingText = caption;
    Text* points = UiBuilder::Label(&veil->gameObject(), "Points", ".", 72, Color::White(), true);
    points->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 70}, {300, 100});
    anim->PointText = points;
    veil->gameObject().SetActive(false);
    return &veil->gameObject();
}

// Unlike the other dialogs this one is built only when there is something to tell, and it is left
// active so that it shows at once.
void MenuScene::BuildNotice(GameObject* canvas, const StoreNotice& notice) {
    GameObject* veil = MenuUi::Dimmer(canvas, "Notice", 0.6f);
    Image* card = UiBuilder::Panel(veil, "Card", Palette::Slate(), 40);
    card->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, {900, 700});
    Text* text = UiBuilder::Label(&card->gameObject(), "Message", StoreNoticeText::For(notice), 44,
                                  Palette::Mist());
    // The bottom inset of 240 makes room for the button, whose top edge is 60 + 140 = 200 above
    // the card's bottom, and leaves 40 between them.
    text->gameObject().Transform().Stretch(60, 60, 60, 240);
    text->gameObject().AddComponent<StoreNoticeLabel>()->notice = notice;
    Button* ok = UiBuilder::TextButton(&card->gameObject(), "OK", "OK", Palette::Mint());
    ok->gameObject().Transform().SetAnchored({0.5f, 1}, {0, -60}, {420, 140}, {0.5f, 1});
    // Hiding the veil is not enough: Build asks App for the notice each time it runs, so it is
    // cleared there too, or it would come up again with the next menu.
    ok->onClick.AddListener(ok, [veil] {
        App::ClearStartupNotice();
        veil->SetActive(false);
    });
}
