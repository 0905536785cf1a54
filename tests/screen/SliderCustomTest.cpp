#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/render/SpriteLibrary.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/UiSystem.h"
#include "screen/SliderCustom.h"
#include "support/FrameStepper.h"
#include "support/UiTest.h"

using platform::GameObject;
using platform::Image;
using testsupport::FrameStepper;

namespace {

// A strip in a 100-unit-high window: one strip pixel is 100 / 128 units.
class SliderCustomTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // One folder per process: the cases run side by side.
        folder_ = std::filesystem::temp_directory_path() /
                  ("coinspire_slider_custom_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        Svg("strip.svg", 512, 128);
        Svg("coffee.svg", 512, 160);
        Svg("narrow.svg", 200, 128);
        Svg("still.svg", 64, 16);
        savedRoot_ = platform::SpriteLibrary::Root();
        platform::SpriteLibrary::SetRoot(folder_);
        platform::SpriteLibrary::Clear();
        SliderCustom::Initiate("strip.svg", "coffee.svg", "still.svg");
    }
    void TearDown() override {
        SliderCustom::Initiate("", "", "");
        platform::SpriteLibrary::SetRoot(savedRoot_);
        platform::SpriteLibrary::Clear();
        std::filesystem::remove_all(folder_);
        UiTest::TearDown();
    }

    void Svg(const char* name, int width, int height) const {
        std::ofstream(folder_ / name) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""
                                      << width << "\" height=\"" << height << "\"></svg>";
    }

    SliderCustom* Bar() {
        GameObject* window = Place(canvas, "Window", {0, 0, 400, 100});
        window->AddComponent<platform::Mask>();
        GameObject* holder = Place(window, "Stripes", {0, 0, 400, 100});
        holder->SetActive(false);
        Image* image = holder->AddComponent<Image>();
        auto* bar = holder->AddComponent<SliderCustom>();
        bar->image = image;
        holder->SetActive(true);
        platform::UiSystem::Layout();
        return bar;
    }

    static float Unit() { return 100.0f / SliderCustom::numb; }

    std::filesystem::path folder_;
    std::filesystem::path savedRoot_;
};

TEST_F(SliderCustomTest, EachStripIsCutIntoOneFramePerColumn) {
    ASSERT_EQ(SliderCustom::activeSprites.size(), 128u);
    ASSERT_EQ(SliderCustom::coffeeSprites.size(), 128u);
    EXPECT_EQ(SliderCustom::activeSprites[37].column, 37);
    EXPECT_EQ(SliderCustom::activeSprites[37].sprite, "strip.svg");
    EXPECT_EQ(SliderCustom::activeSprites[0].stripWidth, 512);
    EXPECT_EQ(SliderCustom::inactiveSprite, "still.svg");
}

TEST_F(SliderCustomTest, AStripTooSmallForTheFramesIsRefused) {
    SliderCustom::Initiate("narrow.svg", "still.svg", "still.svg");
    EXPECT_TRUE(SliderCustom::activeSprites.empty());
    EXPECT_TRUE(SliderCustom::coffeeSprites.empty());
    SliderCustom* bar = Bar();
    EXPECT_EQ(bar->image->sprite, "still.svg") << "without frames the bar stands still";
}

TEST_F(SliderCustomTest, TheWindowRunsBackwardsAlongTheStripAndWraps) {
    SliderCustom* bar = Bar();
    const platform::RectTransform& rect = bar->image->gameObject().Transform();
    EXPECT_EQ(bar->image->sprite, "strip.svg");
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, 0);
    EXPECT_FLOAT_EQ(rect.sizeDelta.x, 512 * Unit());

    // 0.25 s at one period per second: 32 frames back, wrapped to 96.
    FrameStepper::Step(1, 0.25);
    EXPECT_FLOAT_EQ(bar->n, 96);
    FrameStepper::Step(1, 0.25);
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, -96 * Unit()) << "the frame of the last position";
    EXPECT_FLOAT_EQ(bar->n, 64);
}

TEST_F(SliderCustomTest, TheCoffeeLookShowsTheBottomOfItsStrip) {
    SliderCustom* bar = Bar();
    bar->sliderType = SliderCustom::SliderType::Coffee;
    FrameStepper::Step(1, 0);
    const platform::RectTransform& rect = bar->image->gameObject().Transform();
    EXPECT_EQ(bar->image->sprite, "coffee.svg");
    EXPECT_FLOAT_EQ(rect.anchoredPosition.y, -32 * Unit());
}

TEST_F(SliderCustomTest, DisablingShowsTheStillPictureAcrossTheWindow) {
    SliderCustom* bar = Bar();
    bar->SetEnabled(false);
    EXPECT_FALSE(bar->enabled());
    EXPECT_EQ(bar->image->sprite, "still.svg");
    EXPECT_FLOAT_EQ(bar->image->gameObject().Transform().anchorMax.x, 1);

    bar->SetEnabled(true);
    EXPECT_TRUE(bar->enabled());
    EXPECT_EQ(bar->image->sprite, "strip.svg");
    EXPECT_FLOAT_EQ(bar->n, 0) << "enabling starts from the first frame";
}

TEST_F(SliderCustomTest, ABarWithoutAnImageSwitchesItselfOff) {
    GameObject* holder = Place(canvas, "Bare", {0, 0, 10, 10});
    auto* bar = holder->AddComponent<SliderCustom>();
    EXPECT_FALSE(bar->enabled());
}

}  // namespace
