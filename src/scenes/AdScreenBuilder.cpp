/*
 * Builds the object trees for the rewarded video screen and for the notice that replaces it. Build
 * makes a canvas carrying a RewardedVideoPlayer; the helpers hang the parts under it and hand the
 * ones needed during play to the player or to AdPromoAnimation. Sizes and positions come from
 * AdScreenStyle, so layout changes belong in its data file. Offsets grow downwards and to the
 * right: anchor y 0 is the parent's top edge and 1 its bottom, so distances from the bottom or
 * right edge are passed as negatives. Parts are created back to front.
 */
#include "scenes/AdScreenBuilder.h"

#include "advertising/AdsController.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/RewardedVideoPlayer.h"
#include "scenes/AdPromoAnimation.h"
#include "scenes/AdScreenStyle.h"
#include "scenes/Palette.h"
#include "scenes/UiBuilder.h"
#include "shell/LocalizatedText.h"

using namespace platform;

namespace {

// The label looks its text up in the Common table whenever it is shown.
Image* Round(GameObject* parent, const char* name, Color color, float size) {
    // Half the side as corner radius turns a square into a circle: a size of 60 gets a radius of
    // 30. This holds only if the caller then places the image with the same size, which is not set
    // here.
    return UiBuilder::Panel(parent, name, color, size / 2);
}

}  // namespace

// Returns the player with its buttons, countdown and progress references already set. Nothing here
// looks for an earlier screen, so a second call adds a second one.
RewardedVideoPlayer* AdScreenBuilder::Build() {
    Scene& scene = SceneManager::PersistentScene();
    GameObject* screen = UiBuilder::Canvas(scene, "AdScreen", SortingOrder);
    auto* player = screen->AddComponent<RewardedVideoPlayer>();

    // The video comes first because it stretches over the whole screen; created after the bars, it
    // would lie on top of them.
    GameObject* video = BuildVideo(screen);
    // The whole promo is one tap target. The call-to-action drawn on it has no button of its own.
    player->videoButton = video->AddComponent<Button>();
    BuildTopBar(screen, *player);
    BuildProgress(screen, *player);
    return player;
}

// The promo's own colours: a sweet pink world, nothing like the game's night.
GameObject* AdScreenBuilder::BuildVideo(GameObject* screen) {
    const AdScreenStyle& s = AdScreenStyle::Get();
    Image* backdrop = UiBuilder::Panel(screen, "Video", s.blush);
    GameObject* video = &backdrop->gameObject();
    video->Transform().Stretch();
    // The animation sits on the video object and is handed its parts as they are made: the title
    // here, the sparkles and the coin in BuildPiggy.
    auto* animation = video->AddComponent<AdPromoAnimation>();

    Text* title = Localized(video, "Title", "AdPromoTitle", s.videoTitleFont, true);
    title->color = s.plum;
    title->wrap = false;
    title->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.videoTitleTop}, s.videoTitleSize);
    animation->title = &title->gameObject();

    Text* slogan = Localized(video, "Slogan", "AdPromoSlogan", s.videoSloganFont, false);
    slogan->color = s.rose;
    slogan->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.videoSloganTop}, s.videoSloganSize);

    BuildPiggy(video, *animation);

    Text* tagline = Localized(video, "Tagline", "AdPromoTagline", s.videoTaglineFont, true);
    tagline->color = s.rose;
    tagline->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.videoTaglineTop}, s.videoTaglineSize);

    // Half the height as corner radius gives the panel fully round ends, for example 40 for a
    // height of 80.
    Image* cta = UiBuilder::Panel(video, "Cta", s.berry, s.videoCtaSize.y / 2);
    cta->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.videoCtaTop}, s.videoCtaSize);
    Text* ctaLabel = Localized(&cta->gameObject(), "Label", "AdPromoCta", s.videoCtaFont, true);
    ctaLabel->gameObject().Transform().Stretch();
    return video;
}

// The piggy bank on a soft glow, the coin above its slot, sparkles around.
void AdScreenBuilder::BuildPiggy(GameObject* video, AdPromoAnimation& animation) {
    const AdScreenStyle& s = AdScreenStyle::Get();
    const float glowSize = s.piggyGlowSize;
    Image* glow = Round(video, "Glow", s.glow, glowSize);
    // With no pivot argument the offset places the centre, so the glow's middle lies piggyGlowRise
    // above the piggy's middle.
    glow->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.piggyTop - s.piggyGlowRise}, {glowSize, glowSize});

    int n = 0;
    for (const AdScreenStyle::Sparkle& spark : s.sparkles) {
        Image* dot = Round(video, "Sparkle", Palette::Gold(), spark.size);
        // The counter is raised before use, so the names start at Sparkle1 and match the numbering
        // of the entries in the style file.
        dot->gameObject().SetName("Sparkle" + std::to_string(++n));
        // The x in the style is measured from the glow's left edge, while the anchor is the
        // video's centre line, so half the glow is taken off: with a glow of 400, an x of 50
        // becomes -150.
        dot->gameObject().Transform().SetAnchored({0.5f, 0}, {spark.at.x - glowSize / 2, spark.at.y},
                                                  {spark.size, spark.size});
        animation.sparkles.emplace_back(dot);
    }

    Image* piggy = UiBuilder::Picture(video, "Piggy", s.piggyPicture);
    piggy->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.piggyTop}, s.piggySize);

    // Where the coin lands: the slot on the piggy's back, measured on the picture.
    const float rest = s.piggyTop - s.piggySize.y / 2 + s.piggySize.y * s.piggySlot;
    Image* coin = UiBuilder::Picture(video, "Coin", s.coinPicture);
    // The pivot is the middle of the coin's bottom edge, so that edge, not the centre, meets the
    // slot. With piggyTop 600, a height of 400 and a slot of 0.1, rest is 600 - 200 + 40 = 440.
    coin->gameObject().Transform().SetAnchored({0.5f, 0}, {0, rest}, {s.piggyCoinSize, s.piggyCoinSize}, {0.5f, 1});
    animation.coin = &coin->gameObject();
    // The animation gets the same height the coin was placed at. It is a position of the coin's
    // bottom edge, so a different pivot above would change its meaning.
    animation.coinRestY = rest;
}

// "Ad" on the left; the countdown to the reward and the close button on the right.
void AdScreenBuilder::BuildTopBar(GameObject* screen, RewardedVideoPlayer& player) {
    const AdScreenStyle& s = AdScreenStyle::Get();
    const float round = s.barRound;
    // The two circles sit barRise higher than the badge and the hint: with barTop 30 and barRise 8
    // they start at 22.
    const float roundTop = s.barTop - s.barRise;
    Image* badge = UiBuilder::Panel(screen, "AdBadge", s.chrome, s.barCorner);
    badge->gameObject().Transform().SetAnchored({0, 0}, {s.barSide, s.barTop}, s.barBadgeSize, {0, 0});
    Text* badgeLabel = Localized(&badge->gameObject(), "Label", "AdBadge", s.barBadgeFont, true);
    badgeLabel->wrap = false;
    badgeLabel->gameObject().Transform().Stretch();

    Button* close = UiBuilder::TextButton(screen, "Close", "\xC3\x97", s.chrome);
    close->gameObject().Transform().SetAnchored({1, 0}, {-s.barSide, roundTop}, {round, round}, {1, 0});
    // The circle's radius and the font are set after the call because TextButton is given neither.
    // The next line relies on its text child being named "Label".
    close->gameObject().GetComponent<Image>()->cornerRadius = round / 2;
    close->gameObject().Find("Label")->GetComponent<Text>()->fontSize = s.barCloseFont;
    player.closeButton = close;

    Image* count = Round(screen, "Countdown", s.chrome, round);
    // Right edges step leftwards from the screen's side: with barSide 20, barRound 60 and barGap
    // 10, the close button ends at -20, the countdown at -90 and the hint at -160.
    count->gameObject().Transform().SetAnchored({1, 0}, {-s.barSide - round - s.barGap, roundTop}, {round, round},
                                                {1, 0});
    // Bound to no text key, unlike the labels made by Localized, because the countdown is a
    // changing number.
    Text* seconds = UiBuilder::Label(&count->gameObject(), "Seconds", "", s.barSecondsFont, Color::White(), true);
    seconds->gameObject().Transform().Stretch();
    player.countdownText = seconds;

    Image* hint = UiBuilder::Panel(screen, "RewardIn", s.chrome, s.barCorner);
    hint->gameObject().Transform().SetAnchored({1, 0}, {-s.barSide - 2 * (round + s.barGap), s.barTop}, s.barHintSize,
                                               {1, 0});
    Text* hintLabel = Localized(&hint->gameObject(), "Label", "AdRewardIn", s.barHintFont, false);
    hintLabel->wrap = false;
    hintLabel->gameObject().Transform().Stretch(s.barHintInset, 0, s.barHintInset, 0);
}

void AdScreenBuilder::BuildProgress(GameObject* screen, RewardedVideoPlayer& player) {
    const AdScreenStyle& s = AdScreenStyle::Get();
    const float corner = s.progressSize.y / 2;
    Image* track = UiBuilder::Panel(screen, "Progress", s.chrome, corner);
    track->gameObject().Transform().SetAnchored({0.5f, 1}, {0, -s.progressBottom}, s.progressSize, {0.5f, 1});
    Image* fill = UiBuilder::Panel(&track->gameObject(), "Fill", s.berry, corner);
    fill->gameObject().Transform().Stretch();
    // Must follow Stretch, which sets the anchors itself. With both horizontal anchors at 0 the
    // bar starts without width; an anchorMax.x of 0.5 would cover half the track.
    fill->gameObject().Transform().anchorMax.x = 0;
    player.progressFill = &fill->gameObject();
}

GameObject* AdScreenBuilder::BuildNoAdsNotice(GameObject* canvas, AdsController& ads) {
    const AdScreenStyle& s = AdScreenStyle::Get();
    Image* veil = UiBuilder::Panel(canvas, "NoAdsPanel", Palette::Veil());
    GameObject* panel = &veil->gameObject();
    panel->Transform().Stretch();
    panel->SetActive(false);

    Image* card = UiBuilder::Panel(panel, "Card", Palette::Night(), s.noAdsCorner);
    card->gameObject().Transform().SetAnchored({0.5f, 0.5f}, {0, 0}, s.noAdsSize);
    Text* title = Localized(&card->gameObject(), "Title", "NoAdsTitle", s.noAdsTitleFont, true);
    title->color = Palette::Gold();
    title->gameObject().Transform().SetAnchored({0.5f, 0}, {0, s.noAdsTitleTop}, s.noAdsTitleSize, {0.5f, 0});
    Text* body = Localized(&card->gameObject(), "Text", "NoAdsText", s.noAdsTextFont, false);
    body->color = Palette::Mist();
    body->gameObject().Transform().Stretch(s.noAdsTextSide, s.noAdsTextTop, s.noAdsTextSide, s.noAdsTextBottom);

    Button* ok = UiBuilder::TextButton(&card->gameObject(), "Ok", "", Palette::Mint());
    ok->gameObject().Transform().SetAnchored({0.5f, 1}, {0, -s.noAdsOkBottom}, s.noAdsOkSize, {0.5f, 1});
    // TextButton has already made the label, so the key is bound to that one; Localized would add
    // another.
    UiBuilder::Localize(ok->gameObject().Find("Label")->GetComponent<Text>(), "OK");
    // Closing hides the panel and does not destroy it, so the same notice can be shown again. The
    // captured pointer is to an ancestor of the button.
    ok->onClick.AddListener(ok, [panel] { panel->SetActive(false); });
    ads.NoAdsGO = panel;
    return panel;
}

// The label starts empty and white, and Localize binds the key that supplies its text. Callers
// wanting another colour set it on the result, as the promo's title does with plum; the badge
// leaves it white.
Text* AdScreenBuilder::Localized(GameObject* parent, const char* name, const char* key,
                                 float fontSize, bool bold) {
    Text* label = UiBuilder::Label(parent, name, "", fontSize, Color::White(), bold);
    UiBuilder::Localize(label, key);
    return label;
}
