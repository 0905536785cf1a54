/*
 * Assembles two separate pieces of advertising interface in code. Build creates a canvas in the
 * persistent scene, puts the player component on its root and adds the video, the top bar and the
 * progress bar; along the way the player is given its buttons, countdown text and progress fill.
 * The video carries its own animation component, whose fields are filled while its parts are made.
 * BuildNoAdsNotice does not touch that screen: it hangs a hidden panel on the caller's canvas and
 * registers it with the ads controller.
 */
#include "scenes/AdScreenBuilder.h"

#include "advertising/AdsController.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/RewardedVideoPlayer.h"
#include "scenes/AdPromoAnimation.h"
#include "scenes/Palette.h"
#include "scenes/UiBuilder.h"
#include "shell/LocalizatedText.h"

using namespace platform;

namespace {

// The promo's own colours: a sweet pink world, nothing like the game's night.
const Color Blush = Color::FromHex("#FFE3EE");
const Color Glow = Color::FromHex("#FFF4F8");
const Color Plum = Color::FromHex("#2B2240");
const Color Berry = Color::FromHex("#FF5C8A");
const Color Rose = Color::FromHex("#7A3B5E");
const Color Chrome{0.17f, 0.13f, 0.25f, 0.78f};
const Color Veil{0, 0, 0, 0.62f};

constexpr float BarTop = 60;
constexpr float RoundSize = 116;
constexpr Vec2 PiggySize{720, 540};
// The piggy's centre, so its top edge is at 1060 - 270 = 790; the slot, 48/240 of the way down the
// picture, then puts the coin's rest at 790 + 108 = 898.
constexpr float PiggyY = 1060;
constexpr float CoinSize = 240;
// Where the coin lands: the slot on the piggy's back, measured on the picture.
constexpr float CoinRestY = PiggyY - PiggySize.y / 2 + PiggySize.y * 48 / 240;

// The label looks its text up in the Common table whenever it is shown.
Image* Round(GameObject* parent, const char* name, Color color, float size) {
    // Half the size as corner radius gives a circle once the caller makes the panel that size in
    // width and height; no size is set here.
    return UiBuilder::Panel(parent, name, color, size / 2);
}

}  // namespace

RewardedVideoPlayer* AdScreenBuilder::Build() {
    Scene& scene = SceneManager::PersistentScene();
    GameObject* screen = UiBuilder::Canvas(scene, "AdScreen", SortingOrder);
    auto* player = screen->AddComponent<RewardedVideoPlayer>();

    // The video goes in first so that the bars, added later to the same canvas, are drawn over it.
    GameObject* video = BuildVideo(screen);
    player->videoButton = video->AddComponent<Button>();
    BuildTopBar(screen, *player);
    BuildProgress(screen, *player);
    return player;
}

GameObject* AdScreenBuilder::BuildVideo(GameObject* screen) {
    Image* backdrop = UiBuilder::Panel(screen, "Video", Blush);
    GameObject* video = &backdrop->gameObject();
    video->Transform().Stretch();
    auto* animation = video->AddComponent<AdPromoAnimation>();

    Text* title = Localized(video, "Title", "AdPromoTitle", 92, true);
    title->color = Plum;
    title->wrap = false;
    title->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 300}, {1000, 130});
    animation->title = &title->gameObject();

    Text* slogan = Localized(video, "Slogan", "AdPromoSlogan", 54, false);
    slogan->color = Rose;
    slogan->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 450}, {900, 140});

    BuildPiggy(video, *animation);

    Text* tagline = Localized(video, "Tagline", "AdPromoTagline", 50, true);
    tagline->color = Rose;
    tagline->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 1440}, {900, 140});

    Image* cta = UiBuilder::Panel(video, "Cta", Berry, 75);
    cta->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 1640}, {640, 150});
    Text* ctaLabel = Localized(&cta->gameObject(), "Label", "AdPromoCta", 62, true);
    ctaLabel->gameObject().Transform().Stretch();
    return video;
}

// The piggy bank on a soft glow, the coin above its slot, sparkles around.
void AdScreenBuilder::BuildPiggy(GameObject* video, AdPromoAnimation& animation) {
    Image* glow = Round(video, "Glow", Glow, 860);
    glow->gameObject().Transform().SetAnchored({0.5f, 0}, {0, PiggyY - 40}, {860, 860});

    struct Spark {
        Vec2 at;
        float size;
    };
    // Offsets run from the top centre of the video, y downwards: the first spark sits 330 left of
    // centre and 720 down, 44 across.
    constexpr Spark Sparks[] = {{{-330, 720}, 44}, {{310, 640}, 36}, {{360, 1180}, 52},
                                {{-380, 1220}, 30}, {{-200, 560}, 26}};
    int n = 0;
    for (const Spark& spark : Sparks) {
        Image* dot = Round(video, "Sparkle", Palette::Gold(), spark.size);
        dot->gameObject().SetName("Sparkle" + std::to_string(++n));
        dot->gameObject().Transform().SetAnchored({0.5f, 0}, spark.at, {spark.size, spark.size});
        // The position in this list sets the sparkle's phase when it twinkles.
        animation.sparkles.emplace_back(dot);
    }

    Image* piggy = UiBuilder::Picture(video, "Piggy", "ads/piggy.svg");
    piggy->gameObject().Transform().SetAnchored({0.5f, 0}, {0, PiggyY}, PiggySize);

    Image* coin = UiBuilder::Picture(video, "Coin", "ads/coin.svg");
    // The pivot is the coin's bottom edge, so the height given is where it touches the slot, and
    // the squash on landing shrinks it towards that edge instead of lifting it off.
    coin->gameObject().Transform().SetAnchored({0.5f, 0}, {0, CoinRestY},
                                               {CoinSize, CoinSize}, {0.5f, 1});
    animation.coin = &coin->gameObject();
    // The animation rewrites the coin's y from this value each frame, so it must match the height
    // used above.
    animation.coinRestY = CoinRestY;
}

// "Ad" on the left; the countdown to the reward and the close button on the right.
void AdScreenBuilder::BuildTopBar(GameObject* screen, RewardedVideoPlayer& player) {
    Image* badge = UiBuilder::Panel(screen, "AdBadge", Chrome, 30);
    badge->gameObject().Transform().SetAnchored({0, 0}, {50, BarTop}, {220, 80}, {0, 0});
    Text* badgeLabel = Localized(&badge->gameObject(), "Label", "AdBadge", 38, true);
    badgeLabel->wrap = false;
    badgeLabel->gameObject().Transform().Stretch();

    Button* close = UiBuilder::TextButton(screen, "Close", "\xC3\x97", Chrome);
    // Starts 18 units higher than the badge because the disc is 116 tall and the badge 80; both
    // end up centred 100 below the top edge.
    close->gameObject().Transform().SetAnchored({1, 0}, {-50, BarTop - 18}, {RoundSize, RoundSize},
                                                {1, 0});
    close->gameObject().GetComponent<Image>()->cornerRadius = RoundSize / 2;
    // Depends on TextButton naming its text child "Label"; a rename there must be followed here.
    close->gameObject().Find("Label")->GetComponent<Text>()->fontSize = 76;
    player.closeButton = close;

    Image* count = Round(screen, "Countdown", Chrome, RoundSize);
    // Offsets count leftwards from the right edge: the close button begins at 50, and this disc at
    // 50 + 116 + 24 = 190. The hint below moves on by another 140, to 330.
    count->gameObject().Transform().SetAnchored({1, 0}, {-50 - RoundSize - 24, BarTop - 18},
                                                {RoundSize, RoundSize}, {1, 0});
    Text* seconds = UiBuilder::Label(&count->gameObject(), "Seconds", "", 54, Color::White(), true);
    seconds->gameObject().Transform().Stretch();
    player.countdownText = seconds;

    Image* hint = UiBuilder::Panel(screen, "RewardIn", Chrome, 30);
    hint->gameObject().Transform().SetAnchored({1, 0}, {-50 - 2 * (RoundSize + 24), BarTop},
                                               {340, 80}, {1, 0});
    Text* hintLabel = Localized(&hint->gameObject(), "Label", "AdRewardIn", 36, false);
    hintLabel->wrap = false;
    hintLabel->gameObject().Transform().Stretch(16, 0, 16, 0);
}

void AdScreenBuilder::BuildProgress(GameObject* screen, RewardedVideoPlayer& player) {
    Image* track = UiBuilder::Panel(screen, "Progress", Chrome, 6);
    track->gameObject().Transform().SetAnchored({0.5f, 1}, {0, -40}, {980, 12}, {0.5f, 1});
    Image* fill = UiBuilder::Panel(&track->gameObject(), "Fill", Berry, 6);
    fill->gameObject().Transform().Stretch();
    // Pulls the right side back to the left edge, so the bar begins empty; an anchor of 0.5 would
    // fill 490 of the 980 units. It has to come after Stretch, which opens the anchors to the full
    // width.
    fill->gameObject().Transform().anchorMax.x = 0;
    player.progressFill = &fill->gameObject();
}

GameObject* AdScreenBuilder::BuildNoAdsNotice(GameObject* canvas, AdsController& ads) {
    Image* veil = UiBuilder::Panel(canvas, "NoAdsPanel", Veil);
    GameObject* panel = &veil->gameObject();
    panel->Transform().Stretch();
    panel->SetActive(false);

    Image* card = UiBuilder::Panel(panel, "Card", Palette::Night(), 56);
    card->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, {860, 640});
    Text* title = Localized(&card->gameObject(), "Title", "NoAdsTitle", 64, true);
    title->color = Palette::Gold();
    title->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 60}, {780, 90}, {0.5f, 0});
    Text* body = Localized(&card->gameObject(), "Text", "NoAdsText", 46, false);
    body->color = Palette::Mist();
    // Leaves 20 units below the title, which ends at 150, and 30 above the button, whose top is
    // 180 from the card's bottom.
    body->gameObject().Transform().Stretch(60, 170, 60, 210);

    Button* ok = UiBuilder::TextButton(&card->gameObject(), "Ok", "", Palette::Mint());
    ok->gameObject().Transform().SetAnchored({0.5f, 1}, {0, -50}, {420, 130}, {0.5f, 1});
    UiBuilder::Localize(ok->gameObject().Find("Label")->GetComponent<Text>(), "OK");
    // Closing just deactivates the panel, so the same notice can be shown again through NoAdsGO.
    ok->onClick.AddListener(ok, [panel] { panel->SetActive(false); });
    ads.NoAdsGO = panel;
    return panel;
}

// Creates the label empty and white, then binds it to a text key; callers set another colour or
// turn off wrapping afterwards.
Text* AdScreenBuilder::Localized(GameObject* parent, const char* name, const char* key,
                                 float fontSize, bool bold) {
    Text* label = UiBuilder::Label(parent, name, "", fontSize, Color::White(), bold);
    UiBuilder::Localize(label, key);
    return label;
}
