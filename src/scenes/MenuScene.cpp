/*
 * Assembles the lives menu: first the controllers and the Menu component, then a canvas with the
 * main screen, the two lists, the archive cards and the dialogs. Each builder makes its widgets
 * from MenuStyle, stores in Menu the ones it has to reach later, and routes clicks to Menu's
 * methods. The dialogs and lists are built whole and switched off, so opening one only means
 * activating it. Siblings on the canvas draw in order, later ones on top, which is why the order
 * of calls in Build matters.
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
#include "scenes/MenuStyle.h"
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

// The reference layout the canvas fits to the screen.
constexpr Vec2 Screen{1080, 1920};
// The name field takes no more than a card's name line can show.
constexpr int NameLimit = 16;

// Sits in the middle of its parent with no offset, whatever the screen size. The corner radius is
// shared by the dialogs that use this card.
Image* CentredCard(GameObject* parent, const std::string& name, Vec2 size) {
    Image* card = UiBuilder::Panel(parent, name, MenuUi::Card(), MenuStyle::Get().cardCorner);
    card->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, size);
    return card;
}

// Centred across the parent, with y as the distance from its top edge to the button's top. The key
// is looked up as a localized caption.
Button* MainButton(GameObject* parent, const std::string& name, const std::string& key, float y,
                   Color color) {
    Button* button = MenuUi::KeyButton(parent, name, key, color);
    button->gameObject().Transform().SetAnchored({0.5f, 0}, {0, y}, MenuStyle::Get().mainButtonSize, {0.5f, 0});
    return button;
}

}  // namespace

// The controllers come before the canvas, and the canvas is filled from back to front.
void MenuScene::Build(Scene& scene) {
    scene.CreateRoot("LocalizationController")->AddComponent<LocalizationController>();
    scene.CreateRoot("ArtController")->AddComponent<ArtController>();
    SettingsPanelBuilder::Build(scene);
    // After the settings, so the player's reporting switch applies from the first report.
    scene.CreateRoot("FacebookController")->AddComponent<FacebookController>();
    SceneVeilBuilder::Build(scene);
    DebugConsoleBuilder::Build(scene);
    Initializer::Ensure();
    // The click listeners below keep a reference to this component, so it must live as long as the
    // buttons; both belong to this scene.
    auto* menu = scene.CreateRoot("Menu")->AddComponent<Menu>();

    GameObject* canvas = UiBuilder::Canvas(scene, "Canvas");
    // The first child of the canvas, so everything else is drawn over it.
    UiBuilder::Panel(canvas, "Background", Palette::Night())->gameObject().Transform().Stretch();
    BuildMain(canvas, *menu);
    // Made first so the buttons that open a life can show it; drawn last.
    GameObject* loading = BuildLoading(canvas);
    BuildNewGame(canvas, *menu, loading);
    // Two calls of one builder: false makes the list of lives to continue, true the archive.
    BuildList(canvas, *menu, false);
    BuildList(canvas, *menu, true);
    // Needs the veil to exist already, since every card made from the template refers to it.
    menu->cardTemplate = MenuCardBuilder::Template(loading);
    menu->winArchiveForm = MenuArchiveBuilder::BuildWin(canvas);
    menu->loseArchiveForm = MenuArchiveBuilder::BuildLose(canvas);
    menu->storyPanel = MenuArchiveBuilder::BuildStory(canvas);
    BuildDeleteConfirm(canvas, *menu);
    BuildSaveFail(canvas, *menu);
    // Created early, the veil would lie under each panel added after it. Moving it to the end puts
    // it over them all.
    loading->SetAsLastSibling();
    // Comes after the veil has been moved, so the notice becomes the last sibling and stays
    // readable even above it. Without a pending notice nothing is built.
    if (App::StartupNotice().kind != StoreNotice::Kind::None) BuildNotice(canvas, App::StartupNotice());
}

// The main screen is the one part of the menu left active here. Its column hangs from the top
// centre, each item at its own distance from the top.
void MenuScene::BuildMain(GameObject* canvas, Menu& menu) {
    const MenuStyle& s = MenuStyle::Get();
    GameObject* main = canvas->CreateChild("Main");
    main->Transform().Stretch();
    Text* title = MenuUi::KeyLabel(main, "Title", "Coinspire", s.titleFont, Palette::Gold(), true);
    title->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.titleTop}, s.titleSize, {0.5f, 0});
    DebugConsoleBuilder::BuildCheatContainer(&title->gameObject());
    Text* motto = MenuUi::KeyLabel(main, "Motto", "MenuMotto", s.mottoFont, Palette::Mist());
    motto->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.mottoTop}, s.mottoSize, {0.5f, 0});

    // The radius is half the side, which makes the panel a circle. The portrait inside is the last
    // of the young heads, so that list must hold at least one entry.
    Image* halo = UiBuilder::Panel(main, "Portrait", Palette::Chip(), s.portraitSize / 2);
    halo->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.portraitTop}, {s.portraitSize, s.portraitSize},
                                               {0.5f, 0});
    // The registry's own list: the scene's ArtController wakes only once it is built.
    UiBuilder::Picture(&halo->gameObject(), "Head", ArtController::Loaded().HeadsYoung.back())
        ->gameObject()
        .Transform()
        .Stretch(s.portraitInset, s.portraitInset, s.portraitInset, s.portraitInset);

    Button* newLife = MainButton(main, "NewLife", "MenuNewLife", s.newLifeTop, Palette::Mint());
    newLife->onClick.AddListener(newLife, [&menu] { menu.ClickOpenNewGame(); });
    Button* resume = MainButton(main, "Continue", "MenuContinue", s.continueTop, Palette::Sky());
    resume->onClick.AddListener(resume, [&menu] { menu.ClickOpenContinue(); });
    // Menu gets the Continue and Archive buttons to work with later; New Life is only wired to its
    // click.
    menu.ContinueButton = resume;
    Button* archive = MainButton(main, "Archive", "MenuArchive", s.archiveTop, Palette::Slate());
    archive->onClick.AddListener(archive, [&menu] { menu.ClickOpenArchive(); });
    menu.ArchiveButton = archive;

    Button* settings =
        UiBuilder::IconButton(main, "Settings", "icons/settings.svg", Palette::Chip());
    // Pinned to the top right corner by its own top right corner. The x offset is negated to move
    // it inwards: an offset of 40 and 60 puts that corner 40 left of the edge and 60 below the
    // top.
    settings->gameObject().Transform().SetAnchored({1, 0}, {-s.settingsOffset.x, s.settingsOffset.y},
                                                   {s.settingsSize, s.settingsSize}, {1, 0});
    settings->onClick.AddListener(settings, [&menu] { menu.ClickSettings(); });
}

// The dialog for a new life: name field, tutorial switch, Start and Back. It takes the loading
// veil because Start raises it.
void MenuScene::BuildNewGame(GameObject* canvas, Menu& menu, GameObject* loading) {
    const MenuStyle& s = MenuStyle::Get();
    GameObject* panel = MenuUi::Dimmer(canvas, "NewGame");
    GameObject* card = &CentredCard(panel, "Card", s.newGameSize)->gameObject();
    Text* title = MenuUi::KeyLabel(card, "Title", "MenuNewLifeTitle", s.newTitleFont, Palette::Gold(), true);
    MenuUi::Place(&title->gameObject(), s.newTitleAt, s.newTitleSize);
    Text* caption = MenuUi::KeyLabel(card, "NameCaption", "MenuNameCaption", s.captionFont, Palette::Mist());
    MenuUi::Place(&caption->gameObject(), s.captionAt, s.captionSize);

    Image* fieldFace = UiBuilder::Panel(card, "Name", Palette::Track(), s.fieldCorner);
    MenuUi::Place(&fieldFace->gameObject(), s.fieldAt, s.fieldSize);
    auto* field = fieldFace->gameObject().AddComponent<InputField>();
    field->targetGraphic = fieldFace;
    // Typing stops at 16 characters, so a seventeenth is not taken.
    field->characterLimit = NameLimit;
    Text* typed = UiBuilder::Label(&fieldFace->gameObject(), "Text", "", s.typedFont, Color::White(), true);
    typed->gameObject().Transform().Stretch(s.fieldInset, 0, s.fieldInset, 0);
    field->textComponent = typed;
    // Has the same insets as the typed text, so the hint stands just where the name will appear.
    Text* hint = MenuUi::KeyLabel(&fieldFace->gameObject(), "Placeholder", "MenuNamePlaceholder", s.placeholderFont,
                                  Palette::Slate());
    hint->gameObject().Transform().Stretch(s.fieldInset, 0, s.fieldInset, 0);
    field->placeholder = hint;
    menu.NameField = field;

    Image* box = UiBuilder::Panel(card, "Tutorial", Palette::Track(), s.tutorialCorner);
    MenuUi::Place(&box->gameObject(), s.tutorialAt, {s.tutorialSize, s.tutorialSize});
    auto* toggle = box->gameObject().AddComponent<Toggle>();
    toggle->targetGraphic = box;
    Image* mark = UiBuilder::Panel(&box->gameObject(), "Check", Palette::Mint(), s.checkCorner);
    mark->gameObject().Transform().Stretch(s.checkInset, s.checkInset, s.checkInset, s.checkInset);
    UiBuilder::Label(&mark->gameObject(), "Tick", "✓", s.tickFont, Color::White(), true)
        ->gameObject()
        .Transform()
        .Stretch();
    // The tick is a child of the mark, so showing or hiding the mark takes the tick along.
    toggle->checkMark = &mark->gameObject();
    menu.TutorToggle = toggle;
    Text* tutorial = MenuUi::KeyLabel(card, "TutorialCaption", "MenuTutorial", s.tutorialFont, Color::White());
    tutorial->align = HAlign::Left;
    MenuUi::Place(&tutorial->gameObject(), s.tutorialTextAt, s.tutorialTextSize);

    Button* start = MenuUi::KeyButton(card, "Start", "MenuStart", Palette::Mint());
    MenuUi::Place(&start->gameObject(), s.startAt, s.startSize);
    // The listener holds a weak handle instead of the plain pointer, so it can tell whether the
    // veil still exists when Start is pressed.
    Weak<GameObject> overlay = loading;
    // Raises the veil before the new life is started, so the form is covered while the work goes
    // on. If the veil is gone, the start still goes through.
    start->onClick.AddListener(start, [&menu, overlay] {
        if (overlay) overlay->SetActive(true);
        menu.ClickNewGameStart();
    });
    Button* back = MenuUi::KeyButton(card, "Back", "MenuBack", Palette::Slate());
    MenuUi::Place(&back->gameObject(), s.backAt, s.backSize);
    back->onClick.AddListener(back, [&menu] { menu.ClickBackToMain(); });
    menu.NewGameGO = panel;
    // Hidden only once it is complete and Menu has its pointer.
    panel->SetActive(false);
}

// Both lists share one layout and differ in their names, their texts and the Menu fields they
// fill. The panel is opaque background over the full canvas, not a dimmer, because a list replaces
// the main screen.
void MenuScene::BuildList(GameObject* canvas, Menu& menu, bool isArchive) {
    const MenuStyle& s = MenuStyle::Get();
    const std::string name = isArchive ? "ArchiveList" : "ContinueList";
    Image* panel = UiBuilder::Panel(canvas, name, Palette::Night());
    panel->gameObject().Transform().Stretch();
    GameObject* root = &panel->gameObject();

    Text* title = MenuUi::KeyLabel(root, "Title", isArchive ? "MenuArchive" : "MenuContinue", s.listTitleFont,
                                   Palette::Gold(), true);
    title->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.listTitleTop}, s.listTitleSize, {0.5f, 0});
    Button* back = UiBuilder::TextButton(root, "Back", "‹", Palette::Chip(), Palette::Gold());
    MenuUi::Place(&back->gameObject(), s.listBackAt, {s.listBackSize, s.listBackSize});
    back->onClick.AddListener(back, [&menu] { menu.ClickBackToMain(); });

    // Sized from the 1080 by 1920 reference layout. A listWidth of 1000 leaves 80, so the list
    // starts at x = 40; a listTop of 300 and a bottom gap of 120 leave a height of 1500.
    GameObject* pool = MenuUi::ScrollList(root, "Cards", (Screen.x - s.listWidth) / 2, s.listTop, s.listWidth,
                                          Screen.y - s.listTop - s.listBottomGap);
    // Lives inside the pool, so it scrolls with the cards. Code that clears or counts the pool's
    // children has to reckon with it.
    Text* hint =
        MenuUi::KeyLabel(pool, "Hint", isArchive ? "MenuArchiveHint" : "MenuContinueHint", s.hintFont, Palette::Mist());
    hint->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 0}, {s.listWidth, s.hintHeight}, {0.5f, 0});

    // Hangs on the panel and not in the pool, so it stays in the middle of the screen and does not
    // scroll.
    Text* empty = MenuUi::KeyLabel(root, "NoSave", isArchive ? "MenuArchiveEmpty" : "MenuContinueEmpty", s.emptyFont,
                                   Palette::Mist());
    empty->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, s.emptySize);
    // The three pointers must go to the same side. Mixing them would open one list and fill the
    // other.
    if (isArchive) {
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

// Asks before a life is deleted. Yes calls Menu's own ClickDelete, which is separate from the
// method of the same name on a card's form.
void MenuScene::BuildDeleteConfirm(GameObject* canvas, Menu& menu) {
    const MenuStyle& s = MenuStyle::Get();
    GameObject* panel = MenuUi::Dimmer(canvas, "ReallyDelete");
    GameObject* card = &CentredCard(panel, "Card", s.deleteSize)->gameObject();
    Text* question = MenuUi::KeyLabel(card, "Question", "MenuDeleteText", s.deleteFont, Color::White());
    MenuUi::Place(&question->gameObject(), s.deleteTextAt, s.deleteTextSize);
    Button* yes = MenuUi::KeyButton(card, "Yes", "MenuDeleteYes", Palette::Heart());
    MenuUi::Place(&yes->gameObject(), s.deleteYesAt, s.deleteButtonSize);
    yes->onClick.AddListener(yes, [&menu] { menu.ClickDelete(); });
    Button* no = MenuUi::KeyButton(card, "No", "MenuDeleteNo", Palette::Slate());
    MenuUi::Place(&no->gameObject(), s.deleteNoAt, s.deleteButtonSize);
    no->onClick.AddListener(no, [&menu] { menu.ClickCloseDelete(); });
    menu.ReallyDeleteGO = panel;
    // Starts hidden; Menu keeps the panel in ReallyDeleteGO to open it.
    panel->SetActive(false);
}

// Tells the player that saving failed. The panel is known both to Menu, whose method the Close
// button calls, and to the SaveFailNotice component.
void MenuScene::BuildSaveFail(GameObject* canvas, Menu& menu) {
    const MenuStyle& s = MenuStyle::Get();
    GameObject* panel = MenuUi::Dimmer(canvas, "SaveFail");
    GameObject* card = &CentredCard(panel, "Card", s.saveFailSize)->gameObject();
    Text* message = MenuUi::KeyLabel(card, "Message", "MenuSaveFail", s.saveFailFont, Color::White());
    MenuUi::Place(&message->gameObject(), s.saveFailTextAt, s.saveFailTextSize);
    Button* close = MenuUi::KeyButton(card, "Close", "OK", Palette::Mint());
    MenuUi::Place(&close->gameObject(), s.saveFailCloseAt, s.saveFailCloseSize);
    close->onClick.AddListener(close, [&menu] { menu.ClickCloseSaveFail(); });
    menu.SaveFailGO = panel;
    panel->SetActive(false);
    // The component gets an object of its own on the canvas. Placed on the panel, it would be
    // switched off together with the very thing it points at.
    canvas->CreateChild("SaveFailNotice")->AddComponent<SaveFailNotice>()->target = panel;
}

// Returns the veil hidden; Play on a card and Start in the new life dialog switch it on.
GameObject* MenuScene::BuildLoading(GameObject* canvas) {
    const MenuStyle& s = MenuStyle::Get();
    // Begins fully transparent. The animation component receives this image along with the fade
    // time and the opacity to reach.
    Image* veil = UiBuilder::Panel(canvas, "Loading", Color{0, 0, 0, 0});
    veil->gameObject().Transform().Stretch();
    auto* anim = veil->gameObject().AddComponent<MenuSceneLoadAnim>();
    anim->BlingImage = veil;
    // Quick and nearly opaque: it covers the form the player has just left.
    anim->maxT = s.loadingFadeTime;
    anim->maxA = s.loadingOpacity;
    Text* caption =
        MenuUi::KeyLabel(&veil->gameObject(), "Caption", "MenuLoadingLife", s.loadingCaptionFont, Color::White(), true);
    // Offsets count from the centre and y grows downwards, so the rise is negated: a rise of 60
    // puts the caption 60 above the middle, while a drop of 40 puts the points 40 below it.
    caption->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, -s.loadingCaptionRise}, s.loadingCaptionSize);
    anim->LoadingText = caption;
    Text* points = UiBuilder::Label(&veil->gameObject(), "Points", ".", s.loadingPointsFont, Color::White(), true);
    points->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, s.loadingPointsDrop}, s.loadingPointsSize);
    anim->PointText = points;
    veil->gameObject().SetActive(false);
    return &veil->gameObject();
}

// Shows what the store had to report at startup. Unlike the other dialogs it is left active, since
// it is built only when there is something to say.
void MenuScene::BuildNotice(GameObject* canvas, const StoreNotice& notice) {
    const MenuStyle& s = MenuStyle::Get();
    GameObject* veil = MenuUi::Dimmer(canvas, "Notice", s.noticeDim);
    Image* card = UiBuilder::Panel(veil, "Card", Palette::Slate(), s.noticeCorner);
    card->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, s.noticeSize);
    Text* text =
        UiBuilder::Label(&card->gameObject(), "Message", StoreNoticeText::For(notice), s.noticeFont, Palette::Mist());
    // The bottom inset is separate because the OK button stands there. It should be at least
    // noticeOkBottom plus the button's height: 40 and 100 call for 140.
    text->gameObject().Transform().Stretch(s.noticeInset, s.noticeInset, s.noticeInset, s.noticeTextBottom);
    text->gameObject().AddComponent<StoreNoticeLabel>()->notice = notice;
    Button* ok = UiBuilder::TextButton(&card->gameObject(), "OK", "OK", Palette::Mint());
    // Anchored to the bottom edge, so the negative offset lifts the button into the card.
    ok->gameObject().Transform().SetAnchored({0.5f, 1}, {0, -s.noticeOkBottom}, s.noticeOkSize, {0.5f, 1});
    // Clears the notice in App as well as hiding the panel; hiding alone would let the check in
    // Build show it again the next time the menu is built.
    ok->onClick.AddListener(ok, [veil] {
        App::ClearStartupNotice();
        veil->SetActive(false);
    });
}
