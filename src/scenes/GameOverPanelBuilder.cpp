#include "scenes/GameOverPanelBuilder.h"

#include "end_of_life/GameOver.h"
#include "scenes/Palette.h"
#include "scenes/UiBuilder.h"
#include "shell/LocalizatedText.h"

using namespace platform;

namespace {

constexpr Vec2 CardSize{880, 760};
constexpr float CardCorner = 56;
constexpr float IconSize = 210;
constexpr float IconRing = 20;
const Color Veil{0, 0, 0, 0.62f};
constexpr const char* MoneyWithWings = "\xF0\x9F\x92\xB8";

// Keys are set while the card sleeps; the label looks its text up when shown.
LocalizatedText* Localize(Text* label, const std::string& key) {
    auto* localized = label->gameObject().AddComponent<LocalizatedText>();
    localized->key = key;
    localized->localizeType = LocalizeType::Common;
    return localized;
}

}  // namespace

GameOver* GameOverPanelBuilder::Build(GameObject* canvas) {
    GameObject* root = canvas->CreateChild("GameOver");
    root->Transform().Stretch();
    auto* gameOver = root->AddComponent<GameOver>();

    const Card warning = BuildCard(root, "Warning", "!", Palette::Gold(), "Warning");
    gameOver->WarningGO = warning.panel;
    gameOver->WarningLocalText = Localize(warning.body, "Health25");
    warning.ok->onClick.AddListener(gameOver, [gameOver] { gameOver->ClickWarningOk(); });

    const Card bankrupt =
        BuildCard(root, "Bankrupt", MoneyWithWings, Palette::Heart(), "BankruptTitle");
    gameOver->BankruptGO = bankrupt.panel;
    Localize(bankrupt.body, "BankruptText");
    bankrupt.ok->onClick.AddListener(gameOver, [gameOver] { gameOver->ClickBankruptOk(); });
    return gameOver;
}

GameOverPanelBuilder::Card GameOverPanelBuilder::BuildCard(GameObject* parent,
                                                          const std::string& name,
                                                          const std::string& glyph, Color face,
                                                          const std::string& titleKey) {
    // The veil catches every tap, so only the card's button answers.
    Image* veil = UiBuilder::Panel(parent, name + "Panel", Veil);
    GameObject* panel = &veil->gameObject();
    panel->Transform().Stretch();
    panel->SetActive(false);

    Image* card = UiBuilder::Panel(panel, "Card", Palette::Night(), CardCorner);
    card->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 40}, CardSize);
    BuildIcon(&card->gameObject(), glyph, face);

    Text* title = UiBuilder::Label(&card->gameObject(), "Title", "", 64, Palette::Gold(), true);
    title->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 140}, {CardSize.x - 80, 90},
                                                {0.5f, 0});
    Localize(title, titleKey);

    Text* body = UiBuilder::Label(&card->gameObject(), "Text", "", 48, Palette::Mist());
    body->lineSpacing = 1.1f;
    body->gameObject().Transform().Stretch(60, 250, 60, 200);

    Button* ok = UiBuilder::TextButton(&card->gameObject(), "Ok", "", Palette::Mint());
    ok->gameObject().Transform().SetAnchored({0.5f, 1}, {0, -50}, {420, 130}, {0.5f, 1});
    Localize(ok->gameObject().Find("Label")->GetComponent<Text>(), "OK");
    return {panel, body, ok};
}

// A medallion half above the card's top edge, ringed in the card's colour.
void GameOverPanelBuilder::BuildIcon(GameObject* card, const std::string& glyph, Color color) {
    const float ring = IconSize + 2 * IconRing;
    Image* frame = UiBuilder::Panel(card, "Icon", Palette::Night(), ring / 2);
    frame->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 0}, {ring, ring});
    Image* face = UiBuilder::Panel(&frame->gameObject(), "Face", color, IconSize / 2);
    face->gameObject().Transform().Stretch(IconRing, IconRing, IconRing, IconRing);
    Text* mark = UiBuilder::Label(&face->gameObject(), "Glyph", glyph, 130, Palette::Deep(), true);
    mark->gameObject().Transform().Stretch();
}
