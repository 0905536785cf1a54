/*
 * Makes the settings window on a canvas of its own and joins its controls to the Settings
 * component. Build sets up an inactive root with that component, then BuildCard adds the switches,
 * the language buttons and the two variants of the bottom button, and BuildConfirmErase adds the
 * question before erasing. The controls call methods of Settings, and the parts to be shown or
 * hidden are stored in its fields, so this code decides only looks and wiring. OpenButton stands
 * apart: it goes under whatever parent it is given and finds the Settings when tapped.
 */
#include "scenes/SettingsPanelBuilder.h"

#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "scenes/Palette.h"
#include "scenes/UiBuilder.h"
#include "shell/LocalizatedText.h"
#include "shell/LocalizationController.h"
#include "shell/Settings.h"
#include "sound/SoundBank.h"

using namespace platform;

namespace {

// The card's height follows its rows: four switch rows from 200 in steps of 150, the language row
// from 800 to 1060, then the bottom button from 1120 to 1270, 60 above the edge.
constexpr Vec2 CardSize{900, 1330};
constexpr float CardCorner = 56;
constexpr float RowWidth = 780;
constexpr float RowHeight = 130;
constexpr float RowsTop = 200;
constexpr float RowStep = 150;
constexpr Vec2 SwitchSize{190, 100};
constexpr float KnobInset = 12;
constexpr Vec2 ConfirmSize{840, 780};
constexpr float SmallButtonFont = 48;
const Color Veil{0, 0, 0, 0.62f};
const Color SwitchOff = Color::FromHex("#0A1622");
const Color Knob = Color::FromHex("#F4F7FA");

Button* KeyedButton(GameObject* parent, const std::string& name, const std::string& key,
                    Color face) {
    Button* button = UiBuilder::TextButton(parent, name, "", face);
    UiBuilder::Localize(UiBuilder::ButtonLabel(button), key);
    return button;
}

// A veil that takes every tap under it, for cards over the screen.
GameObject* VeilOver(GameObject* parent, const std::string& name) {
    // Made hidden: the caller stores the veil in the Settings, which can show it later.
    Image* veil = UiBuilder::Panel(parent, name, Veil);
    veil->gameObject().Transform().Stretch();
    veil->gameObject().SetActive(false);
    return &veil->gameObject();
}

// anchorX is 0 for the left end and 1 for the right; it serves as anchor and pivot alike, and the
// inset changes sign so that it points inwards. The knob is 100 - 2 * 12 = 76 across, with a
// radius of 38.
void Knobbed(GameObject* track, float anchorX) {
    const float d = SwitchSize.y - 2 * KnobInset;
    Image* knob = UiBuilder::Panel(track, "Knob", Knob, d / 2);
    const float x = anchorX == 0 ? KnobInset : -KnobInset;
    knob->gameObject().Transform().SetAnchored({anchorX, 0.5f}, {x, 0}, {d, d}, {anchorX, 0.5f});
}

}  // namespace

// The root stays inactive while it is put together, so the Settings wakes
// with every reference already set, in a scene being built or a live one.
Settings* SettingsPanelBuilder::Build(Scene& scene) {
    GameObject* root = UiBuilder::Canvas(scene, "Settings", SortingOrder);
    root->SetActive(false);
    auto* settings = root->AddComponent<Settings>();
    SoundBank::ApplyTo(*settings);

    GameObject* panel = VeilOver(root, "SettingPanel");
    settings->SettingGO = panel;
    BuildCard(panel, *settings);
    BuildConfirmErase(panel, *settings);

    // Added after the panel, so it lies over it and takes the taps meant for the card. Its colour
    // is cleared to keep the card visible below.
    GameObject* antiClick = VeilOver(root, "AntiClick");
    antiClick->GetComponent<Image>()->color = Color{0, 0, 0, 0};
    settings->AntiClickGO = antiClick;
    root->SetActive(true);
    return settings;
}

Button* SettingsPanelBuilder::OpenButton(GameObject* parent, bool calledFromMenu) {
    Button* button = UiBuilder::IconButton(parent, "SettingsButton", "icons/settings.svg",
                                           Palette::Slate());
    button->onClick.AddListener(button, [calledFromMenu] {
        // The Settings is looked up at the tap, not when the button is made, so the button may be
        // built first; with no Settings alive the tap does nothing.
        if (Settings* settings = Settings::Instance()) settings->ShowSetting(calledFromMenu);
    });
    return button;
}

void SettingsPanelBuilder::BuildCard(GameObject* panel, Settings& settings) {
    Image* card = UiBuilder::Panel(panel, "Card", Palette::Night(), CardCorner);
    GameObject* face = &card->gameObject();
    face->Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, CardSize);

    Text* title = UiBuilder::Label(face, "Title", "", 72, Palette::Gold(), true);
    title->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 60}, {CardSize.x - 300, 110},
                                                {0.5f, 0});
    UiBuilder::Localize(title, "Settings");

    Button* close = UiBuilder::TextButton(face, "Close", "\xC3\x97", Palette::Slate());
    close->gameObject().Transform().SetAnchored({1, 0}, {-40, 40}, {130, 130}, {1, 0});
    UiBuilder::ButtonLabel(close)->fontSize = 80;
    close->onClick.AddListener(&settings, [s = &settings] { s->ClickBack(); });

    GameObject* list = face->CreateChild("Rows");
    list->Transform().Stretch();
    Toggle* sound = BuildSwitchRow(list, "Sound", "SettingsSound", RowsTop);
    Toggle* music = BuildSwitchRow(list, "Music", "SettingsMusic", RowsTop + RowStep);
    Toggle* notification =
        BuildSwitchRow(list, "Notification", "SettingsNotifications", RowsTop + 2 * RowStep);
    settings.SoundToggle = sound;
    settings.MusicToggle = music;
    settings.NotificationToggle = notification;
    Toggle* analytics =
        BuildSwitchRow(list, "Analytics", "SettingsAnalytics", RowsTop + 3 * RowStep);
    settings.AnalyticsToggle = analytics;
    // The toggle's new value is dropped here: the handlers take no argument, so they have to find
    // the state themselves.
    analytics->onValueChanged.AddListener(&settings, [s = &settings](bool) { s->OnClickAnalytics(); });
    sound->onValueChanged.AddListener(&settings, [s = &settings](bool) { s->OnClickSound(); });
    music->onValueChanged.AddListener(&settings, [s = &settings](bool) { s->OnClickMusic(); });
    notification->onValueChanged.AddListener(&settings,
                                             [s = &settings](bool) { s->OnClickNotification(); });
    BuildLanguageRow(list, settings, RowsTop + 4 * RowStep);

    // Both variants lie on the same spot and are made hidden, so no more than one of them should
    // be shown at a time.
    GameObject* menuType = BuildVariant(face, "MenuType", "SettingsErase", Palette::Heart());
    settings.MenuTypeGO = menuType;
    // Find relies on the name that BuildVariant gives its button.
    menuType->Find("Action")->GetComponent<Button>()->onClick.AddListener(
        &settings, [s = &settings] { s->ClickFB(); });
    GameObject* gameType = BuildVariant(face, "GameType", "SettingsMenu", Palette::Mint());
    settings.GameTypeGO = gameType;
    gameType->Find("Action")->GetComponent<Button>()->onClick.AddListener(
        &settings, [s = &settings] { s->ClickMenu(); });
}

Toggle* SettingsPanelBuilder::BuildSwitchRow(GameObject* list, const std::string& name,
                                            const std::string& key, float top) {
    Image* row = UiBuilder::Panel(list, name, Palette::Chip(), 32);
    row->gameObject().Transform().SetAnchored({0.5f, 0}, {0, top}, {RowWidth, RowHeight},
                                              {0.5f, 0});
    Text* label = UiBuilder::Label(&row->gameObject(), "Label", "", 54, Palette::Mist());
    label->align = HAlign::Left;
    // The right inset of 250 leaves 30 units before the switch, which is 190 wide and 30 from the
    // row's edge.
    label->gameObject().Transform().Stretch(44, 0, SwitchSize.x + 60, 0);
    UiBuilder::Localize(label, key);
    return BuildSwitch(&row->gameObject());
}

// A pill with a knob: the lit face with the knob on the right is the check
// mark, shown while the switch is on.
Toggle* SettingsPanelBuilder::BuildSwitch(GameObject* row) {
    // Two faces are stacked: the dark track with its knob on the left stays in place, and the lit
    // one covers it whole while the toggle shows its check mark. Neither knob moves.
    Image* track = UiBuilder::Panel(row, "Switch", SwitchOff, SwitchSize.y / 2);
    track->gameObject().Transform().SetAnchored({1, 0.5f}, {-30, 0}, SwitchSize, {1, 0.5f});
    Knobbed(&track->gameObject(), 0);
    Image* on = UiBuilder::Panel(&track->gameObject(), "On", Palette::Mint(), SwitchSize.y / 2);
    on->gameObject().Transform().Stretch();
    // Lets taps through to the track, the toggle's target graphic.
    on->raycastTarget = false;
    Knobbed(&on->gameObject(), 1);
    auto* toggle = track->gameObject().AddComponent<Toggle>();
    toggle->targetGraphic = track;
    toggle->checkMark = &on->gameObject();
    return toggle;
}

// Two buttons, each language named in itself; the chosen one is lit.
void SettingsPanelBuilder::BuildLanguageRow(GameObject* list, Settings& settings, float top) {
    Image* row = UiBuilder::Panel(list, "Language", Palette::Chip(), 32);
    GameObject* face = &row->gameObject();
    // Twice the height of a usual row: the label takes 10 to 120 and the buttons 126 to 236 of the
    // 260 units.
    face->Transform().SetAnchored({0.5f, 0}, {0, top}, {RowWidth, 2 * RowHeight}, {0.5f, 0});
    Text* label = UiBuilder::Label(face, "Label", "", 54, Palette::Mist());
    label->align = HAlign::Left;
    label->gameObject().Transform().SetAnchored({0, 0}, {44, 10}, {RowWidth - 88, 110}, {0, 0});
    UiBuilder::Localize(label, "SettingsLanguage");

    struct Choice {
        const char* name;
        const char* key;
        Language language;
        float x;
    };
    const Choice choices[] = {{"English", "LanguageEn", Language::en, -180},
                              {"Russian", "LanguageRu", Language::ru, 180}};
    for (const Choice& choice : choices) {
        Button* button = KeyedButton(face, choice.name, choice.key, Palette::Slate());
        button->gameObject().Transform().SetAnchored({0.5f, 1}, {choice.x, -24}, {330, 110},
                                                     {0.5f, 1});
        UiBuilder::ButtonLabel(button)->fontSize = SmallButtonFont;
        // choices is a local array, gone once this method returns, so the listeners keep a copy of
        // the language instead of the choice.
        const Language language = choice.language;
        button->onClick.AddListener(&settings,
                                    [s = &settings, language] { s->ClickLanguage(language); });
        auto* image = button->gameObject().GetComponent<Image>();
        // Paints one button by comparing its language with the current one. Both buttons run it at
        // a change of language, so the old choice goes dark as the new one lights up.
        auto light = [image, language] {
            const bool chosen = LocalizationController::CurrentLanguage() == language;
            image->color = chosen ? Palette::Mint() : Palette::Slate();
        };
        LocalizationController::LanguageChanged.AddListener(image, light);
        // The event covers later changes only, so the first look is painted by hand.
        light();
    }
}

// The panel's part that differs between the menu and a life: one wide button.
GameObject* SettingsPanelBuilder::BuildVariant(GameObject* card, const std::string& name,
                                               const std::string& key, Color face) {
    GameObject* variant = card->CreateChild(name);
    variant->Transform().SetAnchored({0.5f, 1}, {0, -60}, {RowWidth, 150}, {0.5f, 1});
    Button* action = KeyedButton(variant, "Action", key, face);
    action->gameObject().Transform().Stretch();
    UiBuilder::ButtonLabel(action)->fontSize = 50;
    variant->SetActive(false);
    return variant;
}

void SettingsPanelBuilder::BuildConfirmErase(GameObject* panel, Settings& settings) {
    // A child of the settings panel, so it is hidden along with it, and made after the card, so
    // its own veil covers the card and blocks the controls there.
    GameObject* veil = VeilOver(panel, "ConfirmErase");
    settings.ConfirmEraseGO = veil;
    Image* card = UiBuilder::Panel(veil, "Card", Palette::Night(), CardCorner);
    GameObject* face = &card->gameObject();
    face->Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, ConfirmSize);

    Text* title = UiBuilder::Label(face, "Title", "", 58, Palette::Heart(), true);
    title->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 40}, {ConfirmSize.x - 80, 160},
                                                {0.5f, 0});
    UiBuilder::Localize(title, "EraseTitle");
    Text* body = UiBuilder::Label(face, "Text", "", 46, Palette::Mist());
    body->lineSpacing = 1.1f;
    // The text runs from 220 to 570 of the card's 780, between the title's end at 200 and the
    // buttons' top at 600.
    body->gameObject().Transform().Stretch(60, 220, 60, 210);
    UiBuilder::Localize(body, "EraseText");

    Button* no = KeyedButton(face, "Keep", "EraseNo", Palette::Slate());
    // The two answers sit 190 to each side of the middle; at 350 wide that leaves 30 units between
    // them.
    no->gameObject().Transform().SetAnchored({0.5f, 1}, {-190, -50}, {350, 130}, {0.5f, 1});
    UiBuilder::ButtonLabel(no)->fontSize = SmallButtonFont;
    // Both answers are passed to the Settings; this code itself neither closes the card nor erases
    // anything.
    no->onClick.AddListener(&settings, [s = &settings] { s->ClickFBCancel(); });
    Button* yes = KeyedButton(face, "Erase", "EraseYes", Palette::Heart());
    yes->gameObject().Transform().SetAnchored({0.5f, 1}, {190, -50}, {350, 130}, {0.5f, 1});
    UiBuilder::ButtonLabel(yes)->fontSize = SmallButtonFont;
    yes->onClick.AddListener(&settings, [s = &settings] { s->ClickFBConfirm(); });
}
