/*
 * Builds the main game screen: five tab pages, the sub-tab panels that open over them, the tab bar
 * and the overlays. The builders hand their objects to UpdateManager, TabsController and SubTab,
 * which work on them later through lists and fields. Those lists are matched by index, so the
 * order of pages, tabs and sub-tabs is part of the contract between the methods. The root stays
 * inactive until the wiring is done. Coordinates run down from the top, so a negative y on a
 * bottom anchor moves a thing up.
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

// The position here is the tab index everywhere: in the page builders of Build, in tabIcons, in
// the lists of TabsController and in CareerTab, which must stand for index 3. The key also names
// the page, so TabLife gives PageTabLife, which other code looks up. If TabCount grew without a
// new key, the array would still compile with a null pointer at its end.
constexpr std::array<const char*, GameScreenStyle::TabCount> TabKeys = {
    "TabThings", "TabFamily", "TabLife", "TabCareer", "TabHealth"};

Text* Caption(GameObject* parent, const std::string& name, const std::string& key, float size,
              Color color = Color::White()) {
    // The label is created without text; its words come from the key through Localize.
    Text* label = UiBuilder::Label(parent, name, "", size, color, true);
    UiBuilder::Localize(label, key);
    return label;
}

// A rectangle hanging from the top-left corner of its parent.
void PlaceTopLeft(GameObject* object, Vec2 position, Vec2 size) {
    // Anchor and pivot are both the top-left corner, so the position is simply where the object's
    // own top-left corner lands.
    object->Transform().SetAnchored({0, 0}, position, size, {0, 0});
}

// A scrolling view below the given top of the parent; returns its content.
GameObject* ScrollList(GameObject* parent, float top) {
    GameObject* content = UiBuilder::ScrollList(parent, "List");
    // The parent of the content is the scrolling view itself. The inset belongs on that view, not
    // on the content, which moves inside it.
    content->Parent()->Transform().Stretch(0, top, 0, 0);
    return content;
}

// A big tappable tile of a page: a picture area and a caption; the tap opens
// a sub-tab.
GameObject* Tile(GameObject* page, const std::string& name, const std::string& key, Rect rect,
                 int subTab) {
    Image* face = UiBuilder::Panel(page, name, Style().card, Style().tileCorner);
    PlaceTopLeft(&face->gameObject(), {rect.x, rect.y}, {rect.w, rect.h});
    auto* button = face->gameObject().AddComponent<Button>();
    button->targetGraphic = face;
    // SubTab::Instance() is asked for at the tap, not during the build. The index is captured by
    // value, so it outlives this call.
    button->onClick.AddListener(button, [subTab] { SubTab::Instance()->Show(subTab); });
    Text* caption = Caption(&face->gameObject(), "Caption", key, Style().titleFont);
    // Anchored and pivoted at the bottom centre, so the caption keeps its distance from the lower
    // edge whatever the height of the tile.
    caption->gameObject().Transform().SetAnchored({0.5f, 1}, {0, -Style().tileCaptionTop},
                                                  {rect.w - Style().tileCaptionInset, Style().tileCaptionHeight},
                                                  {0.5f, 1});
    return &face->gameObject();
}

// A picture in a tile, listed where the screen refresh shows an owned thing.
Image* OwnedPicture(GameObject* parent, const std::string& name, Rect rect,
                    UpdateManager::Images& list) {
    Image* picture = UiBuilder::Picture(parent, name, "");
    PlaceTopLeft(&picture->gameObject(), {rect.x, rect.y}, {rect.w, rect.h});
    // Without this the picture would take the tap meant for the tile or the stage beneath it.
    picture->raycastTarget = false;
    // Several pictures may share one list. ClothImages, for example, receives the one on the
    // things page and then the one in the figure, so one refresh can serve both.
    list.emplace_back(picture);
    return picture;
}

// For a picture that does not depend on what the player owns: the sprite is set once and no
// UpdateManager list receives it.
void StaticPicture(GameObject* parent, const std::string& name, const std::string& sprite,
                   Rect rect) {
    Image* picture = UiBuilder::Picture(parent, name, sprite);
    PlaceTopLeft(&picture->gameObject(), {rect.x, rect.y}, {rect.w, rect.h});
    picture->raycastTarget = false;
}

// Appends and never clears, so repeated calls on one list add up. The references are weak: the
// list does not keep a form alive.
template <class Form>
void Keep(std::vector<Weak<Form>>& list, const std::vector<Form*>& forms) {
    for (Form* form : forms) list.emplace_back(form);
}

}  // namespace

// The order of the steps matters twice. Later children of the root cover earlier ones, and some
// steps read what earlier ones made: the warm-up list needs the sub-tabs, and the overlays need
// the life page.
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
    // Must follow the order of TabKeys. The lambda has no captures, so it converts to a plain
    // function pointer and lets BuildHealthPage, which needs no UpdateManager, fit the common
    // signature.
    std::array<void (*)(GameObject*, UpdateManager&), GameScreenStyle::TabCount> fills = {
        &BuildThingsPage, &BuildFamilyPage, &BuildLifePage, &BuildCareerPage,
        [](GameObject* page, UpdateManager&) { BuildHealthPage(page); }};
    for (int i = 0; i < GameScreenStyle::TabCount; ++i) {
        GameObject* page = pages->CreateChild(std::string("Page") + TabKeys[i]);
        page->Transform().Stretch();
        fills[i](page, *update);
        // Pages are appended in index order, so TabPages[3] is the page for the tab whose button
        // calls ClickTab(3).
        tabs->TabPages.emplace_back(page);
    }
    BuildSubTabs(BuildArea(root, "SubTabs"), *subTab, *update);
    auto* warmUp = root->AddComponent<AntiFreeze>();
    warmUp->waitTimeBefore = Style().waitTimeBefore;
    warmUp->waitTime = Style().waitTime;
    // Runs after BuildSubTabs, because it copies what is registered there. The shared health and
    // mood panel is entered under both of its indices. FieldGOs and ContentRTs must have equal
    // length, as one loop reads both.
    for (std::size_t i = 0; i < subTab->FieldGOs.size(); ++i) {
        warmUp->AntiFreezeDatas.push_back({subTab->FieldGOs[i], subTab->ContentRTs[i], {}});
    }

    // A transparent sheet over the pages and sub-tabs. It is added before the tab bar and the
    // overlays, so those two stay above it.
    Image* blind = UiBuilder::Panel(root, "Blind", Color{0, 0, 0, 0});
    blind->gameObject().Transform().Stretch();
    tabs->Blind = blind;
    BuildTabBar(root, *tabs);
    // The result of Find is dereferenced unchecked, so the page must exist under exactly this
    // name.
    BuildOverlays(root, *pages->Find("PageTabLife"));
    root->SetActive(true);
}

GameObject* GameScreenBuilder::BuildArea(GameObject* root, const std::string& name) {
    GameObject* area = root->CreateChild(name);
    // The arguments are left, top, right and bottom insets. With a status height of 100 and a tab
    // bar of 150, a root 1000 high would leave an area of 750 between them.
    area->Transform().Stretch(0, Style().statusHeight, 0, Style().tabBarHeight);
    return area;
}

void GameScreenBuilder::BuildTabBar(GameObject* root, TabsController& tabs) {
    Image* bar = UiBuilder::Panel(root, "TabBar", Style().tabBar);
    RectTransform& rect = bar->gameObject().Transform();
    // Both anchors lie on the bottom edge and span the full width, so a sizeDelta of zero in x
    // means as wide as the parent. The bottom pivot makes the height extend upwards.
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    rect.pivot = {0.5f, 1};
    rect.anchoredPosition = {0, 0};
    rect.sizeDelta = {0, Style().tabBarHeight};
    // TabsController receives both the resting and the active measures; BuildTab uses only the
    // inactive size, so each button starts at rest.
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
    // With five tabs this is 0.2, so the tab at index 2 is anchored from 0.4 to 0.6 of the bar.
    // The zero sizeDelta below makes the slot fill exactly that share at any width.
    const float fifth = 1.0f / GameScreenStyle::TabCount;
    slot->Transform().anchorMin = {fifth * index, 0};
    slot->Transform().anchorMax = {fifth * (index + 1), 1};
    slot->Transform().sizeDelta = {0, 0};
    // The face only catches the taps: the active tab shows by its size,
    // its raised icon and its label.
    Image* face = UiBuilder::Panel(slot, "Button", Color{0, 0, 0, 0}, Style().tabCorner);
    GameObject* button = &face->gameObject();
    // The pivot is at the bottom centre, so a change of size leaves the lower edge in place,
    // tabTop above the bottom of the bar.
    button->Transform().SetAnchored({0.5f, 1}, {0, -Style().tabTop}, {Style().widthInactive, Style().heightInactive},
                                    {0.5f, 1});
    auto* click = button->AddComponent<Button>();
    click->targetGraphic = face;
    // The listener outlives this call, so it captures a pointer and the index by value; a
    // reference to the index parameter would dangle.
    TabsController* owner = &tabs;
    click->onClick.AddListener(click, [owner, index] { owner->ClickTab(index); });
    Image* icon = UiBuilder::Picture(button, "Icon", Style().tabIcons[index]);
    // The vertical anchor is a fraction of the button's height, so the icon rises as the button
    // grows. At 0.4, a button 100 high has the anchor 60 above its lower edge, and one 150 high
    // has it 90 above.
    icon->gameObject().Transform().SetAnchored({0.5f, Style().tabIconHeight}, {0, 0},
                                               {Style().tabIconSize, Style().tabIconSize});
    icon->raycastTarget = false;
    Text* label = Caption(button, "Label", TabKeys[index], Style().smallFont);
    // Keeps the name on one line even where it is wider than the label's box.
    label->wrap = false;
    label->gameObject().Transform().SetAnchored({0.5f, 1}, {0, -Style().tabLabelTop}, Style().tabLabelSize, {0.5f, 1});
    Image* badge = UiBuilder::Panel(button, "Badge", Style().badge, Style().tabBadgeCorner);
    // Anchored to the top right corner of the button with the pivot at the badge's top centre, so
    // the x offset is measured inwards from the right edge to the middle of the badge.
    badge->gameObject().Transform().SetAnchored({1, 0}, {-Style().tabBadgeOffset.x, Style().tabBadgeOffset.y},
                                                {Style().tabBadgeSize, Style().tabBadgeSize}, {0.5f, 0});
    badge->raycastTarget = false;
    Text* badgeText = UiBuilder::Label(&badge->gameObject(), "Text", "0", Style().tabBadgeFont, Color::White(), true);
    badgeText->gameObject().Transform().Stretch();
    // Hidden from the start; the 0 in its text is only a first value.
    badge->gameObject().SetActive(false);

    // The five lists grow together, one entry each per tab, so the same index reaches all parts of
    // one tab. BuildTab therefore has to be called once for each index, in rising order.
    tabs.TabsRects.emplace_back(button);
    tabs.TabImageRects.emplace_back(&icon->gameObject());
    tabs.TabTexts.emplace_back(label);
    tabs.NotifGO.emplace_back(&badge->gameObject());
    tabs.NotifText.emplace_back(badgeText);
}

void GameScreenBuilder::BuildThingsPage(GameObject* page, UpdateManager& update) {
    const GameScreenStyle& s = Style();
    const float m = s.margin;
    // Two columns share the width with three margins. With a reference width of 1000 and a margin
    // of 20, w is 470: the columns span 20 to 490 and 510 to 980.
    const float w = (UiBuilder::Reference.x - 3 * m) / 2;
    const float h = s.thingsTileHeight;
    struct Entry {
        const char* name;
        const char* key;
        UpdateManager::Images* images;
    };
    // The position in this table is the sub-tab index that the tile opens. It must match the first
    // four rows of lists in BuildSubTabs, or a tile opens the wrong list.
    const Entry entries[] = {{"Clothes", "SubTabClothes", &update.ClothImages},
                             {"Cars", "SubTabCars", &update.CarImages},
                             {"Homes", "SubTabHomes", &update.HomeImages},
                             {"Foods", "SubTabFoods", &update.FoodImages}};
    for (int i = 0; i < static_cast<int>(std::size(entries)); ++i) {
        // i % 2 picks the column and i / 2 the row, so index 3 lands in the second column of the
        // second row.
        const Rect rect{m + (i % 2) * (w + m), s.tileTop + (i / 2) * (h + m), w, h};
        GameObject* tile = Tile(page, entries[i].name, entries[i].key, rect, i);
        // The trim is the total taken off the tile's size, not the far margin. With an inset of 10
        // and a trim of 30, the gap on the far side is 20.
        const Rect picture{s.thingsPictureInset.x, s.thingsPictureInset.y, w - s.thingsPictureTrim.x,
                           h - s.thingsPictureTrim.y};
        OwnedPicture(tile, "Picture", picture, *entries[i].images);
    }
}

void GameScreenBuilder::BuildFamilyPage(GameObject* page, UpdateManager& update) {
    const GameScreenStyle& s = Style();
    const float m = s.margin;
    const float w = UiBuilder::Reference.x - 2 * m;
    const float h = s.tileHeight;
    // FamilySubTab and PetsSubTab have to equal the places of the family and pets rows in
    // BuildSubTabs, 4 and 5.
    GameObject* family = Tile(page, "Family", "SubTabFamily", {m, s.tileTop, w, h}, FamilySubTab);
    const Vec2 picture = s.familyPictureSize;
    OwnedPicture(family, "Picture", {(w - picture.x) / 2, s.familyPictureTop, picture.x, picture.y},
                 update.FamilyImages);
    GameObject* pets = Tile(page, "Pets", "SubTabPets", {m, s.tileTop + h + m, w, h}, PetsSubTab);
    const float pet = s.petSize;
    // The pair stands symmetrically around the middle, with twice petGap between them. For w 600,
    // petGap 20 and petSize 200, the cat spans 80 to 280 and the dog 320 to 520.
    OwnedPicture(pets, "Cat", {w / 2 - s.petGap - pet, s.petTop, pet, pet}, update.CatImages);
    OwnedPicture(pets, "Dog", {w / 2 + s.petGap, s.petTop, pet, pet}, update.DogImages);
}

void GameScreenBuilder::BuildLifePage(GameObject* page, UpdateManager& update) {
    BuildSectionBlock(page, update);
    GameObject* stage = page->CreateChild("Stage");
    stage->Transform().SetAnchored({0.5f, 0}, {0, Style().stageTop}, Style().stageSize, {0.5f, 0});
    // The stage has no picture of its own, so a transparent image gives its button something to be
    // tapped on. The pictures of the figure let taps through to it.
    Image* tap = stage->AddComponent<Image>();
    tap->color = {0, 0, 0, 0};
    BuildFigure(stage, update);
    BuildBalance(page, update);

    // TopRight is still unset after this method. The finances button needs the finances tab, so
    // BuildOverlays fills it in later, while the root is still inactive.
    auto* focus = page->AddComponent<MainVisualFeature>();
    focus->timeMove = Style().focusTimeMove;
    focus->h = Style().focusH;
    focus->MainPart = stage;
    // Both parts are found by the names given in BuildBalance and BuildSectionBlock, so those two
    // must be called before this and keep their names.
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
    const GameScreenStyle::Figure& at = Style().figure;
    // Later pictures cover earlier ones, so the order of the calls is the depth of the scene. The
    // head follows the clothes and thus lies over them; moving a line changes what hides what.
    OwnedPicture(stage, "Home", at.home, update.HomeImages);
    OwnedPicture(stage, "Car", at.car, update.CarImages);
    OwnedPicture(stage, "Family", at.family, update.FamilyImages);
    OwnedPicture(stage, "Cloth", at.cloth, update.ClothImages);
    OwnedPicture(stage, "Head", at.head, update.HeadImages);
    OwnedPicture(stage, "Cat", at.cat, update.CatImages);
    OwnedPicture(stage, "Dog", at.dog, update.DogImages);
    OwnedPicture(stage, "Food", at.food, update.FoodImages);
}

void GameScreenBuilder::BuildBalance(GameObject* page, UpdateManager& update) {
    const GameScreenStyle& s = Style();
    Image* panel = UiBuilder::Panel(page, "Balance", s.card, s.balanceCorner);
    const float m = s.margin;
    // Hangs from the bottom edge of the page: the negative y lifts it by one margin, and the width
    // leaves one margin on each side.
    panel->gameObject().Transform().SetAnchored({0.5f, 1}, {0, -m}, {UiBuilder::Reference.x - 2 * m, s.balanceHeight}, {0.5f, 1});
    struct Column {
        const char* name;
        const char* key;
        Weak<Text>* value;
    };
    // Each row holds the address of an UpdateManager field, so the loop can store the label it
    // creates straight into the right one.
    const Column columns[] = {{"Profit", "BalanceProfit", &update.ProfitText},
                              {"Expenses", "BalanceExpenses", &update.ExpansesText},
                              {"Total", "BalanceTotal", &update.BalanceText}};
    // Three equal columns without gaps between them; the space between texts comes from
    // balanceColumnInset, which narrows the inner width.
    const float w = (UiBuilder::Reference.x - 2 * m) / 3;
    const float inner = w - s.balanceColumnInset;
    for (int i = 0; i < 3; ++i) {
        GameObject* column = panel->gameObject().CreateChild(columns[i].name);
        PlaceTopLeft(column, {i * w, 0}, {w, s.balanceHeight});
        Text* caption = Caption(column, "Caption", columns[i].key, s.smallFont, Palette::Mist());
        caption->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.balanceCaptionTop},
                                                      {inner, s.balanceCaptionHeight}, {0.5f, 0});
        Text* value = UiBuilder::Label(column, "Value", "0", s.titleFont, Color::White(), true);
        // An amount stays on one line, as the box has a fixed height.
        value->wrap = false;
        value->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.balanceValueTop}, {inner, s.balanceValueHeight},
                                                    {0.5f, 0});
        *columns[i].value = value;
    }
}

// The career block at the top left, and the finances button beside it.
void GameScreenBuilder::BuildSectionBlock(GameObject* page, UpdateManager& update) {
    const GameScreenStyle& s = Style();
    const float m = s.margin;
    Image* block = UiBuilder::Panel(page, "Section", s.card, s.careerCorner);
    PlaceTopLeft(&block->gameObject(), {m, m}, s.careerSize);
    // Works carry no splash pictures of their own yet: the briefcase stands in.
    Image* splash = UiBuilder::Picture(&block->gameObject(), "Splash", s.careerSplash);
    splash->gameObject().Transform().SetAnchored({0, 0.5f}, {s.careerSplashLeft, 0},
                                                 {s.careerSplashSize, s.careerSplashSize}, {0, 0.5f});
    Text* caption = Caption(&block->gameObject(), "Caption", "MainCareer", s.captionFont);
    caption->align = HAlign::Left;
    caption->gameObject().Transform().Stretch(s.careerCaptionLeft, 0, s.careerCaptionRight, 0);
    // UpdateManager gets the block and its splash, so it can reach both when the current work
    // changes.
    update.CurrentWorkSectionGO = &block->gameObject();
    update.CurrentWorkSectionSplash = splash;
    // The whole block is the button. The controller is looked up at the tap, so nothing here
    // depends on it being awake during the build.
    auto* toCareer = block->gameObject().AddComponent<Button>();
    toCareer->targetGraphic = block;
    toCareer->onClick.AddListener(toCareer,
                                  [] { TabsController::Instance()->ClickTab(CareerTab); });
}

void GameScreenBuilder::BuildCareerPage(GameObject* page, UpdateManager& update) {
    const float m = Style().margin;
    const float height = Style().studiesHeight;
    Button* studies = UiBuilder::TextButton(page, "Studies", "", Palette::Sky());
    PlaceTopLeft(&studies->gameObject(), {m, m}, {UiBuilder::Reference.x - 2 * m, height});
    // Relies on TextButton naming its text child Label; the result of Find is used without a
    // check.
    UiBuilder::Localize(studies->gameObject().Find("Label")->GetComponent<Text>(), "SubTabStudies");
    studies->onClick.AddListener(studies, [] { SubTab::Instance()->Show(SubTab::Studies); });
    // The list starts below the button and a margin on either side of it: with a margin of 20 and
    // a button 100 high, at 140.
    GameObject* content = ScrollList(page, height + 2 * m);
    // One call returns the layout, the sections and the rows together. UpdateManager needs all
    // three, so each goes to its own field below.
    const WorkRowBuilder::WorkTab tab = WorkRowBuilder::BuildWorkTab(content);
    update.CustomVerticalLayoutWork = tab.layout;
    Keep(update.WorkSectionControllers, tab.sections);
    Keep(update.WorkForms, tab.rows);
}

void GameScreenBuilder::BuildHealthPage(GameObject* page) {
    const GameScreenStyle& s = Style();
    const float m = s.margin;
    const float w = UiBuilder::Reference.x - 2 * m;
    const float h = s.tileHeight;
    const float size = s.healthPictureSize;
    // A centred square in the coordinates of a tile. One rectangle serves both tiles because they
    // have the same size.
    const Rect picture{(w - size) / 2, s.healthPictureTop, size, size};
    // The two tiles open different indices, but BuildQuickSubTab registers the same panel under
    // both.
    GameObject* health = Tile(page, "Health", "SubTabHealth", {m, s.tileTop, w, h}, SubTab::HealthQuick);
    StaticPicture(health, "Picture", s.healthPicture, picture);
    GameObject* mood = Tile(page, "Mood", "SubTabMood", {m, s.tileTop + h + m, w, h}, SubTab::MoodQuick);
    StaticPicture(mood, "Picture", s.moodPicture, picture);
}

void GameScreenBuilder::BuildSubTabs(GameObject* area, SubTab& subTab, UpdateManager& update) {
    // The quick actions first: the other panels slide in over them.
    BuildQuickSubTab(area, subTab);
    struct List {
        const char* key;
        std::vector<ItemType> types;
    };
    // The row number is the sub-tab index, which the tiles of the things and family pages use to
    // open a panel. A new row in the middle would shift the ones after it.
    const List lists[] = {{"SubTabClothes", {ItemType::Cloth}},
                          {"SubTabCars", {ItemType::Car}},
                          {"SubTabHomes", {ItemType::Home}},
                          {"SubTabFoods", {ItemType::Food}},
                          {"SubTabFamily", {ItemType::Family}},
                          {"SubTabPets", {ItemType::Cat, ItemType::Dog, ItemType::Parrot}}};
    for (int index = 0; index < static_cast<int>(std::size(lists)); ++index) {
        GameObject* content = BuildSubTabPanel(area, subTab, index, lists[index].key);
        // A row may hold several types: the pets share one content object, one list after another,
        // while each type's forms still go to the list that FormsOf gives for it.
        for (ItemType type : lists[index].types) {
            // The rows are made from the items known at this moment, so the item lists have to be
            // filled before the screen is built.
            Keep(update.FormsOf(type),
                 ItemRowBuilder::BuildItemList(content, ItemsController::GetItems(type)));
        }
    }
    // Kept out of the table because its rows come from another builder. Its index must differ from
    // the table's 0 to 5, or it would replace one of those panels.
    GameObject* studies = BuildSubTabPanel(area, subTab, SubTab::Studies, "SubTabStudies");
    Keep(update.StudyForms, WorkRowBuilder::BuildStudyList(studies));
}

// A panel over the pages: a header with the way back and the title, and a
// list below; returns the list's content.
GameObject* GameScreenBuilder::BuildSubTabPanel(GameObject* area, SubTab& subTab, int index,
                                                const std::string& titleKey) {
    // Two layers on purpose: SubTab receives the field, which is switched off as a whole, and the
    // content inside it as separate references.
    GameObject* field = area->CreateChild("SubTab" + std::to_string(index));
    field->Transform().Stretch();
    Image* back = UiBuilder::Panel(field, "Content", Style().panel);
    GameObject* content = &back->gameObject();
    content->Transform().Stretch();
    const float m = Style().margin;
    const float header = Style().headerHeight;
    Button* close = UiBuilder::IconButton(content, "Close", Style().backPicture, Style().card);
    // The square button is centred in the header's height. With a header of 120 and a margin of 20
    // it measures 100, with 10 above and 10 below.
    PlaceTopLeft(&close->gameObject(), {m, m / 2}, {header - m, header - m});
    close->onClick.AddListener(close, [] { SubTab::Instance()->Hide(); });
    Text* title = Caption(content, "Title", titleKey, Style().titleFont);
    title->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 0}, {Style().subTabTitleWidth, header}, {0.5f, 0});
    GameObject* list = ScrollList(content, header);
    // Grows the three lists together and never shrinks them, so entries made earlier survive. Only
    // the first size is tested, which holds as long as all three keep the same length.
    if (static_cast<int>(subTab.FieldGOs.size()) <= index) {
        subTab.FieldGOs.resize(index + 1);
        subTab.ContentRTs.resize(index + 1);
        subTab.ListItemContentRTs.resize(index + 1);
    }
    subTab.FieldGOs[index] = field;
    subTab.ContentRTs[index] = content;
    subTab.ListItemContentRTs[index] = list;
    // The panel starts closed, as the pages lie beneath it.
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
    Button* close = UiBuilder::IconButton(content, "Close", Style().backPicture, Style().card);
    PlaceTopLeft(&close->gameObject(), {Style().margin, Style().margin / 2},
                 {header - Style().margin, header - Style().margin});
    close->onClick.AddListener(close, [] { SubTab::Instance()->Hide(); });
    GameObject* slot = content->CreateChild("Quick");
    slot->Transform().Stretch(0, header, 0, 0);
    // This switcher belongs to the sub-tab alone; the revival screen gets a second one of its own
    // from the same builder.
    HealthMoodSwitcher* switcher = QuickPanelBuilder::Build(slot);
    subTab.quickShop = switcher;
    // Sets the length outright, unlike the check in BuildSubTabPanel, so it would cut off higher
    // entries if it ran after them. MoodQuick must also be the higher of the two indices, or the
    // write for HealthQuick falls outside the lists.
    subTab.FieldGOs.resize(SubTab::MoodQuick + 1);
    subTab.ContentRTs.resize(SubTab::MoodQuick + 1);
    subTab.ListItemContentRTs.resize(SubTab::MoodQuick + 1);
    // ListItemContentRTs gets nothing for these two indices, as the panel has no item list; code
    // that reads it must expect an empty entry there.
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
    // The bottom inset is zero, unlike in BuildArea, which is what lets the overlays cover the tab
    // bar.
    overlay->Transform().Stretch(0, Style().statusHeight, 0, 0);
    FinancesTab* finances = FinancesTabBuilder::Build(overlay);
    // The button lives on the life page but needs the finances tab to open, so it is made here and
    // not with the career block.
    Button* open = FinancesTabBuilder::BuildOpenButton(&lifePage, *finances);
    const GameScreenStyle& s = Style();
    // The button's width takes off three margins: left of the career block, between the two, and
    // at the right edge. With a reference width of 1000, a block of 600 and a margin of 20, it is
    // 340 wide, from 640 to 980.
    const float m = s.margin;
    // Beside the career block, filling the rest of the row.
    open->gameObject().Transform().SetAnchored({1, 0}, {-m, m}, {UiBuilder::Reference.x - s.careerSize.x - 3 * m, s.financesHeight},
                                               {1, 0});
    open->gameObject().SetName("Finances");
    // Completes the references begun in BuildLifePage. The component is dereferenced unchecked, so
    // the life page has to be built first.
    lifePage.GetComponent<MainVisualFeature>()->TopRight = &open->gameObject();
    // Added after the finances tab, so the item card lies over it.
    ItemCardBuilder::Build(overlay);
}
