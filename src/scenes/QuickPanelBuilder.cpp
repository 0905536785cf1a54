/*
 * Builds the panel where the player restores health or mood: a header with two tabs and an
 * advertisement button above two scroll lists of rows. The parts that belong to one stat are
 * gathered in the switcher's HealthGOs or MoodGOs, and its Open call selects the stat. Each row
 * gets its own QuickFormLittle, which receives the Quick it stands for and the widgets it drives.
 * Vertical offsets grow downwards from a parent's top edge.
 */
#include "scenes/QuickPanelBuilder.h"

#include "advertising/AdsController.h"
#include "economy/HealthMoodSwitcher.h"
#include "economy/ItemsController.h"
#include "economy/Quick.h"
#include "economy/QuickFormLittle.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Slider.h"
#include "scenes/Palette.h"
#include "scenes/QuickPanelStyle.h"
#include "scenes/UiBuilder.h"
#include "shell/LocalizatedText.h"

using namespace platform;

namespace {

const QuickPanelStyle& Look() { return QuickPanelStyle::Get(); }

// The right-hand place of a row, where the use button and the wait share room.
void PlaceRight(GameObject* object) {
    const QuickPanelStyle& s = Look();
    object->Transform().SetAnchored({1, 0.5f}, {-s.margin, 0}, s.useSize, {1, 0.5f});
}

}  // namespace

// ItemsController's two lists must be filled before this call, because rows are made once, from
// what the lists hold now.
HealthMoodSwitcher* QuickPanelBuilder::Build(GameObject* parent) {
    GameObject* root = parent->CreateChild("QuickPanel");
    root->Transform().Stretch();
    auto* switcher = root->AddComponent<HealthMoodSwitcher>();
    BuildHeader(root, *switcher);
    // The two lists cover the same area, so each goes into the group of its stat to be switched
    // with it.
    switcher->HealthGOs.push_back(BuildList(root, "HealthList", ItemsController::Healths));
    switcher->MoodGOs.push_back(BuildList(root, "MoodList", ItemsController::Moods));
    // Comes last: by now both groups hold their underline, advertisement picture and list, so the
    // first selection reaches them all.
    switcher->Open(Stat::Health);
    return switcher;
}

void QuickPanelBuilder::BuildHeader(GameObject* root, HealthMoodSwitcher& switcher) {
    const QuickPanelStyle& s = Look();
    GameObject* header = root->CreateChild("Header");
    header->Transform().anchorMin = {0, 0};
    header->Transform().anchorMax = {1, 0};
    header->Transform().pivot = {0.5f, 0};
    header->Transform().anchoredPosition = {0, 0};
    // The anchors span the parent's width, so a negative width is an inset: a parent 640 wide with
    // a margin of 20 gives a header of 600.
    header->Transform().sizeDelta = {-2 * s.margin, s.headerHeight};
    BuildTab(header, switcher, true);
    BuildTab(header, switcher, false);
    BuildAdButton(header, switcher);
}

// A tab of the header; its underline shows while its list does.
void QuickPanelBuilder::BuildTab(GameObject* header, HealthMoodSwitcher& switcher, bool isHealth) {
    const QuickPanelStyle& s = Look();
    const std::string name = isHealth ? "HealthTab" : "MoodTab";
    Button* tab = UiBuilder::IconButton(header, name, "", Palette::Chip());
    // The two tabs share what the advertisement leaves of the header, which is
    // narrower on the revival screen than on the game screen.
    const float taken = s.adWidth + s.margin;
    platform::RectTransform& place = tab->gameObject().Transform();
    // Each tab is anchored to its half of the header, then shortened and shifted to free the right
    // end for the advertisement. With a header of 600, an advertisement of 100 and a margin of 20,
    // each tab is 300 - 70 = 230 wide: health covers 0 to 230, mood 250 to 480, and the
    // advertisement 500 to 600. One margin is left between neighbours.
    place.anchorMin = {isHealth ? 0.0f : 0.5f, 0};
    place.anchorMax = {isHealth ? 0.5f : 1.0f, 0};
    place.pivot = {0, 0};
    place.anchoredPosition = {isHealth ? 0 : -(taken - s.margin) / 2, 0};
    place.sizeDelta = {-(taken + s.margin) / 2, s.headerHeight - s.buttonLift};
    GameObject* face = &tab->gameObject();
    Image* icon = UiBuilder::Picture(face, "Stat", isHealth ? s.healthPicture : s.moodPicture);
    icon->gameObject().Transform().SetAnchored({0, 0.5f}, {s.tabIconLeft, 0}, {s.tabIconSize, s.tabIconSize},
                                               {0, 0.5f});
    Text* label = UiBuilder::Label(face, "Label", "", s.infoFont, Color::White(), true);
    label->align = HAlign::Left;
    label->wrap = false;
    // "Настроение" fills its tab: at some screen scales it shrinks a little.
    label->fit = TextFit::Shrink;
    // The lower limit for shrinking is a share of the normal font: 20 with a share of 0.8 stops at
    // 16.
    label->minFontSize = s.infoFont * s.tabLabelShrink;
    label->gameObject().Transform().Stretch(s.tabLabelLeft, 0, s.tabLabelRight, 0);
    UiBuilder::Localize(label, isHealth ? "QuickTabHealth" : "QuickTabMood");
    // The icon button's own picture is not used: the tab shows icon and word.
    face->Find("Icon")->SetActive(false);

    Image* underline = UiBuilder::Panel(face, "Selected", Palette::Gold(), s.underlineCorner);
    platform::RectTransform& line = underline->gameObject().Transform();
    line.anchorMin = {0, 1};
    line.anchorMax = {1, 1};
    line.pivot = {0.5f, 1};
    // Measured from the tab's bottom edge; a positive value moves the line below it, into the
    // strip that buttonLift leaves free in the header.
    line.anchoredPosition = {0, s.underlineTop};
    // The inset is the total for both sides: 20 takes 10 off each end.
    line.sizeDelta = {-s.underlineInset, s.underlineHeight};
    (isHealth ? switcher.HealthGOs : switcher.MoodGOs).push_back(&underline->gameObject());

    HealthMoodSwitcher* owner = &switcher;
    const Stat stat = isHealth ? Stat::Health : Stat::Mood;
    // The stat is captured by value, since the local variable is gone when the tab is clicked.
    tab->onClick.AddListener(owner, [owner, stat] { owner->Open(stat); });
}

// The advertisement that restores the stat of the list shown.
void QuickPanelBuilder::BuildAdButton(GameObject* header, HealthMoodSwitcher& switcher) {
    const QuickPanelStyle& s = Look();
    Button* ad = UiBuilder::IconButton(header, "Ad", s.adPicture, Palette::Sky());
    ad->gameObject().Transform().SetAnchored({1, 0}, {0, 0}, {s.adWidth, s.headerHeight - s.buttonLift}, {1, 0});
    GameObject* face = &ad->gameObject();
    face->Find("Icon")->Transform().SetAnchored({0, 0.5f}, {s.adIconLeft, 0}, {s.adIconSize, s.adIconSize}, {0, 0.5f});
    // The label is made from the constant the advertisement code exposes, so a reward of 30 reads
    // "+30" and the number is not repeated here.
    const std::string reward = "+" + std::to_string(AdsController::StatReward);
    // Both stat pictures lie in the same spot; each joins its own group so that the one shown
    // matches the open list.
    for (bool isHealth : {true, false}) {
        Image* stat =
            UiBuilder::Picture(face, isHealth ? "Health" : "Mood", isHealth ? s.healthPicture : s.moodPicture);
        stat->gameObject().Transform().SetAnchored({1, 0.5f}, {-s.adStatRight, 0}, {s.adStatSize, s.adStatSize},
                                                   {1, 0.5f});
        (isHealth ? switcher.HealthGOs : switcher.MoodGOs).push_back(&stat->gameObject());
    }
    Text* label = UiBuilder::Label(face, "Reward", reward, s.infoFont, Color::White(), true);
    label->wrap = false;
    label->gameObject().Transform().Stretch(s.adLabelLeft, 0, s.adLabelRight, 0);
    HealthMoodSwitcher* owner = &switcher;
    ad->onClick.AddListener(owner, [owner] { owner->ShowAd(); });
}

// Returns the scroll view, not its content, so that switching a stat hides the whole list. The
// entries are dereferenced unchecked and must not be null.
GameObject* QuickPanelBuilder::BuildList(GameObject* root, const std::string& name,
                                         const std::vector<Quick*>& quicks) {
    const QuickPanelStyle& s = Look();
    GameObject* content = UiBuilder::ScrollList(root, name);
    GameObject* view = content->Parent();
    // The view starts below the header and reaches the panel's bottom.
    view->Transform().Stretch(s.margin, s.headerHeight + s.listGap, s.margin, 0);
    // Rows are placed by hand, so the content's height is set to match. Three rows of 100 with a
    // gap of 10 give 330, with tops at 0, 110 and 220; the last 10 stay free under the final row.
    // An empty list gives a height of 0.
    content->Transform().sizeDelta = {0, quicks.size() * (s.rowHeight + s.rowGap)};
    for (std::size_t i = 0; i < quicks.size(); ++i) {
        BuildRow(content, *quicks[i], i * (s.rowHeight + s.rowGap));
    }
    return view;
}

// The row keeps the address of its Quick, so that object must outlive the panel.
QuickFormLittle* QuickPanelBuilder::BuildRow(GameObject* parent, Quick& quick, float top) {
    const QuickPanelStyle& s = Look();
    Image* background = UiBuilder::Panel(parent, quick.CommonKey(), Palette::Chip(), s.rowCorner);
    GameObject* row = &background->gameObject();
    RectTransform& rect = row->Transform();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.anchoredPosition = {0, top};
    rect.sizeDelta = {0, s.rowHeight};
    // The row wakes once its action and parts are set.
    row->SetActive(false);
    // Created before the pictures, because the icon and the use button read their sprite names
    // from the form.
    auto* form = row->AddComponent<QuickFormLittle>();
    form->quick = &quick;

    // A corner radius of half the side turns the square panel into a circle.
    Image* halo = UiBuilder::Panel(row, "IconHalo", Palette::Slate(), s.iconSize / 2);
    halo->gameObject().Transform().SetAnchored({0, 0.5f}, {s.margin, 0}, {s.iconSize, s.iconSize}, {0, 0.5f});
    Image* icon = UiBuilder::Picture(&halo->gameObject(), "Icon",
                                     quick.isHealth ? form->SpriteHealth : form->SpriteMood);
    icon->gameObject().Transform().Stretch(s.iconInset, s.iconInset, s.iconInset, s.iconInset);
    form->Icon = icon;

    // A long name takes a second line upwards, keeping clear of the price.
    Text* name = UiBuilder::Label(row, "Name", "", s.nameFont, Color::White(), true);
    name->align = HAlign::Left;
    name->valign = VAlign::Bottom;
    name->lineSpacing = s.nameLineSpacing;
    // The right inset keeps the name clear of the use button: its width, its margin and one more
    // margin between. The bottom inset puts the text's lower edge at nameBottom from the row's
    // top: in a row of 120 with nameBottom at 60, it is 60.
    name->gameObject().Transform().Stretch(s.textLeft, s.nameTop, s.useSize.x + 2 * s.margin,
                                           s.rowHeight - s.nameBottom);
    auto* localized = name->gameObject().AddComponent<LocalizatedText>();
    localized->localizeType = LocalizeType::Items;
    form->Name = localized;

    BuildPrice(row, *form);
    BuildStat(row, *form);
    BuildUse(row, *form);
    BuildWaiting(row, *form);
    // Must follow the four part builders, which store the price, stat, button and waiting widgets
    // in the form.
    row->SetActive(true);
    return form;
}

void QuickPanelBuilder::BuildPrice(GameObject* row, QuickFormLittle& form) {
    const QuickPanelStyle& s = Look();
    Image* coin = UiBuilder::Picture(row, "Coin", s.coinPicture);
    coin->gameObject().Transform().SetAnchored({0, 0}, {s.textLeft, s.smallIconTop}, {s.smallIcon, s.smallIcon},
                                               {0, 0});
    Text* cost = UiBuilder::Label(row, "Cost", "", s.infoFont, Palette::Gold(), true);
    cost->align = HAlign::Left;
    // Starts where the coin ends plus a gap: textLeft 100, an icon of 24 and a gap of 6 put the
    // price at 130.
    cost->gameObject().Transform().SetAnchored({0, 0}, {s.textLeft + s.smallIcon + s.costGap, s.costTop}, s.costSize,
                                               {0, 0});
    form.Cost = cost;
}

// The stat picture carries its value as a child, so the rising copy takes both.
void QuickPanelBuilder::BuildStat(GameObject* row, QuickFormLittle& form) {
    const QuickPanelStyle& s = Look();
    Image* stat = UiBuilder::Picture(row, "Stat", "");
    stat->gameObject().Transform().SetAnchored({0, 0}, {s.textLeft + s.statLeft, s.smallIconTop},
                                               {s.smallIcon, s.smallIcon}, {0, 0});
    Text* value = UiBuilder::Label(&stat->gameObject(), "Value", "", s.infoFont, Palette::Mint(), true);
    value->align = HAlign::Left;
    value->wrap = false;
    // Anchored to the picture's right edge with its own left edge as pivot, so the value lies
    // outside the picture, just after it.
    value->gameObject().Transform().SetAnchored({1, 0.5f}, {s.statValueGap, 0}, s.statValueSize, {0, 0.5f});
    form.StatImage = stat;
    form.StatValue = value;
}

void QuickPanelBuilder::BuildUse(GameObject* row, QuickFormLittle& form) {
    const QuickPanelStyle& s = Look();
    Image* face = UiBuilder::Picture(row, "Get", form.SpriteActive);
    // The picture stretches to the full useSize, so the visible face matches the button's area.
    face->preserveAspect = false;
    PlaceRight(&face->gameObject());
    auto* button = face->gameObject().AddComponent<Button>();
    button->targetGraphic = face;
    Text* label = UiBuilder::Label(&face->gameObject(), "Label", "", s.buttonFont, Color::White(), true);
    label->gameObject().Transform().Stretch(s.useLabelInset, 0, s.useLabelInset, s.useLabelLift);
    UiBuilder::Localize(label, "QuickGet");
    QuickFormLittle* owner = &form;
    button->onClick.AddListener(owner, [owner] { owner->ClickButton(); });
    // The form gets both the button and its picture, so it can change the face as well as the
    // button's state.
    form.GetButton = button;
    form.ButtonGetImage = face;
}

// The waiting parts sit under one object in the use button's place, so the form can show or hide
// them together through CooldownGO. Nothing here hides them; which of the two is seen is left to
// the form.
void QuickPanelBuilder::BuildWaiting(GameObject* row, QuickFormLittle& form) {
    const QuickPanelStyle& s = Look();
    GameObject* waiting = row->CreateChild("Cooldown");
    PlaceRight(waiting);
    Text* left = UiBuilder::Label(waiting, "Left", "", s.infoFont, Palette::Mist(), true);
    left->wrap = false;
    left->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 0}, {s.useSize.x, s.waitTextHeight}, {0.5f, 0});
    Image* track = UiBuilder::Panel(waiting, "Bar", Palette::Track(), s.barHeight / 2);
    // Despite its name, barTop counts from the bottom: a value of 10 leaves the bar's lower edge
    // 10 above the bottom of the place.
    track->gameObject().Transform().SetAnchored({0.5f, 1}, {0, -s.barTop}, {s.useSize.x, s.barHeight}, {0.5f, 1});
    auto* bar = track->gameObject().AddComponent<Slider>();
    // The slider only displays progress; the player can't drag it.
    bar->interactable = false;
    Image* fill = UiBuilder::Panel(&track->gameObject(), "Fill", Palette::Sky(), s.barHeight / 2);
    fill->gameObject().Transform().Stretch();
    // The slider drives this child, which is why the fill is made inside the track and first
    // stretched over all of it.
    bar->fillRect = &fill->gameObject();
    form.CooldownGO = waiting;
    form.CooldownSlider = bar;
    form.CooldownText = left;
}
