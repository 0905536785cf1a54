/*
 * Builds the settings screen in code: a veil with the settings card, a confirmation laid over it
 * and a clear layer that blocks taps. Build creates the Settings component first, and the helpers
 * then store their objects in it and connect buttons and toggles to its methods. The builder
 * decides only how things look and what calls what; the reactions are in Settings. Two wide
 * buttons share one place on the card, and both start hidden. OpenButton stands apart and finds
 * the Settings when it is tapped.
 */
#include "scenes/SettingsPanelBuilder.h"

#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "scenes/Palette.h"
#include "scenes/SettingsStyle.h"
#include "scenes/UiBuilder.h"
#include "shell/LocalizatedText.h"
#include "shell/LocalizationController.h"
#include "shell/Settings.h"
#include "sound/SoundBank.h"

using namespace platform;

namespace {

// The button is made with an empty text because Localize supplies it from the key.
Button* KeyedButton(GameObject* parent, const std::string& name, const std::string& key,
                    Color face) {
    Button* button = UiBuilder::TextButton(parent, name, "", face);
    UiBuilder::Localize(UiBuilder::ButtonLabel(button), key);
    return button;
}

// A veil that takes every tap under it, for cards over the screen.
GameObject* VeilOver(GameObject* parent, const std::string& name) {
    Image* veil = UiBuilder::Panel(parent, name, Palette::Veil());
    veil->gameObject().Transform().Stretch();
    // Built hidden, so each veil waits for the Settings to show it.
    veil->gameObject().SetActive(false);
    return &veil->gameObject();
}

// Adds a round knob at one end of a switch; anchorX is 0 for the left end and 1 for the right. The
// diameter is the switch's height less the inset on both sides: a height of 60 and an inset of 5
// give 50, and a corner of 25 makes the square a circle.
void Knobbed(GameObject* track, float anchorX) {
    const SettingsStyle& s = SettingsStyle::Get();
    const float d = s.switchSize.y - 2 * s.knobInset;
    Image* knob = UiBuilder::Panel(track, "Knob", s.knob, d / 2);
    // The inset has to point inwards, so its sign turns at the right end.
    const float x = anchorX == 0 ? s.knobInset : -s.knobInset;
    knob->gameObject().Transform().SetAnchored({anchorX, 0.5f}, {x, 0}, {d, d}, {anchorX, 0.5f});
}

}  // namespace

// The root stays inactive while it is put together, so the Settings wakes
// with every reference already set, in a scene being built or a live one.
Settings* SettingsPanelBuilder::Build(Scene& scene) {
    GameObject* root = UiBuilder::Canvas(scene, "Settings", SortingOrder);
    root->SetActive(false);
    auto* settings = root->AddComponent<Settings>();
    // Done while the root is inactive, so the sounds are in place before the Settings wakes.
    SoundBank::ApplyTo(*settings);

    GameObject* panel = VeilOver(root, "SettingPanel");
    settings->SettingGO = panel;
    BuildCard(panel, *settings);
    BuildConfirmErase(panel, *settings);

    // Made after the panel so that it lies over the card and the confirmation, and takes taps
    // meant for them while it is active.
    GameObject* antiClick = VeilOver(root, "AntiClick");
    // VeilOver gives the dark veil colour; this one is made clear, as it should stop taps without
    // being seen.
    antiClick->GetComponent<Image>()->color = Color{0, 0, 0, 0};
    settings->AntiClickGO = antiClick;
    root->SetActive(true);
    return settings;
}

Button* SettingsPanelBuilder::OpenButton(GameObject* parent, bool calledFromMenu) {
    Button* button = UiBuilder::IconButton(parent, "SettingsButton", "icons/settings.svg",
                                           Palette::Slate());
    // The Settings is looked up at each tap and not captured, so this button may be built before
    // it, and a tap with no Settings alive does nothing. The flag is copied into the listener and
    // tells ShowSetting where the call came from.
    button->onClick.AddListener(button, [calledFromMenu] {
        if (Settings* settings = Settings::Instance()) settings->ShowSetting(calledFromMenu);
    });
    return button;
}

// Fills the card from top to bottom and stores each control in the Settings. The Settings must
// outlive the clicks, since the listeners hold a plain pointer to it.
void SettingsPanelBuilder::BuildCard(GameObject* panel, Settings& settings) {
    const SettingsStyle& s = SettingsStyle::Get();
    Image* card = UiBuilder::Panel(panel, "Card", Palette::Night(), s.cardCorner);
    GameObject* face = &card->gameObject();
    face->Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, s.cardSize);

    Text* title = UiBuilder::Label(face, "Title", "", s.titleFont, Palette::Gold(), true);
    title->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.titleTop}, s.titleSize, {0.5f, 0});
    UiBuilder::Localize(title, "Settings");

    // The escaped bytes are the multiplication sign in UTF-8, used as a cross.
    Button* close = UiBuilder::TextButton(face, "Close", "\xC3\x97", Palette::Slate());
    close->gameObject().Transform().SetAnchored({1, 0}, {-s.closeOffset.x, s.closeOffset.y}, {s.closeSize, s.closeSize},
                                                {1, 0});
    UiBuilder::ButtonLabel(close)->fontSize = s.closeFont;
    close->onClick.AddListener(&settings, [s = &settings] { s->ClickBack(); });

    GameObject* list = face->CreateChild("Rows");
    list->Transform().Stretch();
    // Rows are set by a fixed step from rowsTop: with 150 and 100 the switches stand at 150, 250,
    // 350 and 450, and the language row at 550.
    Toggle* sound = BuildSwitchRow(list, "Sound", "SettingsSound", s.rowsTop);
    Toggle* music = BuildSwitchRow(list, "Music", "SettingsMusic", s.rowsTop + s.rowStep);
    Toggle* notification = BuildSwitchRow(list, "Notification", "SettingsNotifications", s.rowsTop + 2 * s.rowStep);
    settings.SoundToggle = sound;
    settings.MusicToggle = music;
    settings.NotificationToggle = notification;
    Toggle* analytics = BuildSwitchRow(list, "Analytics", "SettingsAnalytics", s.rowsTop + 3 * s.rowStep);
    settings.AnalyticsToggle = analytics;
    // The handlers take no argument, so the new value passed by the toggle is dropped. Toggles are
    // stored in the Settings before any listener is attached.
    analytics->onValueChanged.AddListener(&settings, [s = &settings](bool) { s->OnClickAnalytics(); });
    sound->onValueChanged.AddListener(&settings, [s = &settings](bool) { s->OnClickSound(); });
    music->onValueChanged.AddListener(&settings, [s = &settings](bool) { s->OnClickMusic(); });
    notification->onValueChanged.AddListener(&settings,
                                             [s = &settings](bool) { s->OnClickNotification(); });
    // The language row comes last because it is twice as tall as the others; a row placed after it
    // by the same step could run into it.
    BuildLanguageRow(list, settings, s.rowsTop + 4 * s.rowStep);

    // This variant and the next sit at the same place on the card. Both are hidden here, and the
    // Settings has a reference to each so it can show the one that fits.
    GameObject* menuType = BuildVariant(face, "MenuType", "SettingsErase", Palette::Heart());
    settings.MenuTypeGO = menuType;
    // Found by the child name that BuildVariant gives its button; the two names must stay the
    // same.
    menuType->Find("Action")->GetComponent<Button>()->onClick.AddListener(
        &settings, [s = &settings] { s->ClickFB(); });
    GameObject* gameType = BuildVariant(face, "GameType", "SettingsMenu", Palette::Mint());
    settings.GameTypeGO = gameType;
    gameType->Find("Action")->GetComponent<Button>()->onClick.AddListener(
        &settings, [s = &settings] { s->ClickMenu(); });
}

// Builds one row with its text on the left and a switch on the right, and returns the toggle so
// the caller can store and connect it. The text is inset on the right by the switch's width plus a
// gap.
Toggle* SettingsPanelBuilder::BuildSwitchRow(GameObject* list, const std::string& name,
                                            const std::string& key, float top) {
    const SettingsStyle& s = SettingsStyle::Get();
    Image* row = UiBuilder::Panel(list, name, Palette::Chip(), s.rowCorner);
    row->gameObject().Transform().SetAnchored({0.5f, 0}, {0, top}, {s.rowWidth, s.rowHeight}, {0.5f, 0});
    Text* label = UiBuilder::Label(&row->gameObject(), "Label", "", s.rowFont, Palette::Mist());
    label->align = HAlign::Left;
    label->gameObject().Transform().Stretch(s.labelLeft, 0, s.switchSize.x + s.labelGap, 0);
    UiBuilder::Localize(label, key);
    return BuildSwitch(&row->gameObject());
}

// A pill with a knob: the lit face with the knob on the right is the check
// mark, shown while the switch is on.
Toggle* SettingsPanelBuilder::BuildSwitch(GameObject* row) {
    const SettingsStyle& s = SettingsStyle::Get();
    // A corner of half the height rounds both ends fully and gives the pill its shape.
    Image* track = UiBuilder::Panel(row, "Switch", Palette::Track(), s.switchSize.y / 2);
    track->gameObject().Transform().SetAnchored({1, 0.5f}, {-s.switchRight, 0}, s.switchSize, {1, 0.5f});
    // This left knob is the off state. It is not moved later: the lit face, with its own knob on
    // the right, covers the whole track when it is shown.
    Knobbed(&track->gameObject(), 0);
    Image* on = UiBuilder::Panel(&track->gameObject(), "On", Palette::Mint(), s.switchSize.y / 2);
    on->gameObject().Transform().Stretch();
    // The lit face lies over the track, so it lets taps through to the toggle beneath.
    on->raycastTarget = false;
    Knobbed(&on->gameObject(), 1);
    auto* toggle = track->gameObject().AddComponent<Toggle>();
    toggle->targetGraphic = track;
    // The toggle shows and hides this object as its value changes, which is all that makes the
    // switch look on or off.
    toggle->checkMark = &on->gameObject();
    return toggle;
}

// Two buttons, each language named in itself; the chosen one is lit.
void SettingsPanelBuilder::BuildLanguageRow(GameObject* list, Settings& settings, float top) {
    const SettingsStyle& s = SettingsStyle::Get();
    Image* row = UiBuilder::Panel(list, "Language", Palette::Chip(), s.rowCorner);
    GameObject* face = &row->gameObject();
    // Twice the height of a switch row: the label is placed from the top and the buttons from the
    // bottom.
    face->Transform().SetAnchored({0.5f, 0}, {0, top}, {s.rowWidth, 2 * s.rowHeight}, {0.5f, 0});
    Text* label = UiBuilder::Label(face, "Label", "", s.rowFont, Palette::Mist());
    label->align = HAlign::Left;
    label->gameObject().Transform().SetAnchored({0, 0}, {s.labelLeft, s.languageLabelTop},
                                                {s.rowWidth - 2 * s.labelLeft, s.languageLabelHeight}, {0, 0});
    UiBuilder::Localize(label, "SettingsLanguage");

    // One row of the table below; side is -1 for the left button and 1 for the right, and
    // multiplies the offset from the middle.
    struct Choice {
        const char* name;
        const char* key;
        Language language;
        float side;
    };
    const Choice choices[] = {{"English", "LanguageEn", Language::en, -1}, {"Russian", "LanguageRu", Language::ru, 1}};
    for (const Choice& choice : choices) {
        Button* button = KeyedButton(face, choice.name, choice.key, Palette::Slate());
        // With an offset of 150 the English button is centred at -150 and the Russian one at 150;
        // the negative y lifts both from the bottom edge.
        button->gameObject().Transform().SetAnchored({0.5f, 1}, {choice.side * s.choiceOffset, -s.choiceBottom},
                                                     s.choiceSize, {0.5f, 1});
        UiBuilder::ButtonLabel(button)->fontSize = s.smallButtonFont;
        // A copy for the listeners, which live on after the array of choices is gone.
        const Language language = choice.language;
        button->onClick.AddListener(&settings,
                                    [s = &settings, language] { s->ClickLanguage(language); });
        auto* image = button->gameObject().GetComponent<Image>();
        // Colours one button by comparing its own language with the current one. Each button does
        // this for itself, so a change lights the new choice and dims the old without either
        // knowing of the other.
        auto light = [image, language] {
            const bool chosen = LocalizationController::CurrentLanguage() == language;
            image->color = chosen ? Palette::Mint() : Palette::Slate();
        };
        // The listener is registered with the image it paints.
        LocalizationController::LanguageChanged.AddListener(image, light);
        // Called once by hand, since the event only tells of later changes and the current
        // language would otherwise stay unlit.
        light();
    }
}

// The panel's part that differs between the menu and a life: one wide button.
GameObject* SettingsPanelBuilder::BuildVariant(GameObject* card, const std::string& name,
                                               const std::string& key, Color face) {
    const SettingsStyle& s = SettingsStyle::Get();
    GameObject* variant = card->CreateChild(name);
    // Anchored to the bottom of the card, so the button keeps its distance from that edge whatever
    // the card's height.
    variant->Transform().SetAnchored({0.5f, 1}, {0, -s.wideButtonBottom}, {s.rowWidth, s.wideButtonHeight}, {0.5f, 1});
    Button* action = KeyedButton(variant, "Action", key, face);
    action->gameObject().Transform().Stretch();
    UiBuilder::ButtonLabel(action)->fontSize = s.wideButtonFont;
    // Hidden until chosen, as two variants in the same place would cover each other.
    variant->SetActive(false);
    return variant;
}

// Builds the question asked before erasing. It hangs under the settings panel, so it disappears
// with it, and is made after the card so that its veil covers the card and takes the taps.
void SettingsPanelBuilder::BuildConfirmErase(GameObject* panel, Settings& settings) {
    const SettingsStyle& s = SettingsStyle::Get();
    GameObject* veil = VeilOver(panel, "ConfirmErase");
    settings.ConfirmEraseGO = veil;
    Image* card = UiBuilder::Panel(veil, "Card", Palette::Night(), s.cardCorner);
    GameObject* face = &card->gameObject();
    face->Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, s.confirmSize);

    Text* title = UiBuilder::Label(face, "Title", "", s.confirmTitleFont, Palette::Heart(), true);
    title->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.confirmTitleTop}, s.confirmTitleSize, {0.5f, 0});
    UiBuilder::Localize(title, "EraseTitle");
    Text* body = UiBuilder::Label(face, "Text", "", s.confirmTextFont, Palette::Mist());
    body->lineSpacing = s.confirmLineSpacing;
    // The body is stretched between insets, so its size follows the confirmation card; the bottom
    // inset keeps room for the buttons.
    body->gameObject().Transform().Stretch(s.confirmTextSide, s.confirmTextTop, s.confirmTextSide, s.confirmTextBottom);
    UiBuilder::Localize(body, "EraseText");

    // The two answers differ only in data, including the method to call, which is kept as a
    // pointer to a member of Settings.
    const struct {
        const char* name;
        const char* key;
        Color face;
        float side;
        void (Settings::*click)();
    } answers[] = {{"Keep", "EraseNo", Palette::Slate(), -1, &Settings::ClickFBCancel},
                   {"Erase", "EraseYes", Palette::Heart(), 1, &Settings::ClickFBConfirm}};
    for (const auto& answer : answers) {
        Button* button = KeyedButton(face, answer.name, answer.key, answer.face);
        // The side puts Keep left of the middle and Erase right of it: with an offset of 120 their
        // centres are at -120 and 120.
        button->gameObject().Transform().SetAnchored(
            {0.5f, 1}, {answer.side * s.confirmButtonOffset, -s.confirmButtonBottom}, s.confirmButtonSize, {0.5f, 1});
        UiBuilder::ButtonLabel(button)->fontSize = s.smallButtonFont;
        // The member pointer is copied into the listener, because the array it comes from ends
        // with this function.
        button->onClick.AddListener(&settings, [owner = &settings, click = answer.click] { (owner->*click)(); });
    }
}
