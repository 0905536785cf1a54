/*
 * Puts together the panel of quick actions: a header with two tabs and an ad button, and below it
 * one scrolling list per stat. Each part that belongs to a single stat is filed under the
 * switcher's HealthGOs or MoodGOs, and the switcher's Open then chooses between the two groups.
 * Each row gets a QuickFormLittle, whose fields are filled by the small Build methods while the
 * row is inactive. The builder keeps no state of its own; taps go straight to the switcher or the
 * form.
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
#include "scenes/UiBuilder.h"
#include "shell/LocalizatedText.h"

using namespace platform;

namespace {

constexpr float Margin = 20;
constexpr float HeaderHeight = 96;
constexpr float TabWidth = 370;
constexpr float AdWidth = 250;
constexpr float RowHeight = 170;
constexpr float RowGap = 14;
constexpr float IconSize = 130;
constexpr float TextLeft = 176;
constexpr float UseWidth = 250;
constexpr float UseHeight = 100;
constexpr float SmallIcon = 44;
constexpr float NameFont = 40;
constexpr float ButtonFont = 40;
constexpr float InfoFont = 40;

// The right-hand place of a row, where the use button and the wait share room.
void PlaceRight(GameObject* object) {
    // Anchor and pivot are both the middle of the right edge, so -Margin leaves 20 units free
    // there. The button and the wait both go through here, which keeps them on the same spot.
    object->Transform().SetAnchored({1, 0.5f}, {-Margin, 0}, {UseWidth, UseHeight}, {1, 0.5f});
}

}  // namespace

HealthMoodSwitcher* QuickPanelBuilder::Build(GameObject* parent) {
    GameObject* root = parent->CreateChild("QuickPanel");
    root->Transform().Stretch();
    auto* switcher = root->AddComponent<HealthMoodSwitcher>();
    BuildHeader(root, *switcher);
    switcher->HealthGOs.push_back(BuildList(root, "HealthList", ItemsController::Healths));
    switcher->MoodGOs.push_back(BuildList(root, "MoodList", ItemsController::Moods));
    // Comes last: by now the underlines, the ad's pictures and both lists are filed, so the first
    // choice covers them all.
    switcher->Open(Stat::Health);
    return switcher;
}

void QuickPanelBuilder::BuildHeader(GameObject* root, HealthMoodSwitcher& switcher) {
    GameObject* header = root->CreateChild("Header");
    header->Transform().anchorMin = {0, 0};
    header->Transform().anchorMax = {1, 0};
    header->Transform().pivot = {0.5f, 0};
    header->Transform().anchoredPosition = {0, 0};
    // The anchors span the parent's width and sizeDelta adds to that span: a parent 1080 wide
    // gives a header of 1040, with 20 free on each side.
    header->Transform().sizeDelta = {-2 * Margin, HeaderHeight};
    BuildTab(header, switcher, true);
    BuildTab(header, switcher, false);
    BuildAdButton(header, switcher);
}

// A tab of the header; its underline shows while its list does.
void QuickPanelBuilder::BuildTab(GameObject* header, HealthMoodSwitcher& switcher, bool isHealth) {
    const std::string name = isHealth ? "HealthTab" : "MoodTab";
    Button* tab = UiBuilder::IconButton(header, name, "", Palette::Chip());
    // The mood tab starts at 390 and ends at 760; with the ad's 250 the header needs at least 1010
    // units to keep them apart.
    const float x = isHealth ? 0 : TabWidth + Margin;
    tab->gameObject().Transform().SetAnchored({0, 0}, {x, 0}, {TabWidth, HeaderHeight - 12},
                                              {0, 0});
    GameObject* face = &tab->gameObject();
    Image* icon =
        UiBuilder::Picture(face, "Stat", isHealth ? "icons/health.svg" : "icons/mood.svg");
    icon->gameObject().Transform().SetAnchored({0, 0.5f}, {18, 0}, {56, 56}, {0, 0.5f});
    Text* label = UiBuilder::Label(face, "Label", "", InfoFont, Color::White(), true);
    label->align = HAlign::Left;
    label->wrap = false;
    // "Настроение" fills its tab: at some screen scales it shrinks a little.
    label->fit = TextFit::Shrink;
    // 40 * 0.85: the text shrinks no further than 34.
    label->minFontSize = InfoFont * 0.85f;
    label->gameObject().Transform().Stretch(84, 0, 10, 0);
    UiBuilder::Localize(label, isHealth ? "QuickTabHealth" : "QuickTabMood");
    // The icon button's own picture is not used: the tab shows icon and word.
    face->Find("Icon")->SetActive(false);

    Image* underline = UiBuilder::Panel(face, "Selected", Palette::Gold(), 4);
    // With its pivot at the bottom and 8 units below the tab, the line fills 84 to 92 of the
    // header, clear of the list view that starts at 102.
    underline->gameObject().Transform().SetAnchored({0.5f, 1}, {0, 8}, {TabWidth - 40, 8},
                                                    {0.5f, 1});
    (isHealth ? switcher.HealthGOs : switcher.MoodGOs).push_back(&underline->gameObject());

    HealthMoodSwitcher* owner = &switcher;
    const Stat stat = isHealth ? Stat::Health : Stat::Mood;
    tab->onClick.AddListener(owner, [owner, stat] { owner->Open(stat); });
}

// The advertisement that restores the stat of the list shown.
void QuickPanelBuilder::BuildAdButton(GameObject* header, HealthMoodSwitcher& switcher) {
    Button* ad = UiBuilder::IconButton(header, "Ad", "icons/ad.svg", Palette::Sky());
    ad->gameObject().Transform().SetAnchored({1, 0}, {0, 0}, {AdWidth, HeaderHeight - 12}, {1, 0});
    GameObject* face = &ad->gameObject();
    face->Find("Icon")->Transform().SetAnchored({0, 0.5f}, {14, 0}, {60, 60}, {0, 0.5f});
    const std::string reward = "+" + std::to_string(AdsController::StatReward);
    // Both pictures lie on the same spot and each is filed under its own stat, so the switcher
    // decides which one is seen; the reward text serves either.
    for (bool isHealth : {true, false}) {
        Image* stat = UiBuilder::Picture(face, isHealth ? "Health" : "Mood",
                                         isHealth ? "icons/health.svg" : "icons/mood.svg");
        stat->gameObject().Transform().SetAnchored({1, 0.5f}, {-16, 0}, {50, 50}, {1, 0.5f});
        (isHealth ? switcher.HealthGOs : switcher.MoodGOs).push_back(&stat->gameObject());
    }
    Text* label = UiBuilder::Label(face, "Reward", reward, InfoFont, Color::White(), true);
    label->wrap = false;
    label->gameObject().Transform().Stretch(74, 0, 66, 0);
    HealthMoodSwitcher* owner = &switcher;
    ad->onClick.AddListener(owner, [owner] { owner->ShowAd(); });
}

GameObject* QuickPanelBuilder::BuildList(GameObject* root, const std::string& name,
                                         const std::vector<Quick*>& quicks) {
    // ScrollList gives back the content that moves; its parent is the view around it. Rows go into
    // the content, but the view is returned, so hiding a list hides its whole scrolling area.
    GameObject* content = UiBuilder::ScrollList(root, name);
    GameObject* view = content->Parent();
    view->Transform().Stretch(Margin, HeaderHeight + 6, Margin, 0);
    // Three actions give a height of 3 * 184 = 552, a last gap included. An empty list gives 0 and
    // no rows.
    content->Transform().sizeDelta = {0, quicks.size() * (RowHeight + RowGap)};
    for (std::size_t i = 0; i < quicks.size(); ++i) {
        BuildRow(content, *quicks[i], i * (RowHeight + RowGap));
    }
    return view;
}

// Makes one row, with top measured from the upper edge of the parent. The form is added before the
// widgets because the later steps read its sprites and fill its fields. It gets the address of the
// caller's Quick, not a copy.
QuickFormLittle* QuickPanelBuilder::BuildRow(GameObject* parent, Quick& quick, float top) {
    Image* background = UiBuilder::Panel(parent, quick.CommonKey(), Palette::Chip(), 28);
    GameObject* row = &background->gameObject();
    RectTransform& rect = row->Transform();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.anchoredPosition = {0, top};
    rect.sizeDelta = {0, RowHeight};
    // The row wakes once its action and parts are set.
    row->SetActive(false);
    auto* form = row->AddComponent<QuickFormLittle>();
    form->quick = &quick;

    // A radius of half the side makes the square a circle; the picture inside is inset by 22 on
    // each side, which leaves 86 units.
    Image* halo = UiBuilder::Panel(row, "IconHalo", Palette::Slate(), IconSize / 2);
    halo->gameObject().Transform().SetAnchored({0, 0.5f}, {Margin, 0}, {IconSize, IconSize},
                                               {0, 0.5f});
    Image* icon = UiBuilder::Picture(&halo->gameObject(), "Icon",
                                     quick.isHealth ? form->SpriteHealth : form->SpriteMood);
    icon->gameObject().Transform().Stretch(22, 22, 22, 22);
    form->Icon = icon;

    // A long name takes a second line upwards, keeping clear of the price.
    Text* name = UiBuilder::Label(row, "Name", "", NameFont, Color::White(), true);
    name->align = HAlign::Left;
    name->valign = VAlign::Bottom;
    name->lineSpacing = 0.9f;
    // The insets are left, top, right and bottom: the box runs from 4 to 94 down the row, above
    // the price text at 98, and stops 290 before the right edge, 20 units short of the button.
    name->gameObject().Transform().Stretch(TextLeft, 4, UseWidth + 2 * Margin, RowHeight - 94);
    auto* localized = name->gameObject().AddComponent<LocalizatedText>();
    localized->localizeType = LocalizeType::Items;
    form->Name = localized;

    BuildPrice(row, *form);
    BuildStat(row, *form);
    BuildUse(row, *form);
    BuildWaiting(row, *form);
    row->SetActive(true);
    return form;
}

void QuickPanelBuilder::BuildPrice(GameObject* row, QuickFormLittle& form) {
    Image* coin = UiBuilder::Picture(row, "Coin", "icons/money.svg");
    // The coin is 44 high from 104 and the price 56 high from 98, so both are centred on 126.
    coin->gameObject().Transform().SetAnchored({0, 0}, {TextLeft, 104}, {SmallIcon, SmallIcon},
                                               {0, 0});
    Text* cost = UiBuilder::Label(row, "Cost", "", InfoFont, Palette::Gold(), true);
    cost->align = HAlign::Left;
    cost->gameObject().Transform().SetAnchored({0, 0}, {TextLeft + SmallIcon + 10, 98}, {190, 56},
                                               {0, 0});
    form.Cost = cost;
}

// The stat picture carries its value as a child, so the rising copy takes both.
void QuickPanelBuilder::BuildStat(GameObject* row, QuickFormLittle& form) {
    Image* stat = UiBuilder::Picture(row, "Stat", "");
    stat->gameObject().Transform().SetAnchored({0, 0}, {TextLeft + 250, 104},
                                               {SmallIcon, SmallIcon}, {0, 0});
    Text* value =
        UiBuilder::Label(&stat->gameObject(), "Value", "", InfoFont, Palette::Mint(), true);
    value->align = HAlign::Left;
    value->wrap = false;
    // Hung from the picture's right edge, 10 units off, so the value lies outside its parent's box
    // but moves with it.
    value->gameObject().Transform().SetAnchored({1, 0.5f}, {10, 0}, {200, 56}, {0, 0.5f});
    form.StatImage = stat;
    form.StatValue = value;
}

void QuickPanelBuilder::BuildUse(GameObject* row, QuickFormLittle& form) {
    Image* face = UiBuilder::Picture(row, "Get", form.SpriteActive);
    face->preserveAspect = false;
    PlaceRight(&face->gameObject());
    auto* button = face->gameObject().AddComponent<Button>();
    button->targetGraphic = face;
    Text* label =
        UiBuilder::Label(&face->gameObject(), "Label", "", ButtonFont, Color::White(), true);
    label->gameObject().Transform().Stretch(12, 0, 12, 6);
    UiBuilder::Localize(label, "QuickGet");
    QuickFormLittle* owner = &form;
    button->onClick.AddListener(owner, [owner] { owner->ClickButton(); });
    form.GetButton = button;
    form.ButtonGetImage = face;
}

// The wait lies on the use button's place as one group, so the form can switch all of it through
// CooldownGO. The text fills the first 60 of the 100 units and the bar lies at 70 to 92.
void QuickPanelBuilder::BuildWaiting(GameObject* row, QuickFormLittle& form) {
    GameObject* waiting = row->CreateChild("Cooldown");
    PlaceRight(waiting);
    Text* left = UiBuilder::Label(waiting, "Left", "", InfoFont, Palette::Mist(), true);
    left->wrap = false;
    left->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 0}, {UseWidth, 60}, {0.5f, 0});
    Image* track = UiBuilder::Panel(waiting, "Bar", Palette::Track(), 11);
    track->gameObject().Transform().SetAnchored({0.5f, 1}, {0, -8}, {UseWidth, 22}, {0.5f, 1});
    auto* bar = track->gameObject().AddComponent<Slider>();
    // The slider only shows progress here; the player cannot drag it.
    bar->interactable = false;
    Image* fill = UiBuilder::Panel(&track->gameObject(), "Fill", Palette::Sky(), 11);
    fill->gameObject().Transform().Stretch();
    bar->fillRect = &fill->gameObject();
    form.CooldownGO = waiting;
    form.CooldownSlider = bar;
    form.CooldownText = left;
}
