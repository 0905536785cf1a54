/*
 * Draws the visual effects into off-screen pictures and checks pixels together with object state.
 * SetUp builds a small screen, and each case starts one effect, steps frames and takes a shot. The
 * build order matters twice: later children are drawn over earlier ones, and BuildTabBar() needs
 * the header from BuildList() and the "Main" object from BuildCoin(). Layout values are in
 * reference units while the shots are half that size, so a point in a shot is half its layout
 * position.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/data/DataFile.h"
#include "platform/random/Random.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/UiSystem.h"
#include "scenes/Palette.h"
#include "scenes/UiBuilder.h"
#include "support/EngineTest.h"
#include "support/FrameStepper.h"
#include "support/OffscreenShot.h"
#include "support/ScreenShot.h"
#include "ui/Confetti.h"
#include "ui/ConfettiShower.h"
#include "ui/ImagePulsating.h"
#include "ui/MainVisualFeature.h"
#include "ui/Shine.h"
#include "ui/TopImageColorChanger.h"

using platform::Color;
using platform::GameObject;
using platform::Rect;
using platform::UiSystem;
using platform::Vec2;
using testsupport::FrameStepper;
using testsupport::OffscreenShot;
using testsupport::ScreenShot;

namespace {

// The tests compare the drawn and stored header colour with these two, so they are set once for
// both the scene and the checks.
const Color HeaderCommon = Palette::Slate();
const Color HeaderChanged = Palette::Night();

// A little game screen in the 1080 × 1920 reference layout: a header over a
// scrolled list, a glowing coin with a pulsing hint in the middle, a tab bar
// at the bottom, and a confetti burst over it all.
class EffectsDrawTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        savedW_ = UiSystem::ScreenWidth();
        savedH_ = UiSystem::ScreenHeight();
        // With the screen the size of the shot, a ScreenRect can be used directly as pixel
        // coordinates.
        UiSystem::SetScreenSize(OffscreenShot::Width, OffscreenShot::Height);
        platform::SpriteLibrary::SetRoot(platform::DataFile::PathOf("art"));
        platform::Random::Seed(11);
        platform::Scene& scene = LoadEmptyScene("Game");
        canvas_ = UiBuilder::Canvas(scene, "Canvas");
        // The canvas stays inactive while it is built, so that the components start with their
        // fields already filled in.
        canvas_->SetActive(false);
        UiBuilder::Panel(canvas_, "Background", Palette::Deep())
            ->gameObject()
            .Transform()
            .Stretch();
        BuildList();
        BuildCoin();
        BuildTabBar();
        BuildConfetti();
        canvas_->SetActive(true);
    }

    void TearDown() override {
        // The screen size is shared by the whole process, so the one found in SetUp is put back.
        UiSystem::SetScreenSize(savedW_, savedH_);
        EngineTest::TearDown();
    }

    void BuildList() {
        GameObject* list = canvas_->CreateChild("List");
        list->Transform().Stretch(0, 0, 0, 0);
        content_ = list->CreateChild("Content");
        content_->Transform().SetAnchored({0.5f, 0}, {0, 0}, {1080, 1400}, {0.5f, 0});
        // Rows of 160 start at 200, 390, 580 and 770, which leaves gaps of 30 between them and
        // under the header of 170.
        for (int i = 0; i < 4; ++i) {
            auto* row = UiBuilder::Panel(content_, "Row", Palette::Chip(), 28);
            row->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 200.0f + 190 * i},
                                                      {1000, 160}, {0.5f, 0});
        }
        header_ = UiBuilder::Panel(canvas_, "Header", HeaderCommon);
        header_->gameObject().Transform().SetAnchored({0.5f, 0}, {0, 0}, {1080, 170}, {0.5f, 0});
        top_ = UiBuilder::Label(&header_->gameObject(), "Title", "Homes", 64, Palette::Mist(),
                                true);
        top_->gameObject().Transform().Stretch();
        auto* changer = canvas_->AddComponent<TopImageColorChanger>();
        changer->ContentRT = content_;
        changer->ImageToChangeColor = header_;
        // The header changes colour once the content has been scrolled by more than this; the
        // shine test scrolls by 300.
        changer->minYToChange = 120;
        changer->colorCommon = HeaderCommon;
        changer->colorChanged = HeaderChanged;
    }

    void BuildCoin() {
        GameObject* middle = canvas_->CreateChild("Main");
        // Centred on the canvas and moved down by 80.
        middle->Transform().SetAnchored({0.5f, 0.5f}, {0, 80}, {900, 900});
        // Added before the coin so that it is drawn behind it.
        glow_ = UiBuilder::Picture(middle, "Shine", "ui/shine.svg");
        glow_->color = Palette::Gold().WithAlpha(0.85f);
        glow_->gameObject().Transform().Stretch();
        auto* shine = middle->AddComponent<Shine>();
        shine->RT = &glow_->gameObject();
        shine->image = glow_;
        shine->rotSpeed = 25;
        shine->timeAlphaTo1 = 1.2f;
        shine->timeWait = 0.4f;
        coin_ = UiBuilder::Picture(middle, "Coin", "icons/money.svg");
        // Insets of 260 on each side of a 900 square leave a coin of 380, with the glow showing
        // all round it.
        coin_->gameObject().Transform().Stretch(260, 260, 260, 260);
        platform::Text* hint = UiBuilder::Label(middle, "Hint", "Tap to grab your salary!", 52,
                                                Palette::Gold(), true);
        // Anchored to the lower edge of the square with its own top edge as the pivot, so the hint
        // hangs 40 below it.
        hint->gameObject().Transform().SetAnchored({0.5f, 1}, {0, 40}, {900, 90}, {0.5f, 0});
        hint->gameObject().AddComponent<ImagePulsating>();
    }

    void BuildTabBar() {
        bar_ = UiBuilder::Panel(canvas_, "TabBar", Palette::Night());
        bar_->gameObject().Transform().SetAnchored({0.5f, 1}, {0, 0}, {1080, 200}, {0.5f, 1});
        focus_ = canvas_->AddComponent<MainVisualFeature>();
        focus_->BottomPart = &bar_->gameObject();
        // Found by name, so BuildCoin() must have run.
        focus_->MainPart = canvas_->Find("Main");
        // The badges are made as children of the header, so they also depend on BuildList().
        focus_->TopLeft = Chip("Money", "icons/money.svg", 0);
        focus_->TopRight = Chip("Settings", "icons/settings.svg", 1);
        focus_->timeMove = 0.3f;
        // The distance the picture sinks in focus mode, used again in that test's expected
        // position; it equals the height of the bar.
        focus_->h = 200;
    }

    // A round badge at one end of the header (side 0 the left, 1 the right).
    GameObject* Chip(const char* name, const char* sprite, float side) {
        // A corner radius of 65 on a badge 130 wide makes a circle.
        auto* chip = UiBuilder::Panel(&header_->gameObject(), name, Palette::Night(), 65);
        // The side serves as anchor and pivot alike, and 30 - 60 * side gives 30 on the left and
        // -30 on the right, an equal margin inwards at both ends.
        chip->gameObject().Transform().SetAnchored({side, 0.5f}, {30 - 60 * side, 0},
                                                   {130, 130}, {side, 0.5f});
        UiBuilder::Picture(&chip->gameObject(), "Icon", sprite)
            ->gameObject()
            .Transform()
            .Stretch(18, 18, 18, 18);
        return &chip->gameObject();
    }

    void BuildConfetti() {
        GameObject* pieces = canvas_->CreateChild("Confetti");
        pieces->Transform().Stretch();
        // Hidden before the shower is added, so nothing falls until a burst.
        pieces->SetActive(false);
        pieces->AddComponent<ConfettiShower>();
        // Confetti sits on the canvas and not on the pieces, because that object is inactive
        // between bursts.
        confetti_ = canvas_->AddComponent<Confetti>();
        confetti_->confetti = pieces;
    }

    // Looks at every second pixel both ways, a quarter of the picture, so 40 hits stand for about
    // 160 pixels of that colour.
    static int CountNear(const OffscreenShot& shot, Color colour) {
        int count = 0;
        for (int y = 0; y < OffscreenShot::Height; y += 2) {
            for (int x = 0; x < OffscreenShot::Width; x += 2) {
                if (ScreenShot::Near(shot.At(x, y), colour)) ++count;
            }
        }
        return count;
    }

    static Vec2 ScreenCentre(const platform::Component& c) {
        return c.rectTransform().ScreenRect().Center();
    }

    GameObject* canvas_ = nullptr;
    GameObject* content_ = nullptr;
    platform::Image* header_ = nullptr;
    platform::Text* top_ = nullptr;
    platform::Image* glow_ = nullptr;
    platform::Image* coin_ = nullptr;
    platform::Image* bar_ = nullptr;
    MainVisualFeature* focus_ = nullptr;
    Confetti* confetti_ = nullptr;
    int savedW_ = 0;
    int savedH_ = 0;
};

TEST_F(EffectsDrawTest, TheShineGlowsBehindTheCoinAndTheScrolledHeaderDarkens) {
    // Scrolling up by 300 passes the header's threshold of 120. It also lifts the lower edge of
    // the last row from 930 to 630, clear of the point probed below, which lies at about 824 in
    // layout units.
    content_->Transform().anchoredPosition.y = -300;
    // At sixty frames a second 72 steps are 1.2 seconds, the timeAlphaTo1 given to the shine.
    FrameStepper::Step(72);  // the shine at its brightest, the header faded
    const OffscreenShot shot("effects_shine");
    ASSERT_TRUE(shot.saved());

    EXPECT_EQ(header_->color, HeaderChanged);
    const Rect glow = glow_->rectTransform().ScreenRect();
    // The coin begins at 260 / 900, about 0.29 of the way down the glow, so 0.26 is just above it,
    // where the glow is not covered.
    const Color beside = shot.At(glow.x + glow.w * 0.5f, glow.y + glow.h * 0.26f);
    const Color deep = Palette::Deep();
    EXPECT_GT(ScreenShot::Brightness(beside), ScreenShot::Brightness(deep) + 0.5f)
        << "the glow shows around the coin";
    EXPECT_GT(beside.r, beside.b) << "and it is golden";
    // Any angle but 0 shows that the shine has been turning.
    EXPECT_NE(glow_->rectTransform().rotation, 0);
}

TEST_F(EffectsDrawTest, AConfettiBurstFillsTheScreenWithColour) {
    confetti_->StartPlay();
    // Early enough in the four seconds of a burst for pieces to be well spread over the screen.
    FrameStepper::Step(80);
    const OffscreenShot shot("effects_confetti");
    ASSERT_TRUE(shot.saved());
    for (const char* hex : {"#E5566B", "#5AB4E8", "#B48CF0"}) {
        EXPECT_GT(CountNear(shot, Color::FromHex(hex)), 40) << hex << " pieces are seen";
    }
    // At sixty frames a second the 280 steps so far are about 4.7 seconds, past the end of the
    // burst.
    FrameStepper::Step(200);
    const OffscreenShot after("effects_confetti_over");
    EXPECT_EQ(CountNear(after, Color::FromHex("#E5566B")), 0) << "the burst is over";
}

TEST_F(EffectsDrawTest, TheFocusModeClearsTheScreenAroundThePicture) {
    focus_->Click();
    // At that rate 30 steps are half a second, longer than the move of 0.3.
    FrameStepper::Step(30);
    const OffscreenShot shot("effects_focus");
    ASSERT_TRUE(shot.saved());
    // Before the click both points lie inside a badge: the left one covers 15 to 80 pixels across
    // and the right one 460 to 525, and 42 is about the middle of the header's height. Seeing the
    // header's own colour there means that the badges have left.
    for (const float x : {30.0f, 510.0f}) {
        EXPECT_TRUE(ScreenShot::Near(shot.At(x, 42), HeaderCommon)) << "the corners are clear";
    }
    // The bar covers the lowest 100 pixels, from 860 to 960, so this point shows its colour until
    // it moves away.
    EXPECT_FALSE(ScreenShot::Near(shot.At(270, 940), Palette::Night())) << "so has the bar";
    // The picture rests 80 units below the middle and sinks by h = 200.
    EXPECT_NEAR(ScreenCentre(*coin_).y, (960 + 80 + 200) * 0.5f, 1) << "the picture has sunk";
}

}  // namespace
