/*
 * Draws the advertising screens offscreen and checks them by sampled pixels, screen rectangles and
 * texts. The first test starts a rewarded video, steps to its middle and looks at the countdown,
 * the progress bar and the promo picture. The second builds the notice for missing ads, shows it
 * by hand and closes it by its button. Both draw over a plain coloured panel that stands for the
 * game, so it can be told whether that panel is covered or merely darkened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../advertising/AdsFixture.h"
#include "platform/data/DataFile.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/RewardedVideoPlayer.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scenes/AdScreenBuilder.h"
#include "scenes/Palette.h"
#include "scenes/UiBuilder.h"
#include "shell/LocalizationController.h"
#include "support/FrameStepper.h"
#include "support/Hand.h"
#include "support/OffscreenShot.h"
#include "support/ScreenShot.h"

using platform::Color;
using platform::GameObject;
using platform::Rect;
using testsupport::FrameStepper;
using testsupport::OffscreenShot;

namespace {

// The rewarded video over the game screen, with the game's own texts, a
// second into a two-second video.
class AdScreenDrawTest : public testsupport::AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        // The picture folder has to be set before anything is drawn, since the piggy's colour is
        // checked in the finished shot.
        platform::SpriteLibrary::SetRoot(platform::DataFile::PathOf("art"));
        StartAds();
        GameObject* canvas = UiBuilder::Canvas(*player_->gameObject().GetScene(), "Canvas");
        UiBuilder::Panel(canvas, "Background", Palette::Deep())->gameObject().Transform().Stretch();
        LocalizationController::CurrentLanguage(Language::en);
    }

    // The video lives in the persistent scene and not in the active one, so paths are resolved
    // below the player object found there. A missing part is reported with EXPECT, because ASSERT
    // cannot be used in a function that returns a value.
    static GameObject* Part(const char* path) {
        GameObject* screen = platform::SceneManager::PersistentScene()
                                 .FindObjectOfType<platform::RewardedVideoPlayer>()
                                 ->gameObject()
                                 .Find(path);
        EXPECT_NE(screen, nullptr) << path;
        return screen;
    }
    static Rect RectOf(const char* path) { return Part(path)->Transform().ScreenRect(); }
    static std::string TextOf(const char* path) {
        return Part(path)->GetComponent<platform::Text>()->text;
    }
};

bool Near(Color a, Color b) { return testsupport::ScreenShot::Near(a, b); }

TEST_F(AdScreenDrawTest, TheVideoCoversTheGameWithItsPromoCountdownAndCloseButton) {
    AdsController::ShowAd(AdType::Health);
    FrameStepper::Step(60);
    // Switches language with no frame stepped by the test, so both shots are taken at the same
    // point of the video.
    LocalizationController::CurrentLanguage(Language::ru);
    const OffscreenShot russian("ad_screen_ru");
    EXPECT_EQ(TextOf("Video/Title"), LocalizationController::GetText("AdPromoTitle"));
    LocalizationController::CurrentLanguage(Language::en);
    const OffscreenShot shot("ad_screen_en");
    ASSERT_TRUE(shot.saved());

    EXPECT_TRUE(Near(shot.At(20, 480), Color::FromHex("#FFE3EE")));  // nothing of the game shows
    // Sixty steps make one second, and two seconds less one leaves 1 on the countdown.
    EXPECT_EQ(TextOf("Countdown/Seconds"), "1");
    EXPECT_EQ(TextOf("Video/Title"), LocalizationController::GetText("AdPromoTitle"));
    EXPECT_FALSE(TextOf("Video/Title").empty());

    const Rect close = RectOf("Close");
    // The close button belongs in the top right corner: its left edge lies in the last fifth of
    // the width and its top in the first tenth of the height, as y grows downwards.
    EXPECT_GT(close.x, OffscreenShot::Width * 0.8f);
    EXPECT_LT(close.y, OffscreenShot::Height * 0.1f);
    const Rect countdown = RectOf("Countdown");
    EXPECT_LT(countdown.Right(), close.x);

    const Rect fill = RectOf("Progress/Fill");
    const Rect track = RectOf("Progress");
    // One second of two fills half the track. The tolerance of 0.05 leaves room for a few frames.
    EXPECT_NEAR(fill.w / track.w, 0.5f, 0.05f);
    // Sampled ten pixels inside the left end, which a half-full bar has already coloured.
    EXPECT_TRUE(Near(shot.At(track.x + 10, track.Center().y), Color::FromHex("#FF5C8A")));

    const Rect piggy = RectOf("Video/Piggy");
    const Rect coin = RectOf("Video/Coin");
    EXPECT_LT(coin.Bottom(), piggy.Center().y);  // the coin flies above the piggy's back
    const Color middle = shot.At(piggy.Center().x + piggy.w * 0.1f, piggy.Center().y);
    EXPECT_GT(middle.r, middle.g + 0.15f);  // pink, drawn from the picture
}

TEST_F(AdScreenDrawTest, TheNoAdsNoticeIsACardOverAVeil) {
    GameObject* canvas = UiBuilder::Canvas(*player_->gameObject().GetScene(), "Notices", 10);
    GameObject* notice = AdScreenBuilder::BuildNoAdsNotice(canvas, *ads_);
    // The notice is built hidden and handed to the ads controller as NoAdsGO, so the test has to
    // activate it before drawing.
    EXPECT_FALSE(notice->ActiveSelf());
    EXPECT_EQ(ads_->NoAdsGO.Get(), notice);
    notice->SetActive(true);
    FrameStepper::Step(2);
    const OffscreenShot shot("no_ads_notice");

    EXPECT_TRUE(Near(shot.At(70, 450), Palette::Night()));
    // The corner lies outside the card. It must be darker than the bare background, which shows
    // that the veil is there without fixing its exact colour.
    EXPECT_GT(testsupport::ScreenShot::Brightness(Palette::Deep()),
              testsupport::ScreenShot::Brightness(shot.At(10, 10)));
    EXPECT_EQ(notice->Find("Card/Title")->GetComponent<platform::Text>()->text,
              LocalizationController::GetText("NoAdsTitle"));

    testsupport::Hand::Tap("#" + notice->Path() + "/Card/Ok");
    EXPECT_FALSE(notice->ActiveSelf());
}

}  // namespace
