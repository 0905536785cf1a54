/*
 * Builds the end-of-life notices and screens under one root and wires them to a GameOver
 * component. Three notices come from BuildCard, which returns the panel, body and button for the
 * caller to finish; the two full pages come from Screen and are filled by BuildField and
 * BuildDieAge. Each page or notice is switched off before its labels are added, so that
 * localization keys are in place before a label wakes. Button listeners hold a plain pointer to
 * the component, and the component holds pointers to the widgets, so both rely on the tree staying
 * alive.
 */
#include "scenes/GameOverPanelBuilder.h"

#include "advertising/AdsController.h"
#include "end_of_life/GameOver.h"
#include "platform/widgets/Slider.h"
#include "scenes/Palette.h"
#include "scenes/UiBuilder.h"
#include "shell/LocalizatedText.h"

using namespace platform;

namespace {

constexpr Vec2 CardSize{880, 760};
constexpr float CardCorner = 56;
constexpr float IconSize = 210;
// The ring adds 20 on each side of the 210 icon, so the medallion is 250 across and reaches 125
// down into the card.
constexpr float IconRing = 20;
const Color Veil{0, 0, 0, 0.62f};
constexpr const char* MoneyWithWings = "\xF0\x9F\x92\xB8";
constexpr const char* Skull = "\xF0\x9F\x92\x80";

// The end-of-life screens: offers stacked in the top part, the quick actions
// below them, the ways out along the bottom.
const Color ScreenVeil{0.03f, 0.07f, 0.11f, 1};
constexpr float ScreenWidth = 960;
constexpr float OfferCorner = 48;
constexpr float TitleTop = 60;
// The blocks of the revival screen follow each other with 30 between them: the ad offer spans 200
// to 740, the premium offer 770 to 1210, the quick slot 1240 to 1680 and the exits 1710 to 1860.
// Changing one height means moving each top below it.
constexpr float AdOfferTop = 200;
constexpr float AdOfferHeight = 540;
// Measured from the top of the offer card, not of the screen. The text ends at 180, the bar runs
// from 190 to 250, the gains from 275 to 355, and the button starts at 540 - 30 - 120 = 390.
constexpr float AdProgressTop = 190;
constexpr float AdGainsTop = 275;
constexpr float PremiumOfferTop = 770;
constexpr float PremiumOfferHeight = 440;
// There is no progress bar in this offer, so the gains follow the text directly: 196 to 276, with
// the button starting at 440 - 150 = 290.
constexpr float PremiumGainsTop = 196;
constexpr float QuickSlotTop = 1240;
constexpr float QuickSlotHeight = 440;
constexpr float ExitsTop = 1710;
constexpr float ExitHeight = 150;
constexpr float ExitFontSize = 40;
constexpr float WideExitFontSize = 52;
// Exactly holds the three gains: 270 for health, a gap of 20, 270 for mood, another 20, and 320
// for money, whose amounts run longer.
constexpr float GainsWidth = 900;
constexpr float GainHeight = 80;
constexpr float ProgressTrack = 60;

// Keys are set while the screen sleeps; the label looks its text up when shown.
LocalizatedText* Localize(Text* label, const std::string& key) {
    auto* localized = label->gameObject().AddComponent<LocalizatedText>();
    localized->key = key;
    localized->localizeType = LocalizeType::Common;
    // Returned so that a caller can keep the component and change its key later, as is done for
    // the bodies of the warning and the death notice; other callers ignore it.
    return localized;
}

// A title across the top of a full screen.
void ScreenTitle(GameObject* parent, const std::string& key, float top) {
    Text* title = UiBuilder::Label(parent, "Title", "", 88, Palette::Gold(), true);
    title->gameObject().Transform().SetAnchored({0.5f, 0}, {0, top}, {ScreenWidth, 120},
                                                {0.5f, 0});
    Localize(title, key);
}

// An icon with the amount it grows by, "+30" beside a heart.
Text* Gain(GameObject* row, const std::string& name, const std::string& icon, float x,
           float width, const std::string& amount) {
    // The box hangs from the row's left edge at x. The icon fills the first 68 units and the
    // amount starts at 80, so 12 separate them.
    GameObject* gain = row->CreateChild(name);
    gain->Transform().SetAnchored({0, 0}, {x, 0}, {width, GainHeight}, {0, 0});
    UiBuilder::Picture(gain, "Icon", icon)->gameObject().Transform().SetAnchored(
        {0, 0.5f}, {0, 0}, {68, 68}, {0, 0.5f});
    Text* value = UiBuilder::Label(gain, "Value", amount, 50, Color::White(), true);
    value->align = HAlign::Left;
    value->wrap = false;
    value->gameObject().Transform().Stretch(80, 0, 0, 0);
    // Handed back because an amount may be unknown at build time: the money gain is created blank
    // and written later.
    return value;
}

}  // namespace

GameOver* GameOverPanelBuilder::Build(GameObject* canvas) {
    GameObject* root = canvas->CreateChild("GameOver");
    root->Transform().Stretch();
    // The component sits on the root, which stays active while the panels under it are hidden, so
    // it can still show them.
    auto* gameOver = root->AddComponent<GameOver>();

    const Card warning = BuildCard(root, "Warning", "!", Palette::Gold(), "Warning", "OK");
    gameOver->WarningGO = warning.panel;
    // The key set here is only the starting text; GameOver keeps the component and can switch the
    // warning to another key.
    gameOver->WarningLocalText = Localize(warning.body, "Health25");
    warning.ok->onClick.AddListener(gameOver, [gameOver] { gameOver->ClickWarningOk(); });

    const Card bankrupt =
        BuildCard(root, "Bankrupt", MoneyWithWings, Palette::Heart(), "BankruptTitle", "OK");
    gameOver->BankruptGO = bankrupt.panel;
    Localize(bankrupt.body, "BankruptText");
    bankrupt.ok->onClick.AddListener(gameOver, [gameOver] { gameOver->ClickBankruptOk(); });

    BuildPreDeath(root, *gameOver);
    BuildField(root, *gameOver);
    BuildDieAge(root, *gameOver);
    return gameOver;
}

GameObject* GameOverPanelBuilder::QuickSlot(const GameOver& gameOver) {
    // Gives null until BuildField has set FieldGO. The path is looked up by name from there, so it
    // must match the "Content" and "QuickSlot" objects made in BuildField.
    return gameOver.FieldGO ? gameOver.FieldGO->Find("Content/QuickSlot") : nullptr;
}

// Localizes the title and the button but leaves the body without a key and the button without a
// listener, since those differ between notices and the caller must add both.
GameOverPanelBuilder::Card GameOverPanelBuilder::BuildCard(GameObject* parent,
                                                          const std::string& name,
                                                          const std::string& glyph, Color face,
                                                          const std::string& titleKey,
                                                          const std::string& okKey) {
    // The veil catches every tap, so only the card's button answers.
    Image* veil = UiBuilder::Panel(parent, name + "Panel", Veil);
    // The veil itself is the returned panel, so one SetActive shows or hides the veil and the card
    // together.
    GameObject* panel = &veil->gameObject();
    panel->Transform().Stretch();
    // Switched off before the labels are added. In an active panel a LocalizatedText could wake
    // inside AddComponent, before Localize has set its key.
    panel->SetActive(false);

    Image* card = UiBuilder::Panel(panel, "Card", Palette::Night(), CardCorner);
    // The card sits 40 below the centre to make up for the medallion that rises 125 above its top
    // edge.
    card->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 40}, CardSize);
    BuildIcon(&card->gameObject(), glyph, face);

    Text* title = UiBuilder::Label(&card->gameObject(), "Title", "", 64, Palette::Gold(), true);
    // Starts at 140, just clear of the medallion, whose lower half ends at 125.
    title->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 140}, {CardSize.x - 80, 90},
                                                {0.5f, 0});
    Localize(title, titleKey);

    Text* body = UiBuilder::Label(&card->gameObject(), "Text", "", 48, Palette::Mist());
    body->lineSpacing = 1.1f;
    // Fills what the title and the button leave: the title ends at 230 and the button's top is 50
    // + 130 = 180 above the bottom, so the body gets 760 - 250 - 200 = 310 in height with 20 free
    // on both sides.
    body->gameObject().Transform().Stretch(60, 250, 60, 200);

    Button* ok = UiBuilder::TextButton(&card->gameObject(), "Ok", "", Palette::Mint());
    ok->gameObject().Transform().SetAnchored({0.5f, 1}, {0, -50}, {480, 130}, {0.5f, 1});
    Localize(UiBuilder::ButtonLabel(ok), okKey);
    return {panel, body, ok};
}

// A medallion half above the card's top edge, ringed in the card's colour.
void GameOverPanelBuilder::BuildIcon(GameObject* card, const std::string& glyph, Color color) {
    const float ring = IconSize + 2 * IconRing;
    // A corner radius of half the side turns the square panel into a circle: 125 for the 250
    // frame, and 105 for the 210 face inside it.
    Image* frame = UiBuilder::Panel(card, "Icon", Palette::Night(), ring / 2);
    frame->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 0}, {ring, ring});
    Image* face = UiBuilder::Panel(&frame->gameObject(), "Face", color, IconSize / 2);
    face->gameObject().Transform().Stretch(IconRing, IconRing, IconRing, IconRing);
    Text* mark = UiBuilder::Label(&face->gameObject(), "Glyph", glyph, 130, Palette::Deep(), true);
    mark->gameObject().Transform().Stretch();
}

// The first death notice: the cause, and a button to face what comes next.
void GameOverPanelBuilder::BuildPreDeath(GameObject* root, GameOver& gameOver) {
    const Card notice = BuildCard(root, "PreDeath", Skull, Palette::Mist(), "DeathTitle",
                                  "DeathReady");
    gameOver.PreDeathGO = notice.panel;
    gameOver.PreDeathText = Localize(notice.body, "Health0");
    GameOver* owner = &gameOver;
    notice.ok->onClick.AddListener(owner, [owner] { owner->ClickReady(); });
}

// A full-screen page over everything, hidden until a death shows it.
GameObject* GameOverPanelBuilder::Screen(GameObject* root, const std::string& name) {
    // ScreenVeil has an alpha of 1, so unlike the veil of a card it hides the game completely.
    Image* page = UiBuilder::Panel(root, name, ScreenVeil);
    page->gameObject().Transform().Stretch();
    // Hidden while still empty, for the same reason as in BuildCard: the callers add localized
    // labels to it afterwards.
    page->gameObject().SetActive(false);
    return &page->gameObject();
}

void GameOverPanelBuilder::BuildField(GameObject* root, GameOver& gameOver) {
    GameObject* field = Screen(root, "Field");
    gameOver.FieldGO = field;
    GameObject* content = field->CreateChild("Content");
    content->Transform().Stretch();
    gameOver.ContentRT = content;

    ScreenTitle(content, "RevivalTitle", TitleTop);
    BuildAdOffer(content, gameOver);
    BuildPremiumOffer(content, gameOver);

    // The health and mood quick actions are hung here by the scene.
    GameObject* quick = content->CreateChild("QuickSlot");
    quick->Transform().SetAnchored({0.5f, 0}, {0, QuickSlotTop}, {ScreenWidth, QuickSlotHeight},
                                   {0.5f, 0});

    GameObject* exits = content->CreateChild("Exits");
    exits->Transform().SetAnchored({0.5f, 0}, {0, ExitsTop}, {ScreenWidth, ExitHeight}, {0.5f, 0});
    GameOver* owner = &gameOver;
    // Three equal buttons with two gaps of 30: (960 - 60) / 3 = 300. Anchored left, centre and
    // right, they cover 0 to 300, 330 to 630 and 660 to 960.
    const float width = (ScreenWidth - 2 * 30) / 3;
    Button* later = MenuButton(exits, "GoMenuSafe", "GoMenuSafe", Palette::Slate(), ExitFontSize);
    later->gameObject().Transform().SetAnchored({0, 0}, {0, 0}, {width, ExitHeight}, {0, 0});
    later->onClick.AddListener(owner, [owner] { owner->ClickGoMenuSafe(); });
    Button* epitaph =
        MenuButton(exits, "OpenEpitaph", "OpenEpitaph", Palette::Slate(), ExitFontSize);
    epitaph->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 0}, {width, ExitHeight},
                                                  {0.5f, 0});
    epitaph->onClick.AddListener(owner, [owner] { owner->ClickOpenEpitaph(); });
    Button* menu = MenuButton(exits, "GoMenu", "GoMenu", Palette::Heart(), ExitFontSize);
    menu->gameObject().Transform().SetAnchored({1, 0}, {0, 0}, {width, ExitHeight}, {1, 0});
    menu->onClick.AddListener(owner, [owner] { owner->ClickGoMenu(); });
}

// Builds what the two offers have in common. The caller stores the blank money label, words the
// button and adds its listener; gainsTop varies because only the ad offer puts a bar above the
// gains.
GameOverPanelBuilder::Offer GameOverPanelBuilder::BuildOffer(GameObject* content,
                                                            const std::string& name, float top,
                                                            float height,
                                                            const std::string& textKey,
                                                            int stat, float gainsTop) {
    Image* card = UiBuilder::Panel(content, name, Palette::Night(), OfferCorner);
    GameObject* panel = &card->gameObject();
    panel->Transform().SetAnchored({0.5f, 0}, {0, top}, {ScreenWidth, height}, {0.5f, 0});

    Text* text = UiBuilder::Label(panel, "Text", "", 44, Palette::Mist());
    text->lineSpacing = 1.1f;
    text->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 30}, {ScreenWidth - 100, 150},
                                               {0.5f, 0});
    Localize(text, textKey);

    GameObject* gains = panel->CreateChild("Gains");
    gains->Transform().SetAnchored({0.5f, 0}, {0, gainsTop}, {GainsWidth, GainHeight},
                                   {0.5f, 0});
    // One number serves both health and mood, so a stat of 30 shows "+30" beside each icon.
    const std::string plus = "+" + std::to_string(stat);
    Gain(gains, "Health", "icons/health.svg", 0, 270, plus);
    Gain(gains, "Mood", "icons/mood.svg", 290, 270, plus);
    Text* money = Gain(gains, "Money", "icons/money.svg", 580, 320, "");
    money->color = Palette::Gold();

    Button* button = UiBuilder::TextButton(panel, "Button", "", Palette::Mint());
    button->gameObject().Transform().SetAnchored({0.5f, 1}, {0, -30}, {620, 120}, {0.5f, 1});
    return {panel, money, button};
}

void GameOverPanelBuilder::BuildAdOffer(GameObject* content, GameOver& gameOver) {
    const Offer offer = BuildOffer(content, "AdOffer", AdOfferTop, AdOfferHeight,
                                   "RevivalAdText", GameOver::RevivalStatByAd, AdGainsTop);
    gameOver.RevivalMoneyAd = offer.money;
    BuildAdProgress(offer.panel, gameOver);

    Text* label = UiBuilder::ButtonLabel(offer.button);
    Localize(label, "RevivalWatchAd");
    // The label's left inset grows to 120 because the icon covers 40 to 120 of the button; text
    // centred over the full width could run into it.
    label->gameObject().Transform().Stretch(120, 8, 24, 8);
    UiBuilder::Picture(&offer.button->gameObject(), "Icon", "icons/ad.svg")
        ->gameObject()
        .Transform()
        .SetAnchored({0, 0.5f}, {40, 0}, {80, 80}, {0, 0.5f});
    GameOver* owner = &gameOver;
    offer.button->onClick.AddListener(owner, [owner] { owner->ClickAd(); });
}

// A bar cut into one segment per advertisement, with the count beside it.
void GameOverPanelBuilder::BuildAdProgress(GameObject* offer, GameOver& gameOver) {
    // The bar covers 50 to 710 of the 960 card, and the count's 200-wide box takes 710 to 910, so
    // the two meet without overlapping.
    const float width = ScreenWidth - 300;
    Image* track = UiBuilder::Panel(offer, "AdSlider", Palette::Track(), ProgressTrack / 2);
    track->gameObject().Transform().SetAnchored({0, 0}, {50, AdProgressTop},
                                                {width, ProgressTrack}, {0, 0});
    auto* slider = track->gameObject().AddComponent<Slider>();
    // The slider only displays progress. Were it interactable, the player could drag the count of
    // watched advertisements.
    slider->interactable = false;
    slider->wholeNumbers = true;
    Image* fill = UiBuilder::Panel(&track->gameObject(), "Fill", Palette::Gold(),
                                   ProgressTrack / 2);
    fill->gameObject().Transform().Stretch();
    slider->fillRect = &fill->gameObject();
    slider->SetMaxValue(static_cast<float>(AdsController::ResuscitationAdsMax));
    gameOver.AdSlider = slider;

    const int segments = AdsController::ResuscitationAdsMax;
    // Cuts go between segments, one fewer than there are segments: for a maximum of 3 they stand
    // at 1/3 and 2/3, that is 220 and 440 along the 660 bar, and a maximum of 1 gives none. They
    // are added after the fill so that they are drawn over it.
    for (int i = 1; i < segments; ++i) {
        Image* cut = UiBuilder::Panel(&track->gameObject(), "Cut" + std::to_string(i),
                                      Palette::Night());
        // The cast matters: dividing the integers would give 0 for each i below segments and pile
        // the cuts up at the left end.
        cut->gameObject().Transform().SetAnchored({static_cast<float>(i) / segments, 0.5f},
                                                  {0, 0}, {8, ProgressTrack});
    }

    Text* count = UiBuilder::Label(offer, "AdSliderText", "", 60, Color::White(), true);
    // Raised by 10 because the box is 80 high and the bar 60, which puts both centres at 220.
    count->gameObject().Transform().SetAnchored({1, 0}, {-50, AdProgressTop - 10}, {200, 80},
                                                {1, 0});
    gameOver.AdSliderText = count;
}

void GameOverPanelBuilder::BuildPremiumOffer(GameObject* content, GameOver& gameOver) {
    const Offer offer =
        BuildOffer(content, "PremiumOffer", PremiumOfferTop, PremiumOfferHeight,
                   "RevivalPremiumText", GameOver::RevivalStatPremium, PremiumGainsTop);
    gameOver.RevivalMoneyPremium = offer.money;
    // BuildOffer makes a mint button with a light label; the premium one is recoloured gold, and
    // its label dark to stay readable on it.
    offer.button->targetGraphic->color = Palette::Gold();
    Text* label = UiBuilder::ButtonLabel(offer.button);
    label->color = Palette::Deep();
    Localize(label, "RevivalPremiumButton");
    GameOver* owner = &gameOver;
    offer.button->onClick.AddListener(owner, [owner] { owner->ClickRevivalPremium(); });
}

// Old age: the player's worn-out face, the verdict and the two ways out.
void GameOverPanelBuilder::BuildDieAge(GameObject* root, GameOver& gameOver) {
    GameObject* page = Screen(root, "DieAge");
    gameOver.FieldDieAgeGO = page;

    // A radius of 260 on a 520 square makes the halo a circle, and the insets of 40 leave the head
    // 440 across.
    Image* halo = UiBuilder::Panel(page, "Portrait", Palette::Chip(), 260);
    halo->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 220}, {520, 520}, {0.5f, 0});
    Image* head = UiBuilder::Picture(&halo->gameObject(), "Head", "");
    head->gameObject().Transform().Stretch(40, 40, 40, 40);
    gameOver.HeadImage = head;

    ScreenTitle(page, "DieAgeTitle", 820);
    Text* text = UiBuilder::Label(page, "Text", "", 50, Palette::Mist());
    text->lineSpacing = 1.15f;
    // From top to bottom the page runs: halo 220 to 740, title 820 to 940, text 990 to 1390, then
    // the buttons at 1470 and 1660, each 150 high.
    text->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 990}, {ScreenWidth - 60, 400},
                                               {0.5f, 0});
    Localize(text, "DieAgeText");

    GameOver* owner = &gameOver;
    Button* epitaph =
        MenuButton(page, "OpenEpitaph", "OpenEpitaph", Palette::Gold(), WideExitFontSize);
    UiBuilder::ButtonLabel(epitaph)->color = Palette::Deep();
    epitaph->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 1470}, {720, ExitHeight},
                                                  {0.5f, 0});
    epitaph->onClick.AddListener(owner, [owner] { owner->ClickOpenEpitaph(); });
    Button* menu = MenuButton(page, "GoMenu", "GoMenu", Palette::Slate(), WideExitFontSize);
    menu->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 1660}, {720, ExitHeight},
                                               {0.5f, 0});
    menu->onClick.AddListener(owner, [owner] { owner->ClickGoMenu(); });
}

// Leaves placing and the listener to the caller. The font size is a parameter because the same
// captions appear on buttons 300 wide and 720 wide.
Button* GameOverPanelBuilder::MenuButton(GameObject* parent, const std::string& name,
                                         const std::string& key, Color color, float fontSize) {
    Button* button = UiBuilder::TextButton(parent, name, "", color);
    Text* label = UiBuilder::ButtonLabel(button);
    label->fontSize = fontSize;
    Localize(label, key);
    return button;
}
