#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "end_of_life/GameOver.h"
#include "phone/MessageController.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/SdlRenderer.h"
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
#include "support/ScopedTexts.h"

using platform::Color;
using platform::Rect;
using platform::UiSystem;
using testsupport::FrameStepper;

namespace {

constexpr int Width = 540;
constexpr int Height = 960;

// The frame as the game would draw it, kept as a PNG beside the test run so
// a person can look at it, and read back for the checks.
class Shot {
public:
    explicit Shot(const std::string& name) : target_(Width, Height), pixels_(Width * Height * 4) {
        platform::SdlRenderer renderer(target_.Renderer());
        UiSystem::Layout();
        renderer.BeginFrame(Width, Height, Color::Black());
        UiSystem::Draw(renderer);
        renderer.EndFrame();
        const std::filesystem::path folder = std::filesystem::current_path() / "screenshots";
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(target_.SavePng((folder / (name + ".png")).string()));
        SDL_RenderReadPixels(target_.Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(),
                             Width * 4);
    }

    Color At(float x, float y) const {
        const std::size_t at = static_cast<std::size_t>(y) * Width + static_cast<std::size_t>(x);
        const Uint8* p = &pixels_[at * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }

private:
    platform::OffscreenTarget target_;
    std::vector<Uint8> pixels_;
};

bool Near(Color a, Color b) {
    constexpr float Tolerance = 3 / 255.0f;
    return std::abs(a.r - b.r) <= Tolerance && std::abs(a.g - b.g) <= Tolerance &&
           std::abs(a.b - b.b) <= Tolerance;
}

float Brightness(Color c) { return c.r + c.g + c.b; }

std::vector<LocalizationTextRecord> ShownTexts() {
    std::vector<LocalizationTextRecord> texts{
        {"Health25", "", "Your health is below a quarter. Eat something green, see a doctor."},
        {"Warning", "", "Warning"},
        {"OK", "", "OK"},
        {"BankruptTitle", "", "Bankrupt!"},
        {"BankruptText", "",
         "The bills ate everything: clothes, car, home, food and courses are gone."},
    };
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
        savedW_ = UiSystem::ScreenWidth();
        savedH_ = UiSystem::ScreenHeight();
        UiSystem::SetScreenSize(Width, Height);
        platform::SpriteLibrary::SetRoot(std::filesystem::path(COINSPIRE_DATA_DIR) / "art");
        platform::Scene& scene = LoadEmptyScene("Game");
        texts_.emplace(ShownTexts());
        platform::GameObject* canvas = UiBuilder::Canvas(scene, "Canvas");
        UiBuilder::Panel(canvas, "Background", Palette::Deep())->gameObject().Transform().Stretch();
        messages_ = MessagePanelBuilder::Build(canvas);
        gameOver_ = GameOverPanelBuilder::Build(canvas);
        FrameStepper::Step(30);
    }
    void TearDown() override {
        UiSystem::SetScreenSize(savedW_, savedH_);
        EngineTest::TearDown();
    }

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
    EXPECT_TRUE(Near(shot.At(bubble.x + 12, bubble.y + bubble.h / 2), say));
    const Rect tail = RectOf(messages_->SayTailImage);
    EXPECT_TRUE(Near(shot.At(tail.x + tail.w * 0.6f, tail.y + 2), say));
    EXPECT_LE(bubble.Right(), Width) << "the bubble stays on the screen";

    const Rect parrot = RectOf(messages_->ParrotSayImage);
    EXPECT_TRUE(
        Near(shot.At(parrot.x + 12, parrot.y + parrot.h / 2), messages_->ParrotSayImage->color));
    EXPECT_LE(parrot.Right(), Width);
}

TEST_F(NoticePanelsDrawTest, AWarningCardCoversTheScreenBehindAVeil) {
    const Color before = Shot("before_warning").At(20, 20);
    GameOver::ShowWarning(Stat::Health);
    FrameStepper::Step(2);
    const Shot shot("warning");
    EXPECT_LT(Brightness(shot.At(20, 20)), Brightness(before));
    EXPECT_TRUE(Near(shot.At(Width / 2.0f, Height / 2.0f + 20), Palette::Night()));
}

TEST_F(NoticePanelsDrawTest, TheBankruptcyCardIsDrawn) {
    GameOver::OnBankrupt();
    FrameStepper::Step(2);
    const Shot shot("bankrupt");
    EXPECT_TRUE(Near(shot.At(Width / 2.0f, Height / 2.0f + 20), Palette::Night()));
}
