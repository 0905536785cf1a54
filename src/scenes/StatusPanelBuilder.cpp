/*
 * Lays out the status strip along the top of a life's screen and connects it to the objects that
 * keep it up to date. Build makes the strip, then fills it from top to bottom: name and buttons,
 * stat chips, dates with the age bar, and boosts. Labels start empty; their pointers go into
 * public members of Player, TimeController and AdsController, which own the values. Listeners
 * refer back to the clock and the ads controller, so both must outlive the strip.
 */
#include "scenes/StatusPanelBuilder.h"

#include "advertising/AdsController.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "persistence/ArtController.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "scenes/Palette.h"
#include "scenes/SettingsPanelBuilder.h"
#include "scenes/UiBuilder.h"
#include "shell/LocalizatedText.h"

using namespace platform;

namespace {

// The rows must fit in this height: name 20 to 110, chips 120 to 230, dates 250 to 310, age bar
// 318 to 338, boosts 350 to 418.
constexpr float PanelHeight = 430;
// The money chip is the wider: "-123.5K" is the longest amount, "100" the
// longest health or mood.
constexpr float MoneyChipWidth = 400;
// With 30 at each end and two gaps of 20, the chips fill 1080 units: 30 + 400 + 20 + 290 + 20 +
// 290 + 30. Widening one means narrowing another.
constexpr float ChipWidth = 290;
constexpr float ChipGap = 20;
constexpr float ChipHeight = 110;
constexpr float ValueMinFont = 36;

// A rounded chip with an icon on the left and a value label on one line.
Text* StatChip(GameObject* parent, const std::string& name, const std::string& icon, float x, float width,
               Color tint, GameObject** iconObject) {
    // A radius of half the height gives the chip fully round ends.
    Image* chip = UiBuilder::Panel(parent, name, Palette::Chip(), ChipHeight / 2);
    chip->gameObject().Transform().SetAnchored({0, 0}, {x, 120}, {width, ChipHeight}, {0, 0});
    Image* picture = UiBuilder::Picture(&chip->gameObject(), "Icon", icon);
    picture->color = tint;
    picture->gameObject().Transform().SetAnchored({0, 0.5f}, {18, 0}, {80, 80}, {0, 0.5f});
    // The icon is handed out only on request; pass null when the caller has no use for it, as the
    // money chip does.
    if (iconObject) *iconObject = &picture->gameObject();
    Text* value = UiBuilder::Label(&chip->gameObject(), "Value", "", 52, Color::White(), true);
    value->align = HAlign::Left;
    value->wrap = false;
    value->fit = TextFit::Shrink;
    value->minFontSize = ValueMinFont;
    // The icon ends at 18 + 80 = 98, so the value starts 14 units after it. A health or mood value
    // has 290 - 112 - 16 = 162 units before it must shrink from 52 towards 36.
    value->gameObject().Transform().Stretch(112, 0, 16, 0);
    return value;
}

// A small group with an icon and a countdown label.
GameObject* BoostGroup(GameObject* parent, const std::string& name, const std::string& icon, float x,
                       Text** label) {
    // Returns the whole group, so that a caller can show or hide it in one go, and gives the label
    // through the out parameter, which must not be null.
    Image* group = UiBuilder::Panel(parent, name, Palette::Chip(), 34);
    group->gameObject().Transform().SetAnchored({0, 0}, {x, 350}, {400, 68}, {0, 0});
    UiBuilder::Picture(&group->gameObject(), "Icon", icon)
        ->gameObject()
        .Transform()
        .SetAnchored({0, 0.5f}, {10, 0}, {54, 54}, {0, 0.5f});
    *label = UiBuilder::Label(&group->gameObject(), "Countdown", "", 38, Palette::Gold(), true);
    (*label)->align = HAlign::Left;
    (*label)->wrap = false;  // "d:01 h:23 m:59" shrinks on its line
    (*label)->fit = TextFit::Shrink;
    (*label)->minFontSize = 24;
    (*label)->gameObject().Transform().Stretch(76, 0, 12, 0);
    return &group->gameObject();
}

}  // namespace

void StatusPanelBuilder::Build(GameObject* canvas, Player& player, TimeController& clock, AdsController& ads) {
    Image* panel = UiBuilder::Panel(canvas, "StatusPanel", Palette::Slate());
    RectTransform& rect = panel->gameObject().Transform();
    rect.anchorMin = {0, 0};
    // Both anchors lie on the parent's top edge and span its width, so a sizeDelta.x of 0 means
    // full width, while y is the plain height.
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.anchoredPosition = {0, 0};
    rect.sizeDelta = {0, PanelHeight};
    BuildStats(&panel->gameObject(), player);
    BuildClock(&panel->gameObject(), clock);
    BuildBoosts(&panel->gameObject(), player, ads);
}

void StatusPanelBuilder::BuildStats(GameObject* panel, Player& player) {
    // Up to the settings button; a long name shrinks on its one line.
    Text* name = UiBuilder::Label(panel, "PlayerName", "", 58, Palette::Gold(), true);
    name->align = HAlign::Left;
    name->wrap = false;
    name->fit = TextFit::Shrink;
    name->minFontSize = 36;
    // Ends at x 820. On a 1080-wide canvas the settings button starts at 1080 - 150 - 90 = 840, so
    // a wider name would run under it.
    name->gameObject().Transform().SetAnchored({0, 0}, {40, 20}, {780, 90}, {0, 0});
    player.nameText = name;

    // StatChip writes through a plain GameObject pointer, so locals receive the icons first and
    // are stored in the player once both chips exist.
    GameObject* healthIcon = nullptr;
    GameObject* moodIcon = nullptr;
    constexpr float healthX = 30 + MoneyChipWidth + ChipGap;
    constexpr float moodX = healthX + ChipWidth + ChipGap;
    player.moneyText =
        StatChip(panel, "Money", "icons/money.svg", 30, MoneyChipWidth, Color::White(), nullptr);
    player.healthText =
        StatChip(panel, "Health", "icons/health.svg", healthX, ChipWidth, Color::White(), &healthIcon);
    player.moodText = StatChip(panel, "Mood", "icons/mood.svg", moodX, ChipWidth, Color::White(), &moodIcon);
    player.healthIcon = healthIcon;
    player.moodIcon = moodIcon;
}

void StatusPanelBuilder::BuildClock(GameObject* panel, TimeController& clock) {
    Button* pause = UiBuilder::IconButton(panel, "Pause", ArtController::Loaded().Pause, Palette::Chip());
    // Depends on IconButton naming its picture "Icon". The clock keeps this image, so the button
    // must not be rebuilt without setting PauseIcon again.
    clock.PauseIcon = pause->gameObject().Find("Icon")->GetComponent<Image>();
    pause->gameObject().Transform().SetAnchored({1, 0}, {-40, 20}, {90, 90}, {1, 0});
    pause->onClick.AddListener(pause, [&clock] { clock.ClickPause(); });
    // The false says that the panel is opened from a life, not from the menu. Offset -150 is the
    // pause button's 40 + 90 and a gap of 20.
    SettingsPanelBuilder::OpenButton(panel, false)
        ->gameObject()
        .Transform()
        .SetAnchored({1, 0}, {-150, 20}, {90, 90}, {1, 0});

    Text* date = UiBuilder::Label(panel, "Date", "", 44, Color::White(), true);
    date->gameObject().Transform().SetAnchored({0, 0}, {40, 250}, {300, 60}, {0, 0});
    date->align = HAlign::Left;
    clock.DateText = date;
    Text* age = UiBuilder::Label(panel, "Age", "", 44, Palette::Mist());
    age->gameObject().Transform().SetAnchored({0, 0}, {360, 250}, {300, 60}, {0, 0});
    clock.AgeText = age;
    Text* left = UiBuilder::Label(panel, "YearsLeft", "", 44, Color::White());
    left->align = HAlign::Right;
    left->gameObject().Transform().SetAnchored({1, 0}, {-40, 250}, {300, 60}, {1, 0});
    clock.YearsLeftText = left;

    Image* track = UiBuilder::Panel(panel, "AgeBar", Palette::Track(), 10);
    track->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 318}, {1000, 20}, {0.5f, 0});
    auto* bar = track->gameObject().AddComponent<Slider>();
    // The bar only shows a value; the player cannot drag it.
    bar->interactable = false;
    Image* fill = UiBuilder::Panel(&track->gameObject(), "Fill", Palette::Mint(), 10);
    fill->gameObject().Transform().Stretch();
    bar->fillRect = &fill->gameObject();
    // The bar is full at 90, so AgeSlider has to be given values on that scale.
    bar->SetMaxValue(90);
    clock.AgeSlider = bar;
}

void StatusPanelBuilder::BuildBoosts(GameObject* panel, Player& player, AdsController& ads) {
    Text* potion = nullptr;
    player.lifePotionGroup = BoostGroup(panel, "LifePotion", "icons/potion.svg", 40, &potion);
    player.lifePotionText = potion;
    Text* work = nullptr;
    // Shares its place with the NoWorkTime group below. Neither is hidden here; the player holds
    // both groups, and only one should be active at a time.
    player.workTimeGroup = BoostGroup(panel, "WorkTime", "icons/worktime.svg", 640, &work);
    player.workTimeText = work;

    // While no double pay runs, the same place offers it for an advertisement.
    Text* offer = nullptr;
    GameObject* idle = BoostGroup(panel, "NoWorkTime", "icons/worktime.svg", 640, &offer);
    offer->fontSize = 28;
    offer->wrap = true;  // the offer and the "boss is watching" line take two lines
    offer->minFontSize = 18;
    // Replaces the right inset of 12 from BoostGroup: the advertisement icon takes 10 + 54 = 64
    // units there, and 10 more keep the text off it. Two lines of 28 fit the chip's height of 68.
    offer->gameObject().Transform().Stretch(76, 0, 74, 0);
    player.noWorkTimeGroup = idle;
    auto* button = idle->AddComponent<Button>();
    // The group's own background is the target, so the whole chip can be tapped, not just the
    // icon.
    button->targetGraphic = idle->GetComponent<Image>();
    button->onClick.AddListener(button, [&ads] { ads.ShowWorkAd(); });
    // Sits on the same object as the offer's text, and the ads controller keeps it, so the wording
    // of the offer is reached through ads, not through the player.
    ads.localizatedText = offer->gameObject().AddComponent<LocalizatedText>();
    Image* ad = UiBuilder::Picture(idle, "Ad", "icons/ad.svg");
    ad->gameObject().Transform().SetAnchored({1, 0.5f}, {-10, 0}, {54, 54}, {1, 0.5f});
    player.workTimeAdGroup = &ad->gameObject();
    // The same icon object as workTimeAdGroup, so the player and the ads controller both hold it,
    // and a change of its active state by one is seen by the other.
    ads.workHasAdGO = &ad->gameObject();
    ads.RegisterDisableIfNoAds(button);
}
