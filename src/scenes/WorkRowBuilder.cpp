/*
 * Builds the work tab and the study list as rows of widgets, one for each entry of
 * ItemsController. The work tab is nested: content, sections, a section's works, rows; studies
 * hang straight in their content. Each row is a tappable face whose form component receives the
 * item and then the labels, bars and marks it will update, all while the row is asleep; waking it
 * is the last step. Layout groups are started from the inside out, each after its children exist.
 * The forms are returned as plain pointers, owned by their objects.
 */
#include "scenes/WorkRowBuilder.h"

#include "economy/ItemsController.h"
#include "economy/Study.h"
#include "economy/Work.h"
#include "persistence/ArtController.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "scenes/Palette.h"
#include "scenes/UiBuilder.h"
#include "screen/SliderCustom.h"
#include "screen/StudyFormLittle.h"
#include "screen/WorkFormLittle.h"
#include "screen/WorkSectionController.h"
#include "shell/LocalizatedText.h"
#include "ui/CustomLayoutGroup.h"

using namespace platform;

namespace {

constexpr float Margin = 20;
constexpr float Gap = 14;
constexpr float SectionGap = 36;
constexpr float TitleHeight = 84;
constexpr float TextHeight = 132;
constexpr float MapHeight = 190;
constexpr float SideTitleHeight = 64;
constexpr float WorkRowHeight = 200;
constexpr float StudyRowHeight = 244;
constexpr float IconSize = 130;
// Clears the icon: 20 of margin, 130 of icon and 20 of gap.
constexpr float TextLeft = 170;
constexpr float StatusWidth = 220;
constexpr float StatusHeight = 72;
constexpr float BarHeight = 26;
constexpr float SmallIcon = 40;
constexpr float TitleFont = 46;
constexpr float NameFont = 38;
constexpr float InfoFont = 34;
constexpr float DescriptionFont = 30;
constexpr float MarkFont = 32;

constexpr const char* WorkSprite = "ui/work_case.svg";
constexpr const char* StudySprite = "ui/study_cap.svg";
constexpr const char* LockSprite = "ui/lock.svg";
constexpr const char* CoinSprite = "icons/money.svg";

// A child spanning its parent's width, hung from the top at a fixed height:
// what the vertical layout groups stack.
GameObject* Strip(GameObject* parent, const std::string& name, float height, float inset = 0) {
    GameObject* object = parent->CreateChild(name);
    RectTransform& rect = object->Transform();
    // Placed first at a fixed size, so the layout's resize starts from it.
    rect.SetAnchored({0, 0}, {0, 0}, {-2 * inset, height}, {0.5f, 0});
    // Has to follow SetAnchored: with the anchors apart, the negative width counts from the
    // parent's. An inset of 20 in a parent of 1000 gives 960, centred by the pivot.
    rect.anchorMax = {1, 0};
    return object;
}

// Only sets the group up. The caller adds the children first and then calls Initiate.
CustomLayoutGroup* Stack(GameObject* object, float spacing, float offset1 = 0,
                         float offset2 = 0) {
    auto* group = UiBuilder::Stack(object, CustomLayoutGroup::CustomLayoutType::Vertical, spacing);
    group->offset1 = offset1;
    group->offset2 = offset2;
    group->needCheckChildsPrefferTextes = false;
    return group;
}

// A circle at the row's left, centred in its height: 35 from the top in a row of 200, 57 in one of
// 244. Returns the picture inside it, which starts without a sprite, for the form to hold.
Image* IconHalo(GameObject* row, float rowHeight) {
    Image* halo = UiBuilder::Panel(row, "IconHalo", Palette::Slate(), IconSize / 2);
    halo->gameObject().Transform().SetAnchored({0, 0}, {Margin, (rowHeight - IconSize) / 2},
                                               {IconSize, IconSize}, {0, 0});
    Image* icon = UiBuilder::Picture(&halo->gameObject(), "Icon", "");
    icon->gameObject().Transform().Stretch(24, 24, 24, 24);
    return icon;
}

// A rounded mark with a word, at the row's right edge.
GameObject* Mark(GameObject* row, const std::string& name, const std::string& key, Color colour,
                 Color textColour, float top) {
    // A radius of half the height makes the ends fully round.
    Image* face = UiBuilder::Panel(row, name, colour, StatusHeight / 2);
    face->gameObject().Transform().SetAnchored({1, 0}, {-Margin, top}, {StatusWidth, StatusHeight},
                                               {1, 0});
    // Keeps the mark from taking the tap meant for the row's face.
    face->raycastTarget = false;
    Text* label = UiBuilder::Label(&face->gameObject(), "Label", "", MarkFont, textColour, true);
    label->wrap = false;
    label->gameObject().Transform().Stretch(10, 0, 10, 4);
    // The label is created empty; its word comes from the text key.
    UiBuilder::Localize(label, key);
    return &face->gameObject();
}

// The row's face catches the tap that opens the card.
Button* RowFace(GameObject* parent, const std::string& name, float height) {
    GameObject* row = Strip(parent, name, height);
    auto* face = row->AddComponent<Image>();
    face->color = Palette::Chip();
    face->cornerRadius = 28;
    auto* button = row->AddComponent<Button>();
    button->targetGraphic = face;
    button->pressedColor = {0.85f, 0.85f, 0.85f, 1};
    return button;
}

// A slider used only to show a value: it can't be dragged, and neither track nor fill takes taps,
// so they reach the row beneath. The fill is a child of the track, and callers can reach it
// through fillRect.
Slider* Bar(GameObject* parent, Color fill) {
    Image* track = UiBuilder::Panel(parent, "Bar", Palette::Track(), BarHeight / 2);
    track->raycastTarget = false;
    auto* bar = track->gameObject().AddComponent<Slider>();
    bar->interactable = false;
    Image* filled = UiBuilder::Panel(&track->gameObject(), "Fill", fill, BarHeight / 2);
    filled->gameObject().Transform().Stretch();
    filled->raycastTarget = false;
    bar->fillRect = &filled->gameObject();
    return bar;
}

void Coin(GameObject* row, float left, float top) {
    Image* coin = UiBuilder::Picture(row, "Coin", CoinSprite);
    coin->gameObject().Transform().SetAnchored({0, 0}, {left, top}, {SmallIcon, SmallIcon}, {0, 0});
}

// Picks a section's works and keeps the list's order, which becomes the order of the rows. The
// result is empty if the section has none, and its pointers refer to the same works as the list.
std::vector<Work*> WorksOf(const std::vector<Work*>& list, int section) {
    std::vector<Work*> found;
    for (Work* work : list) {
        if (static_cast<int>(ItemsController::GetWorkSection(work)) == section) {
            found.push_back(work);
        }
    }
    return found;
}

}  // namespace

// Builds the sections one after another into a shared list of rows, so tab.rows follows the
// screen: by section, and in each the main works before the side ones. The pictures in
// ArtController have to be loaded by now.
WorkRowBuilder::WorkTab WorkRowBuilder::BuildWorkTab(GameObject* content) {
    // The bars' stripes come from the picture registry, cut once per run.
    if (SliderCustom::activeSprites.empty()) {
        const ArtPictures& art = ArtController::Loaded();
        SliderCustom::Initiate(art.SpriteActive, art.SpriteCoffee, art.SpriteInactive);
    }
    WorkTab tab;
    tab.layout = Stack(content, SectionGap, Margin, Margin);
    tab.layout->needCheckChildsGroup = true;
    // Counts through the enum's values, so the sections from s1 to s7 must stay consecutive.
    for (int section = static_cast<int>(WorkSection::s1);
         section <= static_cast<int>(WorkSection::s7); ++section) {
        tab.sections.push_back(BuildSection(content, section, tab.rows));
    }
    // Every section has started its own groups by now, so the outer group meets finished children.
    tab.layout->Initiate();
    tab.layout->SetNow();
    return tab;
}

// Stacks a section's parts in the order they are created: title, texts, map, works. Changing the
// order of the calls changes the screen.
WorkSectionController* WorkRowBuilder::BuildSection(GameObject* content, int section,
                                                    std::vector<WorkFormLittle*>& rows) {
    // Names and text keys count from one: section value 0 gives "Section1" and the key
    // "WorkSection1".
    const std::string number = std::to_string(section + 1);
    // The height of 0 is only a start for the layout. The inset applies to everything in the
    // section, so the work rows need none of their own.
    GameObject* root = Strip(content, "Section" + number, 0, Margin);
    auto* controller = root->AddComponent<WorkSectionController>();
    controller->isFirst = section == static_cast<int>(WorkSection::s1);
    controller->Parent = content;
    controller->layout = Stack(root, Gap);

    Image* title = UiBuilder::Panel(Strip(root, "Title", TitleHeight), "Face", Palette::Slate(), 24);
    title->gameObject().Transform().Stretch();
    Text* step = UiBuilder::Label(&title->gameObject(), "Step", number, TitleFont, Palette::Gold(),
                                  true);
    // The number takes 20 to 80 from the left and the name starts at 90, so a long name can't run
    // under it.
    step->gameObject().Transform().SetAnchored({0, 0.5f}, {Margin, 0}, {60, TitleHeight},
                                               {0, 0.5f});
    Text* name = UiBuilder::LeftLabel(&title->gameObject(), "Name", TitleFont, Color::White(), true);
    name->wrap = false;
    name->gameObject().Transform().Stretch(Margin + 70, 0, Margin, 4);
    UiBuilder::Localize(name, "WorkSection" + number);

    BuildSectionTexts(root, *controller);
    BuildMap(root, *controller);
    BuildWorks(root, section, *controller, rows);
    // Comes after the works, whose inner group BuildWorks has already started.
    controller->layout->Initiate();
    return controller;
}

// What the current works of the section are about, each in its own card.
void WorkRowBuilder::BuildSectionTexts(GameObject* root, WorkSectionController& controller) {
    // Both cards are built alike, the main work's first; only the names, the caption's key and the
    // controller's fields differ.
    for (bool additional : {false, true}) {
        GameObject* group = Strip(root, additional ? "TextAddition" : "Text", TextHeight);
        auto* card = group->AddComponent<Image>();
        card->color = Palette::Night();
        card->cornerRadius = 24;
        card->raycastTarget = false;
        Text* caption = UiBuilder::LeftLabel(group, "Caption", DescriptionFont, Palette::Gold(), true);
        // The bottom inset is counted from the card's height: 132 less 50 leaves the caption the
        // band from 10 to 50. The description begins at 52, just under it.
        caption->gameObject().Transform().Stretch(Margin, 10, Margin, TextHeight - 50);
        UiBuilder::Localize(caption, additional ? "WorkSectionSideNow" : "WorkSectionMainNow");
        Text* text = UiBuilder::LeftLabel(group, "Description", DescriptionFont, Palette::Mist(), false);
        text->valign = VAlign::Top;
        text->gameObject().Transform().Stretch(Margin, 52, Margin, 8);
        // Hidden at first; the controller holds both cards and their texts.
        group->SetActive(false);
        if (additional) {
            controller.textAdditionGO = group;
            controller.DescriptionAddition = text;
        } else {
            controller.textGO = group;
            controller.Description = text;
        }
    }
}

// The closed look of a section still ahead.
void WorkRowBuilder::BuildMap(GameObject* root, WorkSectionController& controller) {
    GameObject* map = Strip(root, "Map", MapHeight);
    auto* card = map->AddComponent<Image>();
    card->color = Palette::Night();
    card->cornerRadius = 24;
    card->raycastTarget = false;
    Image* lock = UiBuilder::Picture(map, "Lock", LockSprite);
    lock->gameObject().Transform().SetAnchored({0, 0.5f}, {Margin + 10, 0}, {110, 110}, {0, 0.5f});
    Text* text = UiBuilder::LeftLabel(map, "Text", InfoFont, Palette::Mist(), false);
    // The lock ends at 140, being 110 wide from 30, and the text starts at 170.
    text->gameObject().Transform().Stretch(Margin + 150, 10, Margin, 10);
    UiBuilder::Localize(text, "WorkSectionLocked");
    // Unlike the text cards, the map is left active here.
    controller.mapPartGO = map;
}

// Appends to the caller's list without clearing it, as all sections share one. The main works come
// first, then the side works under a title of their own.
void WorkRowBuilder::BuildWorks(GameObject* root, int section, WorkSectionController& controller,
                                std::vector<WorkFormLittle*>& rows) {
    GameObject* works = Strip(root, "Works", 0);
    CustomLayoutGroup* group = Stack(works, Gap);
    for (Work* work : WorksOf(ItemsController::Works, section)) {
        rows.push_back(BuildWorkRow(works, *work));
    }
    const std::vector<Work*> side = WorksOf(ItemsController::WorksAdditional, section);
    // Without side works the title is left out too, so no heading stands over nothing.
    if (!side.empty()) {
        Text* title = UiBuilder::LeftLabel(Strip(works, "SideTitle", SideTitleHeight), "Label", InfoFont,
                                Palette::Gold(), true);
        title->gameObject().Transform().Stretch(Margin, 14, Margin, 0);
        title->valign = VAlign::Bottom;
        UiBuilder::Localize(title, "WorkSideTitle");
    }
    for (Work* work : side) rows.push_back(BuildWorkRow(works, *work));
    // Waits until the last row is in, as the group is to stack them all.
    group->Initiate();
    controller.worksGO = works;
}

// Creates the row's face, puts the form on it and fills the form's fields part by part.
// BuildExperience and BuildWorkStatus add the rest before the row wakes.
WorkFormLittle* WorkRowBuilder::BuildWorkRow(GameObject* parent, Work& work) {
    Button* face = RowFace(parent, work.CommonKey(), WorkRowHeight);
    GameObject* row = &face->gameObject();
    // The row wakes once its work and parts are set.
    row->SetActive(false);
    auto* form = row->AddComponent<WorkFormLittle>();
    form->work = &work;
    form->DefaultSprite = WorkSprite;
    form->ColorNormal = Palette::Gold();
    // The form is both the listener's owner and its target.
    face->onClick.AddListener(form, [form] { form->ClickForm(); });
    form->Icon = IconHalo(row, WorkRowHeight);

    Text* name = UiBuilder::LeftLabel(row, "Name", NameFont, Color::White(), true);
    name->valign = VAlign::Bottom;
    name->lineSpacing = 0.9f;
    // Takes the band from 8 to 104 and stops 260 short of the right edge: the mark's 220 and a
    // margin on either side of it.
    name->gameObject().Transform().Stretch(TextLeft, 8, StatusWidth + 2 * Margin,
                                           WorkRowHeight - 104);
    // Added by hand and not through Localize, because the name comes from the items table and its
    // key isn't set here.
    auto* localized = name->gameObject().AddComponent<LocalizatedText>();
    localized->localizeType = LocalizeType::Items;
    form->Name = localized;

    // Coin and salary share a centre line: 112 plus half of 40 and 106 plus half of 52 are both
    // 132.
    Coin(row, TextLeft, 112);
    Text* salary = UiBuilder::LeftLabel(row, "Salary", InfoFont, Palette::Gold(), true);
    salary->wrap = false;
    salary->gameObject().Transform().SetAnchored({0, 0}, {TextLeft + SmallIcon + 10, 106},
                                                 {260, 52}, {0, 0});
    form->Salary = salary;
    BuildExperience(row, *form);
    BuildWorkStatus(row, *form);
    row->SetActive(true);
    return form;
}

// The months worked, and the running bar that fills towards the next work.
void WorkRowBuilder::BuildExperience(GameObject* row, WorkFormLittle& form) {
    // Stands at the same height as the salary, but against the right edge.
    Text* months = UiBuilder::Label(row, "Months", "", InfoFont, Palette::Mist(), false);
    months->align = HAlign::Right;
    months->wrap = false;
    months->gameObject().Transform().SetAnchored({1, 0}, {-Margin, 106}, {StatusWidth, 52},
                                                 {1, 0});
    form.ExpText = months;

    Slider* bar = Bar(row, Color::White());
    // Anchored to both sides of the row so that it follows its width. In a row 1000 wide the bar
    // runs from 170 to 980, and from 164 to 190 down a row of 200.
    bar->gameObject().Transform().anchorMin = {0, 0};
    bar->gameObject().Transform().anchorMax = {1, 0};
    bar->gameObject().Transform().pivot = {0, 0};
    bar->gameObject().Transform().anchoredPosition = {TextLeft, 164};
    bar->gameObject().Transform().sizeDelta = {-TextLeft - Margin, BarHeight};
    // Turns the bar's fill into a window: its own colour goes clear and the mask cuts the stripes
    // to its rectangle, so the slider's value decides how much of them shows.
    GameObject* window = bar->fillRect.Get();
    window->GetComponent<Image>()->color = Color::Clear();
    window->AddComponent<Mask>();
    Image* stripes = UiBuilder::Panel(window, "Stripes", Color::White());
    stripes->raycastTarget = false;
    stripes->gameObject().Transform().Stretch();
    // Sits on the same object as the slider, and works on the stripes' image. The form keeps both,
    // one for the value and one for the stripes.
    auto* slider = bar->gameObject().AddComponent<SliderCustom>();
    slider->image = stripes;
    form.ExpSlider = bar;
    form.sliderCustom = slider;
}

// The four marks lie on the same spot, so no more than one should be active at a time. All are
// hidden here, and the form holds them to choose from.
void WorkRowBuilder::BuildWorkStatus(GameObject* row, WorkFormLittle& form) {
    const float top = 24;
    form.AvailableGO = Mark(row, "Available", "WorkAvailable", Palette::Mint(), Color::White(), top);
    GameObject* locked = Mark(row, "Unavailable", "WorkUnavailable", Palette::Slate(),
                              Palette::Mist(), top);
    Image* lock = UiBuilder::Picture(locked, "Lock", LockSprite);
    lock->gameObject().Transform().SetAnchored({0, 0.5f}, {12, 0}, {44, 44}, {0, 0.5f});
    // Replaces the inset of 10 that Mark gave the label: the lock takes 12 to 56, so the word
    // starts at 60.
    locked->Find("Label")->Transform().Stretch(60, 0, 10, 4);
    form.UnavailableGO = locked;
    form.ActiveGO = Mark(row, "Active", "WorkActive", Palette::Gold(), Palette::Deep(), top);
    form.PastGO = Mark(row, "Past", "WorkPast", Palette::Night(), Palette::Mist(), top);
    for (GameObject* mark : {form.AvailableGO.Get(), locked, form.ActiveGO.Get(),
                             form.PastGO.Get()}) {
        mark->SetActive(false);
    }
}

// Builds one row per study, in the order of the list. One group stacks them directly in the
// content, so it is started once, after the last row.
std::vector<StudyFormLittle*> WorkRowBuilder::BuildStudyList(GameObject* content) {
    CustomLayoutGroup* group = Stack(content, Gap, Margin, Margin);
    std::vector<StudyFormLittle*> rows;
    for (Study* study : ItemsController::Studies) rows.push_back(BuildStudyRow(content, *study));
    group->Initiate();
    group->SetNow();
    return rows;
}

StudyFormLittle* WorkRowBuilder::BuildStudyRow(GameObject* parent, Study& study) {
    Button* face = RowFace(parent, study.CommonKey(), StudyRowHeight);
    GameObject* row = &face->gameObject();
    // No section strip narrows these rows, so the margin is taken here: the row is 40 narrower
    // than the content and stays centred.
    row->Transform().sizeDelta.x = -2 * Margin;
    // Asleep until the study and all the parts are set, as the form would otherwise wake with
    // empty fields.
    row->SetActive(false);
    auto* form = row->AddComponent<StudyFormLittle>();
    form->study = &study;
    form->DefaultSprite = StudySprite;
    face->onClick.AddListener(form, [form] { form->ClickForm(); });
    form->Icon = IconHalo(row, StudyRowHeight);
    // Info fills the left of the row. The other three share its right side, one for each state of
    // the course.
    BuildStudyInfo(row, *form);
    BuildStudyGet(row, *form);
    BuildStudyActive(row, *form);
    BuildStudyComplete(row, *form);
    row->SetActive(true);
    return form;
}

// Name, what it teaches, the fee and the months it takes.
void WorkRowBuilder::BuildStudyInfo(GameObject* row, StudyFormLittle& form) {
    Text* name = UiBuilder::LeftLabel(row, "Name", NameFont, Color::White(), true);
    name->valign = VAlign::Bottom;
    name->lineSpacing = 0.9f;
    // Ends at 94: the bottom inset is 244 less 94. The description takes over at 98.
    name->gameObject().Transform().Stretch(TextLeft, 6, StatusWidth + 2 * Margin,
                                           StudyRowHeight - 94);
    auto* localizedName = name->gameObject().AddComponent<LocalizatedText>();
    localizedName->localizeType = LocalizeType::Items;
    form.Name = localizedName;

    Text* description = UiBuilder::LeftLabel(row, "Description", DescriptionFont, Palette::Mist(), false);
    description->valign = VAlign::Top;
    // Two lines above the fee: a longer text at some screen scales shrinks.
    description->fit = TextFit::Shrink;
    // The text may go down from 30 to 24 and no further.
    description->minFontSize = DescriptionFont * 0.8f;
    // Ends at 174, leaving 8 before the line with the fee at 182.
    description->gameObject().Transform().Stretch(TextLeft, 98, StatusWidth + 2 * Margin, 70);
    auto* localizedDescription = description->gameObject().AddComponent<LocalizatedText>();
    localizedDescription->localizeType = LocalizeType::Items;
    form.Description = localizedDescription;

    const float bottom = StudyRowHeight - 62;
    Coin(row, TextLeft, bottom + 4);
    Text* fee = UiBuilder::LeftLabel(row, "CostMonth", InfoFont, Palette::Gold(), true);
    fee->wrap = false;
    // Runs from 220 to 390, so the months can start at 400 on the same line.
    fee->gameObject().Transform().SetAnchored({0, 0}, {TextLeft + SmallIcon + 10, bottom},
                                              {170, 48}, {0, 0});
    form.CostMonth = fee;

    // Caption and number share a parent, which lets the form show or hide them together.
    GameObject* months = row->CreateChild("Months");
    months->Transform().SetAnchored({0, 0}, {TextLeft + 230, bottom}, {300, 48}, {0, 0});
    Text* caption = UiBuilder::LeftLabel(months, "Caption", InfoFont, Palette::Mist(), false);
    caption->wrap = false;
    caption->fit = TextFit::Shrink;  // "Ещё месяцев:" is wider than the English caption
    caption->minFontSize = 24;
    // Keeps 70 free on the right, exactly the width of the number's box.
    caption->gameObject().Transform().Stretch(0, 0, 70, 0);
    UiBuilder::Localize(caption, "StudyMonthsLeft");
    Text* left = UiBuilder::Label(months, "Left", "", InfoFont, Color::White(), true);
    left->align = HAlign::Right;
    left->wrap = false;
    left->gameObject().Transform().SetAnchored({1, 0.5f}, {0, 0}, {70, 48}, {1, 0.5f});
    form.MonthGO = months;
    form.Month = left;
}

// The take button, with a lock while the course is out of reach.
void WorkRowBuilder::BuildStudyGet(GameObject* row, StudyFormLittle& form) {
    // The first picture is taken from the form's own field, so the form must exist before this
    // call.
    Image* face = UiBuilder::Picture(row, "Get", form.SpriteActive);
    // Undoes what Picture sets, so that the face fills its full 220 by 96.
    face->preserveAspect = false;
    // The face has no button of its own; the tap goes through to the row and opens the card.
    face->raycastTarget = false;
    face->gameObject().Transform().SetAnchored({1, 0}, {-Margin, 30}, {StatusWidth, 96}, {1, 0});
    Text* label = UiBuilder::Label(&face->gameObject(), "Label", "", InfoFont, Color::White(),
                                   true);
    label->wrap = false;
    label->gameObject().Transform().Stretch(12, 0, 12, 6);
    UiBuilder::Localize(label, "StudyGet");
    Image* lock = UiBuilder::Picture(&face->gameObject(), "Lock", LockSprite);
    // Sits over the top right corner, sticking out 14 to the right and 14 above.
    lock->gameObject().Transform().SetAnchored({1, 0}, {14, -14}, {52, 52}, {1, 0});
    form.GetGO = &face->gameObject();
    form.ButtonGetImage = face;
    // This is the lock alone, not the whole button, so hiding it leaves the button in place.
    form.UnavailableGO = &lock->gameObject();
}

// The progress of a course under way, and the advertisement worth one month.
void WorkRowBuilder::BuildStudyActive(GameObject* row, StudyFormLittle& form) {
    GameObject* active = row->CreateChild("Active");
    // One parent for label, bar and advertisement, so the whole state is switched at once.
    active->Transform().SetAnchored({1, 0}, {-Margin, 18}, {StatusWidth, 150}, {1, 0});
    Text* label = UiBuilder::Label(active, "Label", "", MarkFont, Palette::Gold(), true);
    label->wrap = false;
    label->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 0}, {StatusWidth, 44}, {0.5f, 0});
    UiBuilder::Localize(label, "StudyActive");
    Slider* bar = Bar(active, Palette::Sky());
    // The label ends at 44, the bar takes 50 to 76 and the advertisement starts at 88.
    bar->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 50}, {StatusWidth, BarHeight},
                                              {0.5f, 0});
    form.ExpSlider = bar;

    Button* ad = UiBuilder::IconButton(active, "Ad", "icons/ad.svg", Palette::Sky());
    ad->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 88}, {StatusWidth, 64}, {0.5f, 0});
    GameObject* adFace = &ad->gameObject();
    // Half of the height of 64, in place of the usual button corner.
    adFace->GetComponent<Image>()->cornerRadius = 32;
    // "+1 month" needs the face's width but the icon's.
    adFace->Find("Icon")->Transform().SetAnchored({0, 0.5f}, {8, 0}, {44, 44}, {0, 0.5f});
    Text* reward = UiBuilder::Label(adFace, "Reward", "", MarkFont - 4, Color::White(), true);
    reward->wrap = false;
    // The icon ends at 52, so the text begins at 54.
    reward->gameObject().Transform().Stretch(54, 0, 4, 4);
    UiBuilder::Localize(reward, "StudyAdMonth");
    StudyFormLittle* owner = &form;
    // A button with a listener of its own, apart from the row's ClickForm. The pointer is copied
    // into the listener, which runs long after this call has ended.
    ad->onClick.AddListener(owner, [owner] { owner->ClickAdButton(true); });
    form.AdButton = adFace;
    form.ActiveGO = active;
    // Hidden at first, unlike the take button, which is left active.
    active->SetActive(false);
}

void WorkRowBuilder::BuildStudyComplete(GameObject* row, StudyFormLittle& form) {
    // Placed lower than the work marks, at 42 instead of 24, and hidden until the form shows it.
    form.CompleteGO = Mark(row, "Complete", "StudyComplete", Palette::Gold(), Palette::Deep(), 42);
    form.CompleteGO->SetActive(false);
}
