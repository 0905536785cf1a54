/*
 * Draws the game screen's message bubbles, warning card and bankruptcy card, then judges them by
 * the colours of single pixels. The fixture fixes the screen size, supplies the texts and builds
 * both panels on one canvas. A test then triggers a notice, steps some frames so that it is on
 * screen, takes a shot and samples points worked out from the layout.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "end_of_life/GameOver.h"
#include "phone/MessageController.h"
#include "platform/data/DataFile.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/UiSystem.h"
#include "scenes/GameOverPanelBuilder.h"
#include "scenes/MessagePanelBuilder.h"
#include "scenes/Palette.h"
#include "scenes/UiBuilder.h"
#include "support/EngineTest.h"
#include "support/FrameStepper.h"
#include "support/ScreenShot.h"
#include "support/ScopedTexts.h"

using platform::Color;
using platform::Rect;
using platform::UiSystem;
using testsupport::FrameStepper;
using Shot = testsupport::ScreenShot;

namespace {

constexpr int Width = 540;
constexpr int Height = 960;

std::vector<LocalizationTextRecord> ShownTexts() {
    std::vector<LocalizationTextRecord> texts{
        {"Health25", "", "Your health is below a quarter. Eat something green, see a doctor."},
        {"Warning", "", "Warning"},
        {"OK", "", "OK"},
        {"BankruptTitle", "", "Bankrupt!"},
        {"BankruptText", "",
         "The bills ate everything: clothes, car, home, food and courses are gone."},
    };
    // The keys run from 1 up to and including the count, so whichever phrase in that range the
    // parrot picks has a text.
    for (int i = 1; i <= MessageController::ParrotPhrazeCount; ++i) {
        texts.push_back({"ParrotPhraze" + std::to_string(i), "", "Polly wants a raise! Squawk!"});
    }
    return texts;
}

}  // namespace

// The game screen's notices over its background, at the window's size.
class NoticePanelsDrawTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The old size is read before it is overwritten, because TearDown puts it back.
        savedW_ = UiSystem::ScreenWidth();
        savedH_ = UiSystem::ScreenHeight();
        UiSystem::SetScreenSize(Width, Height);
        platform::SpriteLibrary::SetRoot(platform::DataFile::PathOf("art"));
        platform::Scene& scene = LoadEmptyScene("Game");
        // The texts go in before the panels are built, so labels filled during building can
        // already find them.
        texts_.emplace(ShownTexts());
        platform::GameObject* canvas = UiBuilder::Canvas(scene, "Canvas");
        UiBuilder::Panel(canvas, "Background", Palette::Deep())->gameObject().Transform().Stretch();
        messages_ = MessagePanelBuilder::Build(canvas);
        gameOver_ = GameOverPanelBuilder::Build(canvas);
        FrameStepper::Step(30);
    }
    // The screen size is shared by the whole process and would otherwise carry over into later
    // tests. The texts are not released here: they last until the fixture object itself is
    // destroyed, after this method.
    void TearDown() override {
        UiSystem::SetScreenSize(savedW_, savedH_);
        EngineTest::TearDown();
    }

    // The image must still exist, as the weak pointer is followed without a check.
    static Rect RectOf(const platform::Weak<platform::Image>& image) {
        return image->rectTransform().ScreenRect();
    }

    std::optional<testsupport::ScopedTexts> texts_;
    MessageController* messages_ = nullptr;
    GameOver* gameOver_ = nullptr;
    int savedW_ = 0;
    int savedH_ = 0;
};

TEST_F(NoticePanelsDrawTest, TheBubblesAndTheirTailsAreDrawnInTheirColours) {
    messages_->ShowMessage("Mom: Have you eaten today? And why is your car a bicycle?", false);
    messages_->OpenMessageParrot();
    FrameStepper::Step(30);
    const Shot shot("messages");

    const Color say = messages_->SayImage->color;
    const Rect bubble = RectOf(messages_->SayImage);
    // Sampled just inside the left edge at half height, to hit the bubble's fill and not its
    // outline or the middle of the text.
    EXPECT_TRUE(Shot::Near(shot.At(bubble.x + 12, bubble.y + bubble.h / 2), say));
    const Rect tail = RectOf(messages_->SayTailImage);
    // The tail is sampled at 70 per cent of its height: one that starts at 100 and is 20 high is
    // read at 114.
    EXPECT_TRUE(Shot::Near(shot.At(tail.x + tail.w * 0.5f, tail.y + tail.h * 0.7f), say));
    EXPECT_LE(bubble.Right(), Width) << "the bubble stays on the screen";

    const Rect parrot = RectOf(messages_->ParrotSayImage);
    EXPECT_TRUE(Shot::Near(shot.At(parrot.x + 12, parrot.y + parrot.h / 2),
                           messages_->ParrotSayImage->color));
    EXPECT_LE(parrot.Right(), Width);
}

TEST_F(NoticePanelsDrawTest, AWarningCardCoversTheScreenBehindAVeil) {
    // This shot has to come before the warning is shown, as it is the unveiled reference. The
    // point lies near the corner, away from the card in the middle, so the veil alone should
    // darken it.
    const Color before = Shot("before_warning").At(20, 20);
    GameOver::ShowWarning(Stat::Health);
    FrameStepper::Step(2);
    const Shot shot("warning");
    EXPECT_LT(Shot::Brightness(shot.At(20, 20)), Shot::Brightness(before));
    // The point is 270 across and 500 down, 20 below the exact middle of the screen and within the
    // card's face.
    EXPECT_TRUE(Shot::Near(shot.At(Width / 2.0f, Height / 2.0f + 20), Palette::Night()));
}

TEST_F(NoticePanelsDrawTest, TheBankruptcyCardIsDrawn) {
    // Called on the class, not on an object, so the panel built in SetUp has to be in the scene
    // already.
    GameOver::OnBankrupt();
    FrameStepper::Step(2);
    const Shot shot("bankrupt");
    EXPECT_TRUE(Shot::Near(shot.At(Width / 2.0f, Height / 2.0f + 20), Palette::Night()));
}
