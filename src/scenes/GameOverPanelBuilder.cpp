/*
 * Builds the screens of a lost or endangered life under one root and wires them into its GameOver
 * component. Three are cards on a veil made by BuildCard; the revival page and the old-age page
 * are full screens made by Screen. Each is created hidden and stored in a GameOver field, while
 * the root stays active. Buttons do nothing themselves: their listeners call GameOver's click
 * methods, with GameOver as the owner. The texts are keys, set while their screen is still asleep.
 */
#include "scenes/GameOverPanelBuilder.h"

#include "advertising/AdsController.h"
#include "end_of_life/GameOver.h"
#include "platform/widgets/Slider.h"
#include "scenes/GameOverStyle.h"
#include "scenes/Palette.h"
#include "scenes/UiBuilder.h"
#include "shell/LocalizatedText.h"

using namespace platform;

namespace {

// Each glyph is one character of four UTF-8 bytes, so the escapes of a string belong together and
// cannot be shortened.
constexpr const char* MoneyWithWings = "\xF0\x9F\x92\xB8";
constexpr const char* Skull = "\xF0\x9F\x92\x80";

// Keys are set while the screen sleeps; the label looks its text up when shown.
LocalizatedText* Localize(Text* label, const std::string& key) {
    // The component is returned for callers that need to reach the key later: Build and
    // BuildPreDeath keep it in GameOver, and the others drop it.
    auto* localized = label->gameObject().AddComponent<LocalizatedText>();
    localized->key = key;
    localized->localizeType = LocalizeType::Common;
    return localized;
}

// A title across the top of a full screen.
void ScreenTitle(GameObject* parent, const std::string& key, float top) {
    const GameOverStyle& s = GameOverStyle::Get();
    Text* title = UiBuilder::Label(parent, "Title", "", s.screenTitleFont, Palette::Gold(), true);
    // Centred on the parent's top edge, with the distance from it given by the caller, since the
    // two pages place their titles at different heights.
    title->gameObject().Transform().SetAnchored({0.5f, 0}, {0, top}, {s.screenWidth, s.screenTitleHeight}, {0.5f, 0});
    Localize(title, key);
}

// An icon with the amount it grows by, "+30" beside a heart.
Text* Gain(GameObject* row, const std::string& name, const std::string& icon, float x,
           float width, const std::string& amount) {
    const GameOverStyle& s = GameOverStyle::Get();
    GameObject* gain = row->CreateChild(name);
    // The x is the gain's left edge within its row, so the caller spaces the gains by hand.
    gain->Transform().SetAnchored({0, 0}, {x, 0}, {width, s.gainsHeight}, {0, 0});
    UiBuilder::Picture(gain, "Icon", icon)
        ->gameObject()
        .Transform()
        .SetAnchored({0, 0.5f}, {0, 0}, {s.gainsIconSize, s.gainsIconSize}, {0, 0.5f});
    // The amount may be empty: the money gain is made so, and its label is returned to be filled
    // in later.
    Text* value = UiBuilder::Label(gain, "Value", amount, s.gainsFont, Color::White(), true);
    value->align = HAlign::Left;
    value->wrap = false;
    // The left inset steps past the icon, and the text takes the rest of the gain's width.
    value->gameObject().Transform().Stretch(s.gainsValueLeft, 0, 0, 0);
    return value;
}

}  // namespace

// The component is added first because the parts below write their objects and texts into its
// fields. The root is left active on purpose; hiding is done screen by screen.
GameOver* GameOverPanelBuilder::Build(GameObject* canvas) {
    GameObject* root = canvas->CreateChild("GameOver");
    root->Transform().Stretch();
    auto* gameOver = root->AddComponent<GameOver>();

    // A Card is just a bundle of pointers to objects that hang in the tree, so it may go out of
    // scope when this function ends.
    const Card warning = BuildCard(root, "Warning", "!", Palette::Gold(), "Warning", "OK");
    gameOver->WarningGO = warning.panel;
    // The key set here is only the first one. The component is kept in GameOver, so the same card
    // can carry another warning.
    gameOver->WarningLocalText = Localize(warning.body, "Health25");
    warning.ok->onClick.AddListener(gameOver, [gameOver] { gameOver->ClickWarningOk(); });

    const Card bankrupt =
        BuildCard(root, "Bankrupt", MoneyWithWings, Palette::Heart(), "BankruptTitle", "OK");
    gameOver->BankruptGO = bankrupt.panel;
    // This card's words do not change after building, so the returned component is not kept.
    Localize(bankrupt.body, "BankruptText");
    bankrupt.ok->onClick.AddListener(gameOver, [gameOver] { gameOver->ClickBankruptOk(); });

    BuildPreDeath(root, *gameOver);
    BuildField(root, *gameOver);
    BuildDieAge(root, *gameOver);
    return gameOver;
}

GameObject* GameOverPanelBuilder::QuickSlot(const GameOver& gameOver) {
    // The path repeats the names given in BuildField, so renaming either object there breaks the
    // lookup. Before the revival page exists there is no field to search, and the result is null.
    return gameOver.FieldGO ? gameOver.FieldGO->Find("Content/QuickSlot") : nullptr;
}

// Makes a veil over the whole parent with a card in its middle, and returns the veil as the panel,
// so that showing or hiding it takes the card along. The title and the button get their keys here.
// The body is returned without one, and the caller must give it a key, because some callers also
// keep the component. The button has no listener yet.
GameOverPanelBuilder::Card GameOverPanelBuilder::BuildCard(GameObject* parent,
                                                          const std::string& name,
                                                          const std::string& glyph, Color face,
                                                          const std::string& titleKey,
                                                          const std::string& okKey) {
    const GameOverStyle& s = GameOverStyle::Get();
    // The veil catches every tap, so only the card's button answers.
    Image* veil = UiBuilder::Panel(parent, name + "Panel", Palette::Veil());
    GameObject* panel = &veil->gameObject();
    panel->Transform().Stretch();
    // Put to sleep before the labels are added, so that they do not wake before their keys are
    // set.
    panel->SetActive(false);

    Image* card = UiBuilder::Panel(panel, "Card", Palette::Night(), s.cardCorner);
    // The drop is measured downwards from the middle of the screen.
    card->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, s.cardDrop}, s.cardSize);
    BuildIcon(&card->gameObject(), glyph, face);

    Text* title = UiBuilder::Label(&card->gameObject(), "Title", "", s.cardTitleFont, Palette::Gold(), true);
    title->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.cardTitleTop}, s.cardTitleSize, {0.5f, 0});
    Localize(title, titleKey);

    Text* body = UiBuilder::Label(&card->gameObject(), "Text", "", s.cardTextFont, Palette::Mist());
    body->lineSpacing = s.cardLineSpacing;
    body->gameObject().Transform().Stretch(s.cardTextSide, s.cardTextTop, s.cardTextSide, s.cardTextBottom);

    Button* ok = UiBuilder::TextButton(&card->gameObject(), "Ok", "", Palette::Mint());
    // Anchored to the card's bottom edge, where a negative y lifts the button, so it keeps its
    // distance from that edge if the card's height changes.
    ok->gameObject().Transform().SetAnchored({0.5f, 1}, {0, -s.cardOkBottom}, s.cardOkSize, {0.5f, 1});
    Localize(UiBuilder::ButtonLabel(ok), okKey);
    return {panel, body, ok};
}

// A medallion half above the card's top edge, ringed in the card's colour.
void GameOverPanelBuilder::BuildIcon(GameObject* card, const std::string& glyph, Color color) {
    const GameOverStyle& s = GameOverStyle::Get();
    // The ring adds to both sides of the icon: an icon of 100 with a ring of 8 makes a frame of
    // 116. Corners of half the size turn both panels into circles, 58 and 50 in radius, with the
    // same centre.
    const float ring = s.iconSize + 2 * s.iconRing;
    Image* frame = UiBuilder::Panel(card, "Icon", Palette::Night(), ring / 2);
    // No pivot is given, so the frame's middle sits on the card's top edge: a frame of 116 stands
    // 58 above it and 58 below.
    frame->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 0}, {ring, ring});
    Image* face = UiBuilder::Panel(&frame->gameObject(), "Face", color, s.iconSize / 2);
    // Insets equal to the ring on all four sides bring the face back to exactly the icon's size.
    face->gameObject().Transform().Stretch(s.iconRing, s.iconRing, s.iconRing, s.iconRing);
    Text* mark = UiBuilder::Label(&face->gameObject(), "Glyph", glyph, s.iconGlyphFont, Palette::Deep(), true);
    mark->gameObject().Transform().Stretch();
}

// The first death notice: the cause, and a button to face what comes next.
void GameOverPanelBuilder::BuildPreDeath(GameObject* root, GameOver& gameOver) {
    const Card notice = BuildCard(root, "PreDeath", Skull, Palette::Mist(), "DeathTitle",
                                  "DeathReady");
    gameOver.PreDeathGO = notice.panel;
    // As with the warning, this is a first key, and the component is kept so that the cause can be
    // changed.
    gameOver.PreDeathText = Localize(notice.body, "Health0");
    GameOver* owner = &gameOver;
    notice.ok->onClick.AddListener(owner, [owner] { owner->ClickReady(); });
}

// A full-screen page over everything, hidden until a death shows it.
GameObject* GameOverPanelBuilder::Screen(GameObject* root, const std::string& name) {
    Image* page = UiBuilder::Panel(root, name, GameOverStyle::Get().screenColour);
    page->gameObject().Transform().Stretch();
    // The page sleeps before its contents are added by the caller, so the labels built on it later
    // also get their keys in time.
    page->gameObject().SetActive(false);
    return &page->gameObject();
}

void GameOverPanelBuilder::BuildField(GameObject* root, GameOver& gameOver) {
    const GameOverStyle& s = GameOverStyle::Get();
    GameObject* field = Screen(root, "Field");
    gameOver.FieldGO = field;
    // Everything on the page goes into this inner object, not straight onto the page, so that it
    // can be moved while the background stays. It is also a step in the path that QuickSlot
    // searches.
    GameObject* content = field->CreateChild("Content");
    content->Transform().Stretch();
    gameOver.ContentRT = content;

    ScreenTitle(content, "RevivalTitle", s.revivalTitleTop);
    BuildAdOffer(content, gameOver);
    BuildPremiumOffer(content, gameOver);

    // The health and mood quick actions are hung here by the scene.
    GameObject* quick = content->CreateChild("QuickSlot");
    // Only the band is reserved here; the slot stays empty and is found again by its name.
    quick->Transform().SetAnchored({0.5f, 0}, {0, s.revivalQuickTop}, {s.screenWidth, s.revivalQuickHeight}, {0.5f, 0});

    GameObject* exits = content->CreateChild("Exits");
    exits->Transform().SetAnchored({0.5f, 0}, {0, s.revivalExitsTop}, {s.screenWidth, s.revivalExitHeight}, {0.5f, 0});
    GameOver* owner = &gameOver;
    // Three equal buttons with two gaps. A width of 900 and a gap of 15 give (900 - 30) / 3 = 290.
    // Anchored left, middle and right, they cover 0 to 290, 305 to 595 and 610 to 900, so the gaps
    // come out right without any x offset.
    const Vec2 size{(s.screenWidth - 2 * s.revivalExitGap) / 3, s.revivalExitHeight};
    Button* later = MenuButton(exits, "GoMenuSafe", "GoMenuSafe", Palette::Slate(), s.revivalExitFont);
    later->gameObject().Transform().SetAnchored({0, 0}, {0, 0}, size, {0, 0});
    later->onClick.AddListener(owner, [owner] { owner->ClickGoMenuSafe(); });
    Button* epitaph = MenuButton(exits, "OpenEpitaph", "OpenEpitaph", Palette::Slate(), s.revivalExitFont);
    epitaph->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 0}, size, {0.5f, 0});
    epitaph->onClick.AddListener(owner, [owner] { owner->ClickOpenEpitaph(); });
    Button* menu = MenuButton(exits, "GoMenu", "GoMenu", Palette::Heart(), s.revivalExitFont);
    menu->gameObject().Transform().SetAnchored({1, 0}, {0, 0}, size, {1, 0});
    menu->onClick.AddListener(owner, [owner] { owner->ClickGoMenu(); });
}

// The common body of both revival offers: words, gains and a button at the bottom. The caller
// passes the top, the height and the place of the gains, since the two cards differ in them. The
// button comes back with neither a key nor a listener, and the money label comes back empty; the
// caller has to see to all three.
GameOverPanelBuilder::Offer GameOverPanelBuilder::BuildOffer(GameObject* content,
                                                            const std::string& name, float top,
                                                            float height,
                                                            const std::string& textKey,
                                                            int stat, float gainsTop) {
    const GameOverStyle& s = GameOverStyle::Get();
    Image* card = UiBuilder::Panel(content, name, Palette::Night(), s.offerCorner);
    GameObject* panel = &card->gameObject();
    panel->Transform().SetAnchored({0.5f, 0}, {0, top}, {s.screenWidth, height}, {0.5f, 0});

    Text* text = UiBuilder::Label(panel, "Text", "", s.offerTextFont, Palette::Mist());
    text->lineSpacing = s.cardLineSpacing;
    // The offer's words run to four lines in some languages and shapes.
    text->fit = platform::TextFit::Shrink;
    text->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.offerTextTop}, s.offerTextSize, {0.5f, 0});
    Localize(text, textKey);

    GameObject* gains = panel->CreateChild("Gains");
    gains->Transform().SetAnchored({0.5f, 0}, {0, gainsTop}, {s.gainsWidth, s.gainsHeight}, {0.5f, 0});
    // One string serves both health and mood, so an offer always promises the same rise in each: a
    // stat of 30 shows "+30" twice.
    const std::string plus = "+" + std::to_string(stat);
    Gain(gains, "Health", "icons/health.svg", 0, s.gainsStatWidth, plus);
    Gain(gains, "Mood", "icons/mood.svg", s.gainsMoodLeft, s.gainsStatWidth, plus);
    // The sum is not known while building, so this label starts empty and is passed on through the
    // Offer to GameOver.
    Text* money = Gain(gains, "Money", "icons/money.svg", s.gainsMoneyLeft, s.gainsMoneyWidth, "");
    money->color = Palette::Gold();

    Button* button = UiBuilder::TextButton(panel, "Button", "", Palette::Mint());
    // Measured from the bottom edge, so the button sits equally low on both offers although their
    // heights differ.
    button->gameObject().Transform().SetAnchored({0.5f, 1}, {0, -s.offerButtonBottom}, s.offerButtonSize, {0.5f, 1});
    // One line, smaller where the words are long (Russian).
    Text* label = UiBuilder::ButtonLabel(button);
    label->wrap = false;
    label->fit = platform::TextFit::Shrink;
    return {panel, money, button};
}

void GameOverPanelBuilder::BuildAdOffer(GameObject* content, GameOver& gameOver) {
    const GameOverStyle& s = GameOverStyle::Get();
    // The stat is GameOver's own constant, so the number promised on the card follows the one
    // declared there.
    const Offer offer = BuildOffer(content, "AdOffer", s.revivalAdTop, s.revivalAdHeight, "RevivalAdText",
                                   GameOver::RevivalStatByAd, s.revivalAdGainsTop);
    gameOver.RevivalMoneyAd = offer.money;
    BuildAdProgress(offer.panel, gameOver);

    Text* label = UiBuilder::ButtonLabel(offer.button);
    Localize(label, "RevivalWatchAd");
    // Moves the label aside for the icon added next: the left and right insets are separate
    // values, while the top and bottom share one.
    label->gameObject().Transform().Stretch(s.offerAdLabelLeft, s.offerAdLabelPad, s.offerAdLabelRight,
                                            s.offerAdLabelPad);
    // The icon is a child of the button itself, centred on its height and set in from its left
    // edge.
    UiBuilder::Picture(&offer.button->gameObject(), "Icon", "icons/ad.svg")
        ->gameObject()
        .Transform()
        .SetAnchored({0, 0.5f}, {s.offerAdIconLeft, 0}, {s.offerAdIconSize, s.offerAdIconSize}, {0, 0.5f});
    GameOver* owner = &gameOver;
    offer.button->onClick.AddListener(owner, [owner] { owner->ClickAd(); });
}

// A bar cut into one segment per advertisement, with the count beside it.
void GameOverPanelBuilder::BuildAdProgress(GameObject* offer, GameOver& gameOver) {
    const GameOverStyle& s = GameOverStyle::Get();
    // Half of this height is used as the corner of the track and the fill, which gives both round
    // ends.
    const float bar = s.progressHeight;
    Image* track = UiBuilder::Panel(offer, "AdSlider", Palette::Track(), bar / 2);
    track->gameObject().Transform().SetAnchored({0, 0}, {s.progressLeft, s.progressTop}, {s.progressWidth, bar},
                                                {0, 0});
    auto* slider = track->gameObject().AddComponent<Slider>();
    // The bar only shows progress; the player cannot drag it.
    slider->interactable = false;
    slider->wholeNumbers = true;
    Image* fill = UiBuilder::Panel(&track->gameObject(), "Fill", Palette::Gold(), bar / 2);
    fill->gameObject().Transform().Stretch();
    // The slider draws its value by sizing this rect, so the full stretch set above is just the
    // starting shape.
    slider->fillRect = &fill->gameObject();
    // The range ends at the number of advertisements, so one step of the slider is one
    // advertisement and matches one segment of the bar.
    slider->SetMaxValue(static_cast<float>(AdsController::ResuscitationAdsMax));
    gameOver.AdSlider = slider;

    const int segments = AdsController::ResuscitationAdsMax;
    // Cuts fall between segments, so the loop starts at 1 and stops before the last: 4 segments
    // get cuts at 1/4, 2/4 and 3/4 of the track. A single segment gets none. The cast matters, as
    // a division of whole numbers would put every cut at 0.
    for (int i = 1; i < segments; ++i) {
        Image* cut = UiBuilder::Panel(&track->gameObject(), "Cut" + std::to_string(i),
                                      Palette::Night());
        cut->gameObject().Transform().SetAnchored({static_cast<float>(i) / segments, 0.5f}, {0, 0},
                                                  {s.progressCut, bar});
    }

    Text* count = UiBuilder::Label(offer, "AdSliderText", "", s.progressCountFont, Color::White(), true);
    // Uses the bar's left inset on the right side too, for symmetry. The rise lifts the text box
    // above the bar's top: a top of 40 and a rise of 10 put it at 30.
    count->gameObject().Transform().SetAnchored({1, 0}, {-s.progressLeft, s.progressTop - s.progressCountRise},
                                                s.progressCountSize, {1, 0});
    gameOver.AdSliderText = count;
}

void GameOverPanelBuilder::BuildPremiumOffer(GameObject* content, GameOver& gameOver) {
    const GameOverStyle& s = GameOverStyle::Get();
    // Shares its layout with the advertisement offer but has no progress bar and no icon, so the
    // button's label keeps the place TextButton gave it.
    const Offer offer = BuildOffer(content, "PremiumOffer", s.revivalPremiumTop, s.revivalPremiumHeight,
                                   "RevivalPremiumText", GameOver::RevivalStatPremium, s.revivalPremiumGainsTop);
    gameOver.RevivalMoneyPremium = offer.money;
    // BuildOffer makes the button in the common colour; it is repainted here, and the label is
    // darkened below to stay readable on gold.
    offer.button->targetGraphic->color = Palette::Gold();
    Text* label = UiBuilder::ButtonLabel(offer.button);
    label->color = Palette::Deep();
    Localize(label, "RevivalPremiumButton");
    GameOver* owner = &gameOver;
    offer.button->onClick.AddListener(owner, [owner] { owner->ClickRevivalPremium(); });
}

// Old age: the player's worn-out face, the verdict and the two ways out.
void GameOverPanelBuilder::BuildDieAge(GameObject* root, GameOver& gameOver) {
    // Offers no revival: the two buttons lead to the epitaph and to the menu, through the same
    // click methods that the revival page uses.
    const GameOverStyle& s = GameOverStyle::Get();
    GameObject* page = Screen(root, "DieAge");
    gameOver.FieldDieAgeGO = page;

    const float portrait = s.oldAgePortraitSize;
    // A corner of half the size makes the halo a circle.
    Image* halo = UiBuilder::Panel(page, "Portrait", Palette::Chip(), portrait / 2);
    halo->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.oldAgePortraitTop}, {portrait, portrait}, {0.5f, 0});
    Image* head = UiBuilder::Picture(&halo->gameObject(), "Head", "");
    // The same inset on all sides keeps the head within the halo: a portrait of 200 with an inset
    // of 20 leaves 160 for the picture.
    const float inset = s.oldAgePortraitInset;
    head->gameObject().Transform().Stretch(inset, inset, inset, inset);
    // Kept in GameOver so that the picture can be set for the player who died.
    gameOver.HeadImage = head;

    ScreenTitle(page, "DieAgeTitle", s.oldAgeTitleTop);
    Text* text = UiBuilder::Label(page, "Text", "", s.oldAgeTextFont, Palette::Mist());
    text->lineSpacing = s.oldAgeLineSpacing;
    text->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.oldAgeTextTop}, s.oldAgeTextSize, {0.5f, 0});
    Localize(text, "DieAgeText");

    GameOver* owner = &gameOver;
    Button* epitaph = MenuButton(page, "OpenEpitaph", "OpenEpitaph", Palette::Gold(), s.oldAgeExitFont);
    UiBuilder::ButtonLabel(epitaph)->color = Palette::Deep();
    // Both exits share this size. The height comes from the revival page's buttons, so changing
    // that value alters both pages.
    const Vec2 size{s.oldAgeExitWidth, s.revivalExitHeight};
    epitaph->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.oldAgeEpitaphTop}, size, {0.5f, 0});
    epitaph->onClick.AddListener(owner, [owner] { owner->ClickOpenEpitaph(); });
    Button* menu = MenuButton(page, "GoMenu", "GoMenu", Palette::Slate(), s.oldAgeExitFont);
    menu->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.oldAgeMenuTop}, size, {0.5f, 0});
    menu->onClick.AddListener(owner, [owner] { owner->ClickGoMenu(); });
}

// A text button with its own font size and a key. The caller still has to place it and add the
// listener.
Button* GameOverPanelBuilder::MenuButton(GameObject* parent, const std::string& name,
                                         const std::string& key, Color color, float fontSize) {
    Button* button = UiBuilder::TextButton(parent, name, "", color);
    Text* label = UiBuilder::ButtonLabel(button);
    label->fontSize = fontSize;
    Localize(label, key);
    return button;
}
