/*
 * Assembles the status panel's widgets under a canvas and hands pointers to them to the player,
 * the clock and the ad controller, which can then change what is shown. Build makes the panel and
 * passes it to three steps, for the stats, the clock and the boosts. StatChip and BoostGroup make
 * the repeated groups of icon and text, with sizes, fonts and pictures taken from
 * StatusPanelStyle. The labels start empty and show nothing until their holders fill them. The
 * click handlers keep references to the clock and the ad controller, so both must outlive the
 * buttons.
 */
#include "scenes/StatusPanelBuilder.h"

#include "advertising/AdsController.h"
#include "core/Player.h"
#include "core/TimeController.h"
#include "persistence/ArtController.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "scenes/GameScreenStyle.h"
#include "scenes/Palette.h"
#include "scenes/SettingsPanelBuilder.h"
#include "scenes/StatusPanelStyle.h"
#include "scenes/UiBuilder.h"
#include "shell/LocalizatedText.h"

using namespace platform;

namespace {

const StatusPanelStyle& Look() { return StatusPanelStyle::Get(); }

// A rounded chip with an icon on the left and a value label on one line.
Text* StatChip(GameObject* parent, const std::string& name, const std::string& icon, float x, float width,
               Color tint, GameObject** iconObject) {
    const StatusPanelStyle& s = Look();
    // Half the height as the corner size gives the chip round ends: a chip 60 high gets corners of
    // 30.
    Image* chip = UiBuilder::Panel(parent, name, Palette::Chip(), s.chipHeight / 2);
    chip->gameObject().Transform().SetAnchored({0, 0}, {x, s.chipsTop}, {width, s.chipHeight}, {0, 0});
    Image* picture = UiBuilder::Picture(&chip->gameObject(), "Icon", icon);
    picture->color = tint;
    // Anchor and pivot both lie at half the height, so the icon stays centred in the chip whatever
    // chipHeight is.
    picture->gameObject().Transform().SetAnchored({0, 0.5f}, {s.chipIconLeft, 0}, {s.chipIconSize, s.chipIconSize},
                                                  {0, 0.5f});
    // The icon is an optional result: the money chip passes null because the player is given just
    // the health and mood icons.
    if (iconObject) *iconObject = &picture->gameObject();
    Text* value = UiBuilder::Label(&chip->gameObject(), "Value", "", s.valueFont, Color::White(), true);
    value->align = HAlign::Left;
    value->wrap = false;
    // With wrapping off, a long value loses size down to valueMinFont instead of breaking onto a
    // second line.
    value->fit = TextFit::Shrink;
    value->minFontSize = s.valueMinFont;
    value->gameObject().Transform().Stretch(s.valueLeft, 0, s.valueRight, 0);
    return value;
}

// A small group with an icon and a countdown label.
GameObject* BoostGroup(GameObject* parent, const std::string& name, const std::string& icon, float x,
                       Text** label) {
    // The label goes out through a pointer that is written without a check, so callers must pass a
    // real address. The group itself is returned so that the player can hold it.
    const StatusPanelStyle& s = Look();
    Image* group = UiBuilder::Panel(parent, name, Palette::Chip(), s.boostSize.y / 2);
    group->gameObject().Transform().SetAnchored({0, 0}, {x, s.boostTop}, s.boostSize, {0, 0});
    UiBuilder::Picture(&group->gameObject(), "Icon", icon)
        ->gameObject()
        .Transform()
        .SetAnchored({0, 0.5f}, {s.boostIconLeft, 0}, {s.boostIconSize, s.boostIconSize}, {0, 0.5f});
    *label = UiBuilder::Label(&group->gameObject(), "Countdown", "", s.boostFont, Palette::Gold(), true);
    (*label)->align = HAlign::Left;
    (*label)->wrap = false;  // "d:01 h:23 m:59" shrinks on its line
    (*label)->fit = TextFit::Shrink;
    (*label)->minFontSize = s.boostMinFont;
    (*label)->gameObject().Transform().Stretch(s.boostTextLeft, 0, s.boostTextRight, 0);
    return &group->gameObject();
}

}  // namespace

void StatusPanelBuilder::Build(GameObject* canvas, Player& player, TimeController& clock, AdsController& ads) {
    Image* panel = UiBuilder::Panel(canvas, "StatusPanel", Palette::Slate());
    RectTransform& rect = panel->gameObject().Transform();
    // The x anchors span the canvas, so a sizeDelta.x of 0 means its full width. Since y counts
    // downward, y anchors and pivot of 0 hang the panel from the top edge: on a canvas 1080 wide,
    // a statusHeight of 300 gives 1080 by 300.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.anchoredPosition = {0, 0};
    rect.sizeDelta = {0, GameScreenStyle::Get().statusHeight};
    BuildStats(&panel->gameObject(), player);
    BuildClock(&panel->gameObject(), clock);
    BuildBoosts(&panel->gameObject(), player, ads);
}

void StatusPanelBuilder::BuildStats(GameObject* panel, Player& player) {
    const StatusPanelStyle& s = Look();
    // Up to the settings button; a long name shrinks on its one line.
    Text* name = UiBuilder::Label(panel, "PlayerName", "", s.nameFont, Palette::Gold(), true);
    name->align = HAlign::Left;
    name->wrap = false;
    name->fit = TextFit::Shrink;
    name->minFontSize = s.nameMinFont;
    name->gameObject().Transform().SetAnchored({0, 0}, s.namePlace, s.nameSize, {0, 0});
    player.nameText = name;

    GameObject* healthIcon = nullptr;
    GameObject* moodIcon = nullptr;
    // Each chip starts where the one before it ends, plus the gap. With chipsLeft 20,
    // moneyChipWidth 300, chipWidth 200 and chipGap 10, health starts at 330 and mood at 540.
    const float healthX = s.chipsLeft + s.moneyChipWidth + s.chipGap;
    const float moodX = healthX + s.chipWidth + s.chipGap;
    player.moneyText = StatChip(panel, "Money", s.moneyPicture, s.chipsLeft, s.moneyChipWidth, Color::White(), nullptr);
    player.healthText = StatChip(panel, "Health", s.healthPicture, healthX, s.chipWidth, Color::White(), &healthIcon);
    player.moodText = StatChip(panel, "Mood", s.moodPicture, moodX, s.chipWidth, Color::White(), &moodIcon);
    player.healthIcon = healthIcon;
    player.moodIcon = moodIcon;
}

void StatusPanelBuilder::BuildClock(GameObject* panel, TimeController& clock) {
    const StatusPanelStyle& s = Look();
    Button* pause = UiBuilder::IconButton(panel, "Pause", ArtController::Loaded().Pause, Palette::Chip());
    // Relies on IconButton naming its picture child "Icon" and giving it an Image; the clock keeps
    // that Image, not the button.
    clock.PauseIcon = pause->gameObject().Find("Icon")->GetComponent<Image>();
    // Anchor and pivot are at the right edge, so the style's positive distance is negated to move
    // the button inward.
    pause->gameObject().Transform().SetAnchored({1, 0}, {-s.pauseRight, s.buttonTop}, {s.buttonSize, s.buttonSize},
                                                {1, 0});
    pause->onClick.AddListener(pause, [&clock] { clock.ClickPause(); });
    SettingsPanelBuilder::OpenButton(panel, false)
        ->gameObject()
        .Transform()
        .SetAnchored({1, 0}, {-s.settingsRight, s.buttonTop}, {s.buttonSize, s.buttonSize}, {1, 0});

    Text* date = UiBuilder::Label(panel, "Date", "", s.lineFont, Color::White(), true);
    date->gameObject().Transform().SetAnchored({0, 0}, {s.dateLeft, s.lineTop}, s.lineSize, {0, 0});
    date->align = HAlign::Left;
    clock.DateText = date;
    Text* age = UiBuilder::Label(panel, "Age", "", s.lineFont, Palette::Mist());
    age->gameObject().Transform().SetAnchored({0, 0}, {s.ageLeft, s.lineTop}, s.lineSize, {0, 0});
    clock.AgeText = age;
    Text* left = UiBuilder::Label(panel, "YearsLeft", "", s.lineFont, Color::White());
    left->align = HAlign::Right;
    left->gameObject().Transform().SetAnchored({1, 0}, {-s.yearsLeftRight, s.lineTop}, s.lineSize, {1, 0});
    clock.YearsLeftText = left;

    Image* track = UiBuilder::Panel(panel, "AgeBar", Palette::Track(), s.ageBarSize.y / 2);
    track->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.ageBarTop}, s.ageBarSize, {0.5f, 0});
    auto* bar = track->gameObject().AddComponent<Slider>();
    // The bar only displays the age; the player must not be able to drag it.
    bar->interactable = false;
    Image* fill = UiBuilder::Panel(&track->gameObject(), "Fill", Palette::Mint(), s.ageBarSize.y / 2);
    fill->gameObject().Transform().Stretch();
    // The slider works on this fill panel, which was stretched over the whole track first.
    bar->fillRect = &fill->gameObject();
    bar->SetMaxValue(90);
    clock.AgeSlider = bar;
}

void StatusPanelBuilder::BuildBoosts(GameObject* panel, Player& player, AdsController& ads) {
    const StatusPanelStyle& s = Look();
    Text* potion = nullptr;
    player.lifePotionGroup = BoostGroup(panel, "LifePotion", s.potionPicture, s.potionLeft, &potion);
    player.lifePotionText = potion;
    Text* work = nullptr;
    player.workTimeGroup = BoostGroup(panel, "WorkTime", s.workTimePicture, s.workTimeLeft, &work);
    player.workTimeText = work;

    // While no double pay runs, the same place offers it for an advertisement.
    Text* offer = nullptr;
    // Uses the same left edge and size as the WorkTime group, so the two cover each other exactly.
    // Nothing here hides either one; the player receives both groups to switch between them.
    GameObject* idle = BoostGroup(panel, "NoWorkTime", s.workTimePicture, s.workTimeLeft, &offer);
    // These lines override what BoostGroup set for a one-line countdown. Its Shrink setting stays
    // in force, so the text now goes from offerFont down to offerMinFont.
    offer->fontSize = s.offerFont;
    offer->wrap = true;  // the offer and the "boss is watching" line take two lines
    offer->minFontSize = s.offerMinFont;
    offer->gameObject().Transform().Stretch(s.boostTextLeft, 0, s.offerTextRight, 0);
    player.noWorkTimeGroup = idle;
    auto* button = idle->AddComponent<Button>();
    // BoostGroup returns the object that carries the rounded panel's Image, so the whole group is
    // the button's graphic and not just its icon.
    button->targetGraphic = idle->GetComponent<Image>();
    button->onClick.AddListener(button, [&ads] { ads.ShowWorkAd(); });
    ads.localizatedText = offer->gameObject().AddComponent<LocalizatedText>();
    Image* ad = UiBuilder::Picture(idle, "Ad", s.adPicture);
    ad->gameObject().Transform().SetAnchored({1, 0.5f}, {-s.adRight, 0}, {s.boostIconSize, s.boostIconSize}, {1, 0.5f});
    // The player and the ad controller hold the same ad icon, so a change made through one is seen
    // by the other.
    player.workTimeAdGroup = &ad->gameObject();
    ads.workHasAdGO = &ad->gameObject();
    ads.RegisterDisableIfNoAds(button);
}
