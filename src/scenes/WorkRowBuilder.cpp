/*
 * Builds the rows of the work tab and the study list from the works and studies held by
 * ItemsController. BuildWorkTab makes one block per section, with a title, two text cards, a
 * locked card and the work rows, while BuildStudyList puts its rows straight into the content.
 * Each row is assembled while inactive: its form gets the data object and references to the
 * labels, bars and marks, and only then is the row activated. Layout groups are initiated from the
 * inside out, after their children exist, and SetNow on the outermost group comes last.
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
#include "scenes/WorkRowStyle.h"
#include "screen/SliderCustom.h"
#include "screen/StudyFormLittle.h"
#include "screen/WorkFormLittle.h"
#include "screen/WorkSectionController.h"
#include "shell/LocalizatedText.h"
#include "ui/CustomLayoutGroup.h"

using namespace platform;

namespace {

const WorkRowStyle& Look() { return WorkRowStyle::Get(); }

// A child spanning its parent's width, hung from the top at a fixed height:
// what the vertical layout groups stack.
GameObject* Strip(GameObject* parent, const std::string& name, float height, float inset = 0) {
    GameObject* object = parent->CreateChild(name);
    RectTransform& rect = object->Transform();
    // Placed first at a fixed size, so the layout's resize starts from it.
    rect.SetAnchored({0, 0}, {0, 0}, {-2 * inset, height}, {0.5f, 0});
    // Comes after SetAnchored, which is given one anchor for both sides. Moving the right one to 1
    // makes the width follow the parent: an inset of 20 in a parent 1000 wide leaves 960, centred.
    rect.anchorMax = {1, 0};
    return object;
}

// The vertical group shared by the lists here, with the check of the children's preferred texts
// switched off. The caller must still call Initiate once the children are in place.
CustomLayoutGroup* Stack(GameObject* object, float spacing, float offset1 = 0, float offset2 = 0) {
    auto* group = UiBuilder::Stack(object, CustomLayoutGroup::CustomLayoutType::Vertical, spacing);
    group->offset1 = offset1;
    group->offset2 = offset2;
    group->needCheckChildsPrefferTextes = false;
    return group;
}

// Returns the inner icon, not the halo, because the icon is what the form keeps. A corner of half
// the size makes the halo a circle.
Image* IconHalo(GameObject* row, float rowHeight) {
    const WorkRowStyle& s = Look();
    Image* halo = UiBuilder::Panel(row, "IconHalo", Palette::Slate(), s.iconSize / 2);
    // Centres the halo in the row's height: a row of 200 with an icon of 120 leaves 40 above and
    // below.
    halo->gameObject().Transform().SetAnchored({0, 0}, {s.margin, (rowHeight - s.iconSize) / 2},
                                               {s.iconSize, s.iconSize}, {0, 0});
    Image* icon = UiBuilder::Picture(&halo->gameObject(), "Icon", "");
    icon->gameObject().Transform().Stretch(s.iconInset, s.iconInset, s.iconInset, s.iconInset);
    return icon;
}

// A rounded mark with a word, at the row's right edge.
GameObject* Mark(GameObject* row, const std::string& name, const std::string& key, Color colour, Color textColour,
                 float top) {
    const WorkRowStyle& s = Look();
    Image* face = UiBuilder::Panel(row, name, colour, s.markSize.y / 2);
    // Anchor and pivot are both the top right corner, so the negative margin moves the mark
    // inwards from the row's right edge.
    face->gameObject().Transform().SetAnchored({1, 0}, {-s.margin, top}, s.markSize, {1, 0});
    face->raycastTarget = false;
    Text* label = UiBuilder::Label(&face->gameObject(), "Label", "", s.markFont, textColour, true);
    label->wrap = false;
    label->gameObject().Transform().Stretch(s.labelInset, 0, s.labelInset, s.labelLift);
    UiBuilder::Localize(label, key);
    return &face->gameObject();
}

// The row's face catches the tap that opens the card.
Button* RowFace(GameObject* parent, const std::string& name, float height) {
    const WorkRowStyle& s = Look();
    GameObject* row = Strip(parent, name, height);
    auto* face = row->AddComponent<Image>();
    face->color = Palette::Chip();
    face->cornerRadius = s.rowCorner;
    auto* button = row->AddComponent<Button>();
    button->targetGraphic = face;
    button->pressedColor = Palette::Pressed();
    return button;
}

// A bar for display only: it takes no input, and neither track nor fill is a raycast target, so a
// tap on it is left to the row's face. The caller places the bar.
Slider* Bar(GameObject* parent, Color fill) {
    const WorkRowStyle& s = Look();
    Image* track = UiBuilder::Panel(parent, "Bar", Palette::Track(), s.barHeight / 2);
    track->raycastTarget = false;
    auto* bar = track->gameObject().AddComponent<Slider>();
    bar->interactable = false;
    Image* filled = UiBuilder::Panel(&track->gameObject(), "Fill", fill, s.barHeight / 2);
    filled->gameObject().Transform().Stretch();
    filled->raycastTarget = false;
    bar->fillRect = &filled->gameObject();
    return bar;
}

void Coin(GameObject* row, float left, float top) {
    const WorkRowStyle& s = Look();
    Image* coin = UiBuilder::Picture(row, "Coin", s.coinPicture);
    coin->gameObject().Transform().SetAnchored({0, 0}, {left, top}, {s.coinSize, s.coinSize}, {0, 0});
}

// Keeps the order of the list and returns the same pointers, so the works are shared and not
// copied. The result is empty when no work belongs to the section.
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

// The content receives the sections directly. The returned rows form one flat list across the
// sections, in the order they were built.
WorkRowBuilder::WorkTab WorkRowBuilder::BuildWorkTab(GameObject* content) {
    const WorkRowStyle& s = Look();
    // The bars' stripes come from the picture registry, cut once per run.
    if (SliderCustom::activeSprites.empty()) {
        const ArtPictures& art = ArtController::Loaded();
        SliderCustom::Initiate(art.SpriteActive, art.SpriteCoffee, art.SpriteInactive);
    }
    WorkTab tab;
    tab.layout = Stack(content, s.sectionGap, s.margin, s.margin);
    // The children here are layout groups themselves, so this group is told to check them as well.
    tab.layout->needCheckChildsGroup = true;
    // Runs from s1 to s7 inclusive and counts in integers, which relies on the enumerators between
    // them having consecutive values.
    for (int section = static_cast<int>(WorkSection::s1); section <= static_cast<int>(WorkSection::s7); ++section) {
        tab.sections.push_back(BuildSection(content, section, tab.rows));
    }
    // The sections have initiated their own groups by now. The outer group follows, and SetNow is
    // called only after that.
    tab.layout->Initiate();
    tab.layout->SetNow();
    return tab;
}

// Appends the section's rows to the caller's list and hands its parts to the controller. The
// children are created in the order they are stacked: title, main text, side text, map, works.
WorkSectionController* WorkRowBuilder::BuildSection(GameObject* content, int section,
                                                    std::vector<WorkFormLittle*>& rows) {
    const WorkRowStyle& s = Look();
    // Names and text keys count from one, so section 0 becomes "Section1" and uses the key
    // "WorkSection1".
    const std::string number = std::to_string(section + 1);
    // Starts with no height of its own, as the layout resizes it. The inset keeps the whole
    // section a margin away from both sides, so the rows inside need none.
    GameObject* root = Strip(content, "Section" + number, 0, s.margin);
    auto* controller = root->AddComponent<WorkSectionController>();
    controller->isFirst = section == static_cast<int>(WorkSection::s1);
    controller->Parent = content;
    controller->layout = Stack(root, s.gap);

    Image* title = UiBuilder::Panel(Strip(root, "Title", s.titleHeight), "Face", Palette::Slate(), s.cardCorner);
    title->gameObject().Transform().Stretch();
    Text* step = UiBuilder::Label(&title->gameObject(), "Step", number, s.titleFont, Palette::Gold(), true);
    step->gameObject().Transform().SetAnchored({0, 0.5f}, {s.margin, 0}, {s.stepWidth, s.titleHeight}, {0, 0.5f});
    Text* name = UiBuilder::LeftLabel(&title->gameObject(), "Name", s.titleFont, Color::White(), true);
    name->wrap = false;
    // Starts to the right of the step number and spans the rest of the title. The lift is a bottom
    // inset, which moves the centre of the text area up.
    name->gameObject().Transform().Stretch(s.margin + s.nameLeft, 0, s.margin, s.labelLift);
    UiBuilder::Localize(name, "WorkSection" + number);

    BuildSectionTexts(root, *controller);
    BuildMap(root, *controller);
    BuildWorks(root, section, *controller, rows);
    // Called after the works group has been filled and initiated in BuildWorks.
    controller->layout->Initiate();
    return controller;
}

// What the current works of the section are about, each in its own card.
void WorkRowBuilder::BuildSectionTexts(GameObject* root, WorkSectionController& controller) {
    const WorkRowStyle& s = Look();
    // The first pass builds the main card and the second the side card, which fixes their order in
    // the stack. They differ only in names, text key and the controller fields they fill.
    for (bool additional : {false, true}) {
        GameObject* group = Strip(root, additional ? "TextAddition" : "Text", s.textHeight);
        auto* card = group->AddComponent<Image>();
        card->color = Palette::Night();
        card->cornerRadius = s.cardCorner;
        card->raycastTarget = false;
        Text* caption = UiBuilder::LeftLabel(group, "Caption", s.descriptionFont, Palette::Gold(), true);
        // captionHeight marks the caption's lower edge from the card's top, as the last argument
        // is a bottom inset. With a card of 200, a top of 10 and a captionHeight of 50, the inset
        // is 150 and the caption runs from 10 to 50.
        caption->gameObject().Transform().Stretch(s.margin, s.captionTop, s.margin, s.textHeight - s.captionHeight);
        UiBuilder::Localize(caption, additional ? "WorkSectionSideNow" : "WorkSectionMainNow");
        Text* text = UiBuilder::LeftLabel(group, "Description", s.descriptionFont, Palette::Mist(), false);
        text->valign = VAlign::Top;
        text->gameObject().Transform().Stretch(s.margin, s.descriptionTop, s.margin, s.descriptionBottom);
        // Both cards start hidden; the controller gets references to the card and its text.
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
    const WorkRowStyle& s = Look();
    GameObject* map = Strip(root, "Map", s.mapHeight);
    auto* card = map->AddComponent<Image>();
    card->color = Palette::Night();
    card->cornerRadius = s.cardCorner;
    card->raycastTarget = false;
    Image* lock = UiBuilder::Picture(map, "Lock", s.lockPicture);
    lock->gameObject().Transform().SetAnchored({0, 0.5f}, {s.margin + s.lockLeft, 0}, {s.lockSize, s.lockSize},
                                               {0, 0.5f});
    Text* text = UiBuilder::LeftLabel(map, "Text", s.infoFont, Palette::Mist(), false);
    text->gameObject().Transform().Stretch(s.margin + s.mapTextLeft, s.labelInset, s.margin, s.labelInset);
    UiBuilder::Localize(text, "WorkSectionLocked");
    // The map is left active here, and so are the works, so after building both are switched on
    // until something changes them.
    controller.mapPartGO = map;
}

// Main works come first, then the side works under their own title. The rows vector follows the
// same order.
void WorkRowBuilder::BuildWorks(GameObject* root, int section, WorkSectionController& controller,
                                std::vector<WorkFormLittle*>& rows) {
    const WorkRowStyle& s = Look();
    GameObject* works = Strip(root, "Works", 0);
    CustomLayoutGroup* group = Stack(works, s.gap);
    for (Work* work : WorksOf(ItemsController::Works, section)) {
        rows.push_back(BuildWorkRow(works, *work));
    }
    const std::vector<Work*> side = WorksOf(ItemsController::WorksAdditional, section);
    // A section without side works gets no title, so no empty heading takes up height in the
    // stack.
    if (!side.empty()) {
        Text* title = UiBuilder::LeftLabel(Strip(works, "SideTitle", s.sideTitleHeight), "Label", s.infoFont,
                                           Palette::Gold(), true);
        title->gameObject().Transform().Stretch(s.margin, s.sideTitleTop, s.margin, 0);
        title->valign = VAlign::Bottom;
        UiBuilder::Localize(title, "WorkSideTitle");
    }
    for (Work* work : side) rows.push_back(BuildWorkRow(works, *work));
    // Has to follow the last row, since the group is initiated with the children it has by then.
    group->Initiate();
    controller.worksGO = works;
}

// Builds one row and its form. The work is kept by pointer and stays with ItemsController, so it
// must outlive the row.
WorkFormLittle* WorkRowBuilder::BuildWorkRow(GameObject* parent, Work& work) {
    const WorkRowStyle& s = Look();
    Button* face = RowFace(parent, work.CommonKey(), s.workHeight);
    GameObject* row = &face->gameObject();
    // The row wakes once its work and parts are set.
    row->SetActive(false);
    auto* form = row->AddComponent<WorkFormLittle>();
    form->work = &work;
    form->DefaultSprite = s.workPicture;
    form->ColorNormal = Palette::Gold();
    face->onClick.AddListener(form, [form] { form->ClickForm(); });
    form->Icon = IconHalo(row, s.workHeight);

    Text* name = UiBuilder::LeftLabel(row, "Name", s.nameFont, Color::White(), true);
    name->valign = VAlign::Bottom;
    name->lineSpacing = s.nameLineSpacing;
    // The right inset keeps the name clear of the mark: with a mark 200 wide and a margin of 20 it
    // is 240, so the mark takes 20 to 220 from the edge and a gap of 20 remains.
    name->gameObject().Transform().Stretch(s.textLeft, s.workNameTop, s.markSize.x + 2 * s.margin,
                                           s.workHeight - s.workNameBottom);
    auto* localized = name->gameObject().AddComponent<LocalizatedText>();
    // Only the table is chosen here, without a key; the component goes to the form, unlike the
    // fixed captions bound through Localize.
    localized->localizeType = LocalizeType::Items;
    form->Name = localized;

    Coin(row, s.textLeft, s.workCoinTop);
    Text* salary = UiBuilder::LeftLabel(row, "Salary", s.infoFont, Palette::Gold(), true);
    salary->wrap = false;
    // Sits just right of the coin: a text left of 180, a coin of 40 and a gap of 10 put it at 230.
    salary->gameObject().Transform().SetAnchored({0, 0}, {s.textLeft + s.coinSize + s.coinGap, s.workSalaryTop},
                                                 s.workSalarySize, {0, 0});
    form->Salary = salary;
    BuildExperience(row, *form);
    BuildWorkStatus(row, *form);
    row->SetActive(true);
    return form;
}

// The months worked, and the running bar that fills towards the next work.
void WorkRowBuilder::BuildExperience(GameObject* row, WorkFormLittle& form) {
    const WorkRowStyle& s = Look();
    Text* months = UiBuilder::Label(row, "Months", "", s.infoFont, Palette::Mist(), false);
    months->align = HAlign::Right;
    months->wrap = false;
    // Shares its top with the salary but hangs from the right edge, with the same width as the
    // marks.
    months->gameObject().Transform().SetAnchored({1, 0}, {-s.margin, s.workSalaryTop},
                                                 {s.markSize.x, s.workMonthsHeight}, {1, 0});
    form.ExpText = months;

    Slider* bar = Bar(row, Color::White());
    bar->gameObject().Transform().anchorMin = {0, 0};
    bar->gameObject().Transform().anchorMax = {1, 0};
    bar->gameObject().Transform().pivot = {0, 0};
    bar->gameObject().Transform().anchoredPosition = {s.textLeft, s.workBarTop};
    // The pivot is the left edge, so the width must give up both sides: in a row of 1000 with a
    // text left of 180 and a margin of 20 the bar is 800 wide and ends at 980.
    bar->gameObject().Transform().sizeDelta = {-s.textLeft - s.margin, s.barHeight};
    GameObject* window = bar->fillRect.Get();
    // The fill turns into an invisible window. Its own colour is cleared, and the mask limits the
    // stripes inside it to the filled part.
    window->GetComponent<Image>()->color = Color::Clear();
    window->AddComponent<Mask>();
    Image* stripes = UiBuilder::Panel(window, "Stripes", Color::White());
    stripes->raycastTarget = false;
    stripes->gameObject().Transform().Stretch();
    auto* slider = bar->gameObject().AddComponent<SliderCustom>();
    slider->image = stripes;
    form.ExpSlider = bar;
    form.sliderCustom = slider;
}

// The four marks share one place at the row's right edge, so showing two at once would draw one
// over the other.
void WorkRowBuilder::BuildWorkStatus(GameObject* row, WorkFormLittle& form) {
    const WorkRowStyle& s = Look();
    form.AvailableGO = Mark(row, "Available", "WorkAvailable", Palette::Mint(), Color::White(), s.workMarkTop);
    GameObject* locked = Mark(row, "Unavailable", "WorkUnavailable", Palette::Slate(), Palette::Mist(), s.workMarkTop);
    Image* lock = UiBuilder::Picture(locked, "Lock", s.lockPicture);
    lock->gameObject().Transform().SetAnchored({0, 0.5f}, {s.markLockLeft, 0}, {s.markLockSize, s.markLockSize},
                                               {0, 0.5f});
    // Replaces the insets set by Mark, so the word starts to the right of the lock. It depends on
    // Mark naming its label "Label".
    locked->Find("Label")->Transform().Stretch(s.markLockedLabelLeft, 0, s.labelInset, s.labelLift);
    form.UnavailableGO = locked;
    form.ActiveGO = Mark(row, "Active", "WorkActive", Palette::Gold(), Palette::Deep(), s.workMarkTop);
    form.PastGO = Mark(row, "Past", "WorkPast", Palette::Night(), Palette::Mist(), s.workMarkTop);
    // None of the marks is chosen here; they start hidden and the form holds a reference to each.
    for (GameObject* mark : {form.AvailableGO.Get(), locked, form.ActiveGO.Get(), form.PastGO.Get()}) {
        mark->SetActive(false);
    }
}

// One row per study, in the order of ItemsController::Studies. The content is the only layout
// group, so Initiate and SetNow follow directly after the rows.
std::vector<StudyFormLittle*> WorkRowBuilder::BuildStudyList(GameObject* content) {
    const WorkRowStyle& s = Look();
    CustomLayoutGroup* group = Stack(content, s.gap, s.margin, s.margin);
    std::vector<StudyFormLittle*> rows;
    for (Study* study : ItemsController::Studies) rows.push_back(BuildStudyRow(content, *study));
    group->Initiate();
    group->SetNow();
    return rows;
}

StudyFormLittle* WorkRowBuilder::BuildStudyRow(GameObject* parent, Study& study) {
    const WorkRowStyle& s = Look();
    Button* face = RowFace(parent, study.CommonKey(), s.studyHeight);
    GameObject* row = &face->gameObject();
    // RowFace makes the row as wide as its parent. Work rows lie in a section that is already
    // inset, but these lie directly in the content, so they give up a margin on each side
    // themselves.
    row->Transform().sizeDelta.x = -2 * s.margin;
    // Stays inactive until the four builders below have filled the form.
    row->SetActive(false);
    auto* form = row->AddComponent<StudyFormLittle>();
    form->study = &study;
    form->DefaultSprite = s.studyPicture;
    face->onClick.AddListener(form, [form] { form->ClickForm(); });
    form->Icon = IconHalo(row, s.studyHeight);
    BuildStudyInfo(row, *form);
    BuildStudyGet(row, *form);
    BuildStudyActive(row, *form);
    BuildStudyComplete(row, *form);
    row->SetActive(true);
    return form;
}

// Name, what it teaches, the fee and the months it takes.
void WorkRowBuilder::BuildStudyInfo(GameObject* row, StudyFormLittle& form) {
    const WorkRowStyle& s = Look();
    Text* name = UiBuilder::LeftLabel(row, "Name", s.nameFont, Color::White(), true);
    name->valign = VAlign::Bottom;
    name->lineSpacing = s.nameLineSpacing;
    name->gameObject().Transform().Stretch(s.textLeft, s.studyNameTop, s.markSize.x + 2 * s.margin,
                                           s.studyHeight - s.studyNameBottom);
    auto* localizedName = name->gameObject().AddComponent<LocalizatedText>();
    localizedName->localizeType = LocalizeType::Items;
    form.Name = localizedName;

    Text* description = UiBuilder::LeftLabel(row, "Description", s.descriptionFont, Palette::Mist(), false);
    description->valign = VAlign::Top;
    // Two lines above the fee: a longer text at some screen scales shrinks.
    description->fit = TextFit::Shrink;
    // The lower limit is a share of the normal size: a font of 30 with a share of 0.8 shrinks no
    // further than 24.
    description->minFontSize = s.descriptionFont * s.studyDescriptionShrink;
    description->gameObject().Transform().Stretch(s.textLeft, s.studyDescriptionTop, s.markSize.x + 2 * s.margin,
                                                  s.studyDescriptionBottom);
    auto* localizedDescription = description->gameObject().AddComponent<LocalizatedText>();
    localizedDescription->localizeType = LocalizeType::Items;
    form.Description = localizedDescription;

    const float bottom = s.studyHeight - s.studyLineFromBottom;
    Coin(row, s.textLeft, bottom + s.studyCoinLift);
    Text* fee = UiBuilder::LeftLabel(row, "CostMonth", s.infoFont, Palette::Gold(), true);
    fee->wrap = false;
    fee->gameObject().Transform().SetAnchored({0, 0}, {s.textLeft + s.coinSize + s.coinGap, bottom}, s.studyFeeSize,
                                              {0, 0});
    form.CostMonth = fee;

    GameObject* months = row->CreateChild("Months");
    // One parent holds the caption and the number, so MonthGO can switch both together.
    months->Transform().SetAnchored({0, 0}, {s.textLeft + s.studyMonthsLeft, bottom}, s.studyMonthsSize, {0, 0});
    Text* caption = UiBuilder::LeftLabel(months, "Caption", s.infoFont, Palette::Mist(), false);
    caption->wrap = false;
    caption->fit = TextFit::Shrink;  // "Ещё месяцев:" is wider than the English caption
    caption->minFontSize = s.studyMonthsMinFont;
    // Leaves the number's width free on the right, so the two never overlap: in a box of 260 with
    // 60 for the number the caption gets 200.
    caption->gameObject().Transform().Stretch(0, 0, s.studyMonthsLeftWidth, 0);
    UiBuilder::Localize(caption, "StudyMonthsLeft");
    Text* left = UiBuilder::Label(months, "Left", "", s.infoFont, Color::White(), true);
    left->align = HAlign::Right;
    left->wrap = false;
    left->gameObject().Transform().SetAnchored({1, 0.5f}, {0, 0}, {s.studyMonthsLeftWidth, s.studyMonthsSize.y},
                                               {1, 0.5f});
    form.MonthGO = months;
    form.Month = left;
}

// The take button, with a lock while the course is out of reach.
void WorkRowBuilder::BuildStudyGet(GameObject* row, StudyFormLittle& form) {
    const WorkRowStyle& s = Look();
    // Takes the picture from the form, which must therefore exist already. It is a plain image
    // without a button, and a tap on it is left to the row's face and its ClickForm.
    Image* face = UiBuilder::Picture(row, "Get", form.SpriteActive);
    face->preserveAspect = false;
    face->raycastTarget = false;
    face->gameObject().Transform().SetAnchored({1, 0}, {-s.margin, s.studyGetTop}, {s.markSize.x, s.studyGetHeight},
                                               {1, 0});
    Text* label = UiBuilder::Label(&face->gameObject(), "Label", "", s.infoFont, Color::White(), true);
    label->wrap = false;
    label->gameObject().Transform().Stretch(s.studyGetLabelInset, 0, s.studyGetLabelInset, s.studyGetLabelLift);
    UiBuilder::Localize(label, "StudyGet");
    Image* lock = UiBuilder::Picture(&face->gameObject(), "Lock", s.lockPicture);
    // Vertical positions grow downwards, so the minus sign lifts the lock: an offset of 10 and 12
    // puts it 10 beyond the face's right edge and 12 above its top.
    lock->gameObject().Transform().SetAnchored({1, 0}, {s.studyGetLockOffset.x, -s.studyGetLockOffset.y},
                                               {s.studyGetLockSize, s.studyGetLockSize}, {1, 0});
    form.GetGO = &face->gameObject();
    form.ButtonGetImage = face;
    // Here only the lock stands for the unavailable state, while a work row has a whole mark for
    // it.
    form.UnavailableGO = &lock->gameObject();
}

// The progress of a course under way, and the advertisement worth one month.
void WorkRowBuilder::BuildStudyActive(GameObject* row, StudyFormLittle& form) {
    const WorkRowStyle& s = Look();
    GameObject* active = row->CreateChild("Active");
    // Takes the marks' column at the right edge; the label, bar and advertisement button are
    // centred in it by their anchors.
    active->Transform().SetAnchored({1, 0}, {-s.margin, s.studyActiveTop}, {s.markSize.x, s.studyActiveHeight}, {1, 0});
    Text* label = UiBuilder::Label(active, "Label", "", s.markFont, Palette::Gold(), true);
    label->wrap = false;
    label->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 0}, {s.markSize.x, s.studyActiveLabelHeight}, {0.5f, 0});
    UiBuilder::Localize(label, "StudyActive");
    Slider* bar = Bar(active, Palette::Sky());
    bar->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.studyActiveBarTop}, {s.markSize.x, s.barHeight},
                                              {0.5f, 0});
    form.ExpSlider = bar;

    Button* ad = UiBuilder::IconButton(active, "Ad", s.adPicture, Palette::Sky());
    ad->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.studyAdTop}, {s.markSize.x, s.studyAdHeight}, {0.5f, 0});
    GameObject* adFace = &ad->gameObject();
    // The shared button's corner and icon placement are overridden for this wider face.
    adFace->GetComponent<Image>()->cornerRadius = s.studyAdCorner;
    // "+1 month" needs the face's width but the icon's.
    adFace->Find("Icon")->Transform().SetAnchored({0, 0.5f}, {s.studyAdIconLeft, 0},
                                                  {s.studyAdIconSize, s.studyAdIconSize}, {0, 0.5f});
    Text* reward = UiBuilder::Label(adFace, "Reward", "", s.studyRewardFont, Color::White(), true);
    reward->wrap = false;
    reward->gameObject().Transform().Stretch(s.studyRewardLeft, 0, s.studyRewardRight, s.labelLift);
    UiBuilder::Localize(reward, "StudyAdMonth");
    // The lambda copies this pointer, so it does not depend on anything local to this call.
    StudyFormLittle* owner = &form;
    ad->onClick.AddListener(owner, [owner] { owner->ClickAdButton(true); });
    form.AdButton = adFace;
    form.ActiveGO = active;
    // Hides the label, the bar and the advertisement button together, as they are its children.
    active->SetActive(false);
}

void WorkRowBuilder::BuildStudyComplete(GameObject* row, StudyFormLittle& form) {
    const WorkRowStyle& s = Look();
    form.CompleteGO = Mark(row, "Complete", "StudyComplete", Palette::Gold(), Palette::Deep(), s.studyCompleteTop);
    // Starts hidden like the active block, which leaves the take button as the one state shown
    // after building.
    form.CompleteGO->SetActive(false);
}
