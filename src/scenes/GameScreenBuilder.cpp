/*
 * Builds the screen's object tree under an inactive root and hands the pieces to the controllers
 * on that root. UpdateManager collects the pictures, texts and rows to refresh, TabsController the
 * pages and tab buttons, and SubTab the panels, largely as lists addressed by position. The order
 * of appending is therefore what links a tab or a tile to the thing it opens. Positions assume a
 * canvas 1080 units wide with y growing downwards, and later siblings draw over earlier ones.
 */
#include "scenes/GameScreenBuilder.h"

#include <array>

#include "economy/HealthMoodSwitcher.h"
#include "economy/ItemsController.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Text.h"
#include "scenes/FinancesTabBuilder.h"
#include "scenes/GameScreenStyle.h"
#include "scenes/ItemCardBuilder.h"
#include "scenes/ItemRowBuilder.h"
#include "scenes/Palette.h"
#include "scenes/QuickPanelBuilder.h"
#include "scenes/UiBuilder.h"
#include "scenes/WorkRowBuilder.h"
#include "screen/AntiFreeze.h"
#include "screen/BackController.h"
#include "screen/FinancesTab.h"
#include "screen/ItemFormLittle.h"
#include "screen/StudyFormLittle.h"
#include "screen/SubTab.h"
#include "screen/TabsController.h"
#include "screen/UpdateManager.h"
#include "screen/WorkFormLittle.h"
#include "screen/WorkSectionController.h"
#include "shell/LocalizatedText.h"
#include "ui/CustomLayoutGroup.h"
#include "ui/MainVisualFeature.h"
#include "ui/ScreenScaleFix.h"

using namespace platform;

namespace {

const GameScreenStyle& Style() {
    return GameScreenStyle::Get();
}

// Listed in the order of the tab numbers. Each key is used twice, as the localization key of the
// tab's label and, after "Page", as the name of its page object. If TabCount grew without a new
// key here, the extra entry would be a null pointer and not a compile error.
constexpr std::array<const char*, GameScreenStyle::TabCount> TabKeys = {
    "TabThings", "TabFamily", "TabLife", "TabCareer", "TabHealth"};

Text* Caption(GameObject* parent, const std::string& name, const std::string& key, float size,
              Color color = Color::White()) {
    // Created blank, because the text comes from the key.
    Text* label = UiBuilder::Label(parent, name, "", size, color, true);
    UiBuilder::Localize(label, key);
    return label;
}

// A rectangle hanging from the top-left corner of its parent.
void PlaceTopLeft(GameObject* object, Vec2 position, Vec2 size) {
    // Anchor and pivot are both the top-left corner, so the position is simply the distance right
    // and down from the parent's corner.
    object->Transform().SetAnchored({0, 0}, position, size, {0, 0});
}

// A scrolling view below the given top of the parent; returns its content.
GameObject* ScrollList(GameObject* parent, float top) {
    GameObject* content = UiBuilder::ScrollList(parent, "List");
    // The helper returns the content that scrolls, so the inset goes on its parent, the view
    // around it.
    content->Parent()->Transform().Stretch(0, top, 0, 0);
    return content;
}

// A big tappable tile of a page: a picture area and a caption; the tap opens
// a sub-tab.
GameObject* Tile(GameObject* page, const std::string& name, const std::string& key, Rect rect,
                 int subTab) {
    Image* face = UiBuilder::Panel(page, name, Style().card, 40);
    PlaceTopLeft(&face->gameObject(), {rect.x, rect.y}, {rect.w, rect.h});
    auto* button = face->gameObject().AddComponent<Button>();
    button->targetGraphic = face;
    // The number is captured by value and the controller is looked up at the tap, so a tile needs
    // no reference to SubTab while it is being built.
    button->onClick.AddListener(button, [subTab] { SubTab::Instance()->Show(subTab); });
    Text* caption = Caption(&face->gameObject(), "Caption", key, Style().titleFont);
    // The caption hangs from the bottom edge: 80 high and 24 above it, so in a tile 560 high it
    // covers 456 to 536. Pictures in tiles are sized to end above that.
    caption->gameObject().Transform().SetAnchored({0.5f, 1}, {0, -24}, {rect.w - 40, 80},
                                                  {0.5f, 1});
    return &face->gameObject();
}

// A picture in a tile, listed where the screen refresh shows an owned thing.
Image* OwnedPicture(GameObject* parent, const std::string& name, Rect rect,
                    UpdateManager::Images& list) {
    Image* picture = UiBuilder::Picture(parent, name, "");
    PlaceTopLeft(&picture->gameObject(), {rect.x, rect.y}, {rect.w, rect.h});
    // Lets a tap go through to the tile or the stage behind, which holds the button.
    picture->raycastTarget = false;
    // Appended, not assigned: one kind of thing can be shown in several places, such as the
    // clothes on their tile and on the figure, and each place adds its own entry to the same list.
    list.emplace_back(picture);
    return picture;
}

void StaticPicture(GameObject* parent, const std::string& name, const std::string& sprite,
                   Rect rect) {
    Image* picture = UiBuilder::Picture(parent, name, sprite);
    PlaceTopLeft(&picture->gameObject(), {rect.x, rect.y}, {rect.w, rect.h});
    picture->raycastTarget = false;
}

template <class Form>
void Keep(std::vector<Weak<Form>>& list, const std::vector<Form*>& forms) {
    // Appends in the given order and keeps weak references, so the lists do not own the rows;
    // those belong to the object tree.
    for (Form* form : forms) list.emplace_back(form);
}

}  // namespace

void GameScreenBuilder::Build(GameObject* canvas) {
    canvas->AddComponent<ScreenScaleFix>();
    GameObject* root = canvas->CreateChild("GameScreen");
    root->Transform().Stretch();
    // The controllers wake once their references are set.
    root->SetActive(false);
    auto* update = root->AddComponent<UpdateManager>();
    update->colorProfitWorkTime = Style().profitWorkTime;
    update->colorBalancePositive = Style().balancePositive;
    update->colorBalanceNegative = Style().balanceNegative;
    auto* tabs = root->AddComponent<TabsController>();
    auto* subTab = root->AddComponent<SubTab>();
    subTab->timeShowHide = Style().timeShowHide;
    subTab->dt = Style().subTabDt;
    root->AddComponent<BackController>();

    GameObject* pages = BuildArea(root, "Pages");
    pages->AddComponent<Image>()->color = Palette::Deep();
    // Indexed by tab number, in step with TabKeys. The health page registers nothing for
    // refreshing, so a lambda without captures drops the second argument to fit the common
    // function type.
    std::array<void (*)(GameObject*, UpdateManager&), GameScreenStyle::TabCount> fills = {
        &BuildThingsPage, &BuildFamilyPage, &BuildLifePage, &BuildCareerPage,
        [](GameObject* page, UpdateManager&) { BuildHealthPage(page); }};
    for (int i = 0; i < GameScreenStyle::TabCount; ++i) {
        GameObject* page = pages->CreateChild(std::string("Page") + TabKeys[i]);
        page->Transform().Stretch();
        fills[i](page, *update);
        // The position in this list is the tab number that ClickTab receives.
        tabs->TabPages.emplace_back(page);
    }
    // Built after the pages so the panels draw over them, and before the warm-up loop below, which
    // reads the lists filled here.
    BuildSubTabs(BuildArea(root, "SubTabs"), *subTab, *update);
    auto* warmUp = root->AddComponent<AntiFreeze>();
    warmUp->waitTimeBefore = Style().waitTimeBefore;
    warmUp->waitTime = Style().waitTime;
    // Both lists are always resized together, so one index serves both. The quick panel is
    // registered under two numbers and so appears twice in the warm-up data.
    for (std::size_t i = 0; i < subTab->FieldGOs.size(); ++i) {
        warmUp->AntiFreezeDatas.push_back({subTab->FieldGOs[i], subTab->ContentRTs[i], {}});
    }

    // An invisible sheet over the pages and sub-tabs. Being created before the tab bar and the
    // overlays, it stays beneath them.
    Image* blind = UiBuilder::Panel(root, "Blind", Color{0, 0, 0, 0});
    blind->gameObject().Transform().Stretch();
    tabs->Blind = blind;
    BuildTabBar(root, *tabs);
    // The life page is found by its generated name and dereferenced at once, so the name must
    // match.
    BuildOverlays(root, *pages->Find("PageTabLife"));
    // This has to stay last: components deeper in the tree wait for references too, such as
    // MainVisualFeature, whose TopRight is set only in BuildOverlays.
    root->SetActive(true);
}

GameObject* GameScreenBuilder::BuildArea(GameObject* root, const std::string& name) {
    GameObject* area = root->CreateChild(name);
    // Insets run left, top, right, bottom. Pages and SubTabs share this rectangle, so an open
    // sub-tab covers the page exactly and leaves the status panel and the tab bar visible.
    area->Transform().Stretch(0, Style().statusHeight, 0, Style().tabBarHeight);
    return area;
}

void GameScreenBuilder::BuildTabBar(GameObject* root, TabsController& tabs) {
    Image* bar = UiBuilder::Panel(root, "TabBar", Style().tabBar);
    RectTransform& rect = bar->gameObject().Transform();
    // Both anchors lie on the bottom edge and span the full width. A width of 0 in sizeDelta
    // therefore means as wide as the root, while the height is taken as it is.
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    rect.anchoredPosition = {0, 0};
    rect.sizeDelta = {0, Style().tabBarHeight};
    tabs.timeChangeTabFull = Style().timeChangeTabFull;
    tabs.imageOffset = Style().imageOffset;
    tabs.widthInactive = Style().widthInactive;
    tabs.heightInactive = Style().heightInactive;
    tabs.widthActive = Style().widthActive;
    tabs.heightActive = Style().heightActive;
    for (int i = 0; i < GameScreenStyle::TabCount; ++i) BuildTab(&bar->gameObject(), tabs, i);
}

// Each tab owns a fifth of the bar; its button grows upwards from the
// bar's bottom edge around the fifth's centre.
void GameScreenBuilder::BuildTab(GameObject* bar, TabsController& tabs, int index) {
    GameObject* slot = bar->CreateChild(std::string("Tab") + std::to_string(index));
    const float fifth = 1.0f / GameScreenStyle::TabCount;
    // For index 2 the anchors are 0.4 and 0.6, which on a width of 1080 is 432 to 648.
    slot->Transform().anchorMin = {fifth * index, 0};
    slot->Transform().anchorMax = {fifth * (index + 1), 1};
    slot->Transform().sizeDelta = {0, 0};
    // The face only catches the taps: the active tab shows by its size,
    // its raised icon and its label.
    Image* face = UiBuilder::Panel(slot, "Button", Color{0, 0, 0, 0}, 36);
    GameObject* button = &face->gameObject();
    button->Transform().SetAnchored({0.5f, 1}, {0, -10},
                                    {Style().widthInactive, Style().heightInactive}, {0.5f, 1});
    auto* click = button->AddComponent<Button>();
    click->targetGraphic = face;
    // The handler runs long after this function has returned, so it holds the controller's address
    // and the index by value.
    TabsController* owner = &tabs;
    click->onClick.AddListener(click, [owner, index] { owner->ClickTab(index); });
    Image* icon = UiBuilder::Picture(button, "Icon", Style().tabIcons[index]);
    icon->gameObject().Transform().SetAnchored({0.5f, 0.4f}, {0, 0}, {96, 96});
    icon->raycastTarget = false;
    Text* label = Caption(button, "Label", TabKeys[index], Style().smallFont);
    // The label is 260 wide while a fifth of 1080 is 216, so it may reach 22 units into each
    // neighbour's slot; without wrapping it stays on one line.
    label->wrap = false;
    label->gameObject().Transform().SetAnchored({0.5f, 1}, {0, -6}, {260, 44}, {0.5f, 1});
    Image* badge = UiBuilder::Panel(button, "Badge", Style().badge, 24);
    // Measured from the button's top-right corner: the badge's centre lies 30 to the left of it
    // and its top 6 below.
    badge->gameObject().Transform().SetAnchored({1, 0}, {-30, 6}, {48, 48}, {0.5f, 0});
    badge->raycastTarget = false;
    Text* badgeText = UiBuilder::Label(&badge->gameObject(), "Text", "0", 36, Color::White(), true);
    badgeText->gameObject().Transform().Stretch();
    // Hidden at first; the "0" is only a starting text.
    badge->gameObject().SetActive(false);

    // The five lists grow together, so entry i of each belongs to tab i. That holds because
    // BuildTabBar calls this once per tab in ascending order.
    tabs.TabsRects.emplace_back(button);
    tabs.TabImageRects.emplace_back(&icon->gameObject());
    tabs.TabTexts.emplace_back(label);
    tabs.NotifGO.emplace_back(&badge->gameObject());
    tabs.NotifText.emplace_back(badgeText);
}

void GameScreenBuilder::BuildThingsPage(GameObject* page, UpdateManager& update) {
    const float m = Style().margin;
    // Two columns need three margins: left, middle and right. A margin of 40, for example, gives
    // (1080 - 120) / 2 = 480.
    const float w = (1080 - 3 * m) / 2;
    const float h = 560;
    struct Entry {
        const char* name;
        const char* key;
        UpdateManager::Images* images;
    };
    // The row number doubles as the sub-tab number given to Tile, so this order must match the
    // first four rows of the table in BuildSubTabs.
    const Entry entries[] = {{"Clothes", "SubTabClothes", &update.ClothImages},
                             {"Cars", "SubTabCars", &update.CarImages},
                             {"Homes", "SubTabHomes", &update.HomeImages},
                             {"Foods", "SubTabFoods", &update.FoodImages}};
    for (int i = 0; i < static_cast<int>(std::size(entries)); ++i) {
        // The remainder picks the column and the quotient the row: entry 3 lands in the right
        // column of the second row, at y = 40 + 560 + m.
        const Rect rect{m + (i % 2) * (w + m), 40 + (i / 2) * (h + m), w, h};
        GameObject* tile = Tile(page, entries[i].name, entries[i].key, rect, i);
        // With h = 560 the picture is 400 high and ends at 440, which leaves 16 units above the
        // caption.
        OwnedPicture(tile, "Picture", {70, 40, w - 140, h - 160}, *entries[i].images);
    }
}

void GameScreenBuilder::BuildFamilyPage(GameObject* page, UpdateManager& update) {
    const float m = Style().margin;
    const float w = 1080 - 2 * m;
    // The picture below is 420 wide and starts 210 left of the middle, so it is centred; it ends
    // at 430, just above the caption at 436.
    GameObject* family = Tile(page, "Family", "SubTabFamily", {m, 40, w, 540}, FamilySubTab);
    OwnedPicture(family, "Picture", {w / 2 - 210, 30, 420, 400}, update.FamilyImages);
    GameObject* pets = Tile(page, "Pets", "SubTabPets", {m, 40 + 540 + m, w, 540}, PetsSubTab);
    // Cat and dog stand either side of the middle, from 380 to 40 left of it and from 40 to 380
    // right of it, with a gap of 80 between them.
    OwnedPicture(pets, "Cat", {w / 2 - 380, 60, 340, 340}, update.CatImages);
    OwnedPicture(pets, "Dog", {w / 2 + 40, 60, 340, 340}, update.DogImages);
}

void GameScreenBuilder::BuildLifePage(GameObject* page, UpdateManager& update) {
    // The section block and the balance panel must both be built before the focus component looks
    // them up by name below.
    BuildSectionBlock(page, update);
    GameObject* stage = page->CreateChild("Stage");
    stage->Transform().SetAnchored({0.5f, 0}, {0, 150}, {1080, 820}, {0.5f, 0});
    // The figure's pictures let taps through, so the stage carries a transparent image of its own
    // to catch them.
    Image* tap = stage->AddComponent<Image>();
    tap->color = {0, 0, 0, 0};
    BuildFigure(stage, update);
    BuildBalance(page, update);

    auto* focus = page->AddComponent<MainVisualFeature>();
    focus->timeMove = Style().focusTimeMove;
    focus->h = Style().focusH;
    // Three of the four parts are set here. The fourth, the finances button at the top right, does
    // not exist until BuildOverlays makes it.
    focus->MainPart = stage;
    focus->BottomPart = page->Find("Balance");
    focus->TopLeft = page->Find("Section");
    auto* click = stage->AddComponent<Button>();
    click->targetGraphic = tap;
    click->pressedColor = Color::White();
    click->onClick.AddListener(click, [focus] { focus->Click(); });
}

// The home behind, the player in the middle wearing the clothes, the car,
// the family and the pets around; the food on a plate at the front.
void GameScreenBuilder::BuildFigure(GameObject* stage, UpdateManager& update) {
    // Listed back to front, since later pictures draw over earlier ones. Home, cloth, head and
    // food share the centre line x = 540, half the stage's width (cloth: 380 + 160). The head
    // spans 200 to 460 and the cloth starts at 360, so the head overlaps its top 100 units. Apart
    // from the head, these lists already hold the pictures from the pages built earlier, and the
    // figure's come second.
    OwnedPicture(stage, "Home", {190, 0, 700, 700}, update.HomeImages);
    OwnedPicture(stage, "Car", {0, 430, 400, 400}, update.CarImages);
    OwnedPicture(stage, "Family", {700, 420, 380, 380}, update.FamilyImages);
    OwnedPicture(stage, "Cloth", {380, 360, 320, 320}, update.ClothImages);
    OwnedPicture(stage, "Head", {410, 200, 260, 260}, update.HeadImages);
    OwnedPicture(stage, "Cat", {250, 620, 200, 200}, update.CatImages);
    OwnedPicture(stage, "Dog", {630, 620, 200, 200}, update.DogImages);
    OwnedPicture(stage, "Food", {470, 680, 140, 140}, update.FoodImages);
}

void GameScreenBuilder::BuildBalance(GameObject* page, UpdateManager& update) {
    Image* panel = UiBuilder::Panel(page, "Balance", Style().card, 40);
    const float m = Style().margin;
    panel->gameObject().Transform().SetAnchored({0.5f, 1}, {0, -m}, {1080 - 2 * m, 240}, {0.5f, 1});
    struct Column {
        const char* name;
        const char* key;
        // Points at the UpdateManager field that receives this column's label, so one loop can
        // fill three differently named fields.
        Weak<Text>* value;
    };
    const Column columns[] = {{"Profit", "BalanceProfit", &update.ProfitText},
                              {"Expenses", "BalanceExpenses", &update.ExpansesText},
                              {"Total", "BalanceTotal", &update.BalanceText}};
    // The columns share the panel's inner width equally; a margin of 40 leaves 1000, about 333
    // each.
    const float w = (1080 - 2 * m) / 3;
    for (int i = 0; i < 3; ++i) {
        GameObject* column = panel->gameObject().CreateChild(columns[i].name);
        PlaceTopLeft(column, {i * w, 0}, {w, 240});
        Text* caption =
            Caption(column, "Caption", columns[i].key, Style().smallFont, Palette::Mist());
        caption->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 36}, {w - 20, 60}, {0.5f, 0});
        Text* value =
            UiBuilder::Label(column, "Value", "0", Style().titleFont, Color::White(), true);
        value->wrap = false;
        // Starts at 110, below the caption, which ends at 36 + 60 = 96.
        value->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 110}, {w - 20, 80}, {0.5f, 0});
        *columns[i].value = value;
    }
}

// The career block at the top left, and the finances button beside it.
void GameScreenBuilder::BuildSectionBlock(GameObject* page, UpdateManager& update) {
    const float m = Style().margin;
    Image* block = UiBuilder::Panel(page, "Section", Style().card, 32);
    PlaceTopLeft(&block->gameObject(), {m, m}, {620, 120});
    // Works carry no splash pictures of their own yet: the briefcase stands in.
    Image* splash = UiBuilder::Picture(&block->gameObject(), "Splash", "ui/work_case.svg");
    splash->gameObject().Transform().SetAnchored({0, 0.5f}, {14, 0}, {100, 100}, {0, 0.5f});
    Text* caption = Caption(&block->gameObject(), "Caption", "MainCareer", Style().captionFont);
    caption->align = HAlign::Left;
    // The left inset of 130 clears the picture, which ends at 14 + 100 = 114.
    caption->gameObject().Transform().Stretch(130, 0, 20, 0);
    update.CurrentWorkSectionGO = &block->gameObject();
    update.CurrentWorkSectionSplash = splash;
    auto* toCareer = block->gameObject().AddComponent<Button>();
    toCareer->targetGraphic = block;
    // Goes through the same ClickTab as the button in the bar, so both ways of reaching the career
    // page take one path.
    toCareer->onClick.AddListener(toCareer,
                                  [] { TabsController::Instance()->ClickTab(CareerTab); });
}

void GameScreenBuilder::BuildCareerPage(GameObject* page, UpdateManager& update) {
    const float m = Style().margin;
    Button* studies = UiBuilder::TextButton(page, "Studies", "", Palette::Sky());
    PlaceTopLeft(&studies->gameObject(), {m, m}, {1080 - 2 * m, 110});
    // The button is made without text and its label localized afterwards; this relies on the label
    // child being named "Label".
    UiBuilder::Localize(studies->gameObject().Find("Label")->GetComponent<Text>(), "SubTabStudies");
    studies->onClick.AddListener(studies, [] { SubTab::Instance()->Show(SubTab::Studies); });
    // The list starts below the studies button: a margin, the button's 110 and another margin.
    GameObject* content = ScrollList(page, 110 + 2 * m);
    const WorkRowBuilder::WorkTab tab = WorkRowBuilder::BuildWorkTab(content);
    update.CustomVerticalLayoutWork = tab.layout;
    // Sections and rows are kept in separate lists, and the layout around them in a field of its
    // own.
    Keep(update.WorkSectionControllers, tab.sections);
    Keep(update.WorkForms, tab.rows);
}

void GameScreenBuilder::BuildHealthPage(GameObject* page) {
    const float m = Style().margin;
    const float w = 1080 - 2 * m;
    // Health and mood are not owned things, so their pictures are fixed. The two tiles open one
    // shared panel under different numbers, HealthQuick and MoodQuick.
    GameObject* health = Tile(page, "Health", "SubTabHealth", {m, 40, w, 540}, SubTab::HealthQuick);
    StaticPicture(health, "Picture", "icons/health.svg", {w / 2 - 160, 60, 320, 320});
    GameObject* mood =
        Tile(page, "Mood", "SubTabMood", {m, 40 + 540 + m, w, 540}, SubTab::MoodQuick);
    StaticPicture(mood, "Picture", "icons/mood.svg", {w / 2 - 160, 60, 320, 320});
}

void GameScreenBuilder::BuildSubTabs(GameObject* area, SubTab& subTab, UpdateManager& update) {
    // The quick actions first: the other panels slide in over them.
    BuildQuickSubTab(area, subTab);
    struct List {
        const char* key;
        // A panel can show several item types, one after the other.
        std::vector<ItemType> types;
    };
    // The row number is the sub-tab number: family is row 4 and pets row 5, as FamilySubTab and
    // PetsSubTab say. Inserting a row would shift the tiles' targets.
    const List lists[] = {{"SubTabClothes", {ItemType::Cloth}},
                          {"SubTabCars", {ItemType::Car}},
                          {"SubTabHomes", {ItemType::Home}},
                          {"SubTabFoods", {ItemType::Food}},
                          {"SubTabFamily", {ItemType::Family}},
                          {"SubTabPets", {ItemType::Cat, ItemType::Dog, ItemType::Parrot}}};
    for (int index = 0; index < static_cast<int>(std::size(lists)); ++index) {
        GameObject* content = BuildSubTabPanel(area, subTab, index, lists[index].key);
        // For the pets this runs three times and adds three lists to the same content, while the
        // rows of each type go to that type's own list for refreshing.
        for (ItemType type : lists[index].types) {
            Keep(update.FormsOf(type),
                 ItemRowBuilder::BuildItemList(content, ItemsController::GetItems(type)));
        }
    }
    GameObject* studies = BuildSubTabPanel(area, subTab, SubTab::Studies, "SubTabStudies");
    Keep(update.StudyForms, WorkRowBuilder::BuildStudyList(studies));
}

// A panel over the pages: a header with the way back and the title, and a
// list below; returns the list's content.
GameObject* GameScreenBuilder::BuildSubTabPanel(GameObject* area, SubTab& subTab, int index,
                                                const std::string& titleKey) {
    // Two nested objects: the outer one is switched on and off as a whole, and the inner one, with
    // the header and the list, is registered separately as its content.
    GameObject* field = area->CreateChild("SubTab" + std::to_string(index));
    field->Transform().Stretch();
    Image* back = UiBuilder::Panel(field, "Content", Style().panel);
    GameObject* content = &back->gameObject();
    content->Transform().Stretch();
    const float m = Style().margin;
    const float header = Style().headerHeight;
    Button* close = UiBuilder::IconButton(content, "Close", "ui/back_arrow.svg", Style().card);
    // A square of header - m placed m / 2 from the top sits in the middle of the header: with a
    // header of 140 and a margin of 40 it is 100 high, from 20 to 120.
    PlaceTopLeft(&close->gameObject(), {m, m / 2}, {header - m, header - m});
    close->onClick.AddListener(close, [] { SubTab::Instance()->Hide(); });
    Text* title = Caption(content, "Title", titleKey, Style().titleFont);
    title->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 0}, {700, header}, {0.5f, 0});
    GameObject* list = ScrollList(content, header);
    // Grows the lists only when the index lies beyond their end, so panels already registered
    // under higher numbers survive. All three are resized together to keep one index valid in
    // each.
    if (static_cast<int>(subTab.FieldGOs.size()) <= index) {
        subTab.FieldGOs.resize(index + 1);
        subTab.ContentRTs.resize(index + 1);
        subTab.ListItemContentRTs.resize(index + 1);
    }
    subTab.FieldGOs[index] = field;
    subTab.ContentRTs[index] = content;
    subTab.ListItemContentRTs[index] = list;
    // Closed until SubTab shows it.
    field->SetActive(false);
    return list;
}

// Health and mood share one panel, the quick-action switcher.
void GameScreenBuilder::BuildQuickSubTab(GameObject* area, SubTab& subTab) {
    GameObject* field = area->CreateChild("SubTabQuick");
    field->Transform().Stretch();
    Image* back = UiBuilder::Panel(field, "Content", Style().panel);
    GameObject* content = &back->gameObject();
    content->Transform().Stretch();
    const float header = Style().headerHeight;
    Button* close = UiBuilder::IconButton(content, "Close", "ui/back_arrow.svg", Style().card);
    PlaceTopLeft(&close->gameObject(), {Style().margin, Style().margin / 2},
                 {header - Style().margin, header - Style().margin});
    close->onClick.AddListener(close, [] { SubTab::Instance()->Hide(); });
    GameObject* slot = content->CreateChild("Quick");
    // Begins below the header, so the switcher does not cover the close button.
    slot->Transform().Stretch(0, header, 0, 0);
    HealthMoodSwitcher* switcher = QuickPanelBuilder::Build(slot);
    // Since one panel answers to two numbers, SubTab needs the switcher itself and not just the
    // panel.
    subTab.quickShop = switcher;
    // Unlike BuildSubTabPanel, this resizes without a check and would cut off entries beyond
    // MoodQuick, so it must run before the other panels are registered.
    subTab.FieldGOs.resize(SubTab::MoodQuick + 1);
    subTab.ContentRTs.resize(SubTab::MoodQuick + 1);
    subTab.ListItemContentRTs.resize(SubTab::MoodQuick + 1);
    // Both numbers lead to the same objects. Their entries in ListItemContentRTs stay empty, as
    // this panel has no item list.
    for (int index : {SubTab::HealthQuick, SubTab::MoodQuick}) {
        subTab.FieldGOs[index] = field;
        subTab.ContentRTs[index] = content;
    }
    field->SetActive(false);
}

// The finances tab opens from the main view; it and the item card lie over
// the whole screen below the status panel, tab bar included.
void GameScreenBuilder::BuildOverlays(GameObject* root, GameObject& lifePage) {
    GameObject* overlay = root->CreateChild("Overlays");
    // The bottom inset is 0, unlike in BuildArea, which is what extends the overlays across the
    // tab bar.
    overlay->Transform().Stretch(0, Style().statusHeight, 0, 0);
    FinancesTab* finances = FinancesTabBuilder::Build(overlay);
    // The button lives on the life page, while the panel it opens lies in the overlay.
    Button* open = FinancesTabBuilder::BuildOpenButton(&lifePage, *finances);
    const float m = Style().margin;
    // Fills what the 620-wide career block leaves after three margins. With a margin of 40 the
    // block covers 40 to 660 and the button, 340 wide, 700 to 1040.
    open->gameObject().Transform().SetAnchored({1, 0}, {-m, m}, {1080 - 620 - 3 * m, 120}, {1, 0});
    open->gameObject().SetName("Finances");
    // Completes the set begun in BuildLifePage, which must already have added the component.
    lifePage.GetComponent<MainVisualFeature>()->TopRight = &open->gameObject();
    // Added after the finances tab, so the card draws above it.
    ItemCardBuilder::Build(overlay);
}
