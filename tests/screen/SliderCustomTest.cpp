/*
 * Tests an animated bar whose filled part is a masked window onto a wide strip of stripes. The
 * fixture writes small SVG strips to a temporary folder, points the sprite library there and has
 * SliderCustom cut them into frames. Tests then build a bar, advance time with FrameStepper and
 * check the picture, its offset and the column n. A recording renderer supplies the width that is
 * really drawn inside the mask. The frames and the library root are static, so set-up and
 * tear-down have to replace and restore them around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/render/SpriteLibrary.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/UiSystem.h"
#include "screen/SliderCustom.h"
#include "support/FrameStepper.h"
#include "support/RecordingRenderer.h"
#include "support/UiTest.h"

using platform::GameObject;
using platform::Image;
using testsupport::FrameStepper;

namespace {

// A full bar 100 units high, its filled part the window over the strip: one
// strip pixel is 100 / 128 units, and the 512-pixel strip covers the 300-unit
// bar from its last frame just so.
class SliderCustomTest : public testsupport::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // One folder per process: the cases run side by side.
        folder_ = std::filesystem::temp_directory_path() /
                  ("coinspire_slider_custom_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        Svg("strip.svg", 512, 128);
        // The coffee strip is 32 pixels taller than the 128 of the plain one, which gives it a
        // bottom part to be shown.
        Svg("coffee.svg", 512, 160);
        Svg("narrow.svg", 200, 128);
        Svg("still.svg", 64, 16);
        // As long as the game's strips.
        Svg("long.svg", 2048, 128);
        savedRoot_ = platform::SpriteLibrary::Root();
        // The root has to change before Initiate, which gets bare file names. Clearing the library
        // drops what was loaded under the previous root.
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

    // Built as the work rows build theirs: the stripes on the bar, the
    // picture in the bar's filled part.
    SliderCustom* Bar(platform::Rect place = {20, 40, 300, 100}, float value = 1) {
        GameObject* track = Place(canvas, "Bar", place);
        // The track stays off while its parts are put together, because a SliderCustom that finds
        // no image disables itself. It is switched on once the image is set.
        track->SetActive(false);
        auto* slider = track->AddComponent<platform::Slider>();
        GameObject* window = Place(track, "Fill", {0, 0, place.w, place.h});
        window->Transform().Stretch();
        window->AddComponent<platform::Mask>();
        slider->fillRect = window;
        slider->SetValue(value);
        GameObject* holder = Place(window, "Stripes", {0, 0, place.w, place.h});
        holder->Transform().Stretch();
        Image* image = holder->AddComponent<Image>();
        auto* bar = track->AddComponent<SliderCustom>();
        bar->image = image;
        track->SetActive(true);
        platform::UiSystem::Layout();
        return bar;
    }

    // One strip pixel on a bar 100 units high: 100 / 128 = 0.78125 units.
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
    // Neither a strip 200 pixels wide nor one of 64 by 16 yields frames, so both lists end up
    // empty and the bar falls back to the still picture.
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
    // The full strip keeps its proportions: 512 pixels become 400 units.
    EXPECT_FLOAT_EQ(rect.sizeDelta.x, 512 * Unit());

    // 0.25 s at one period per second: 32 frames back, wrapped to 96.
    FrameStepper::Step(1, 0.25);
    EXPECT_FLOAT_EQ(bar->n, 96);
    FrameStepper::Step(1, 0.25);
    // The picture is placed from the old n before n advances. This step shows column 96, an offset
    // of -75 units, and leaves n at 64 for the next one.
    EXPECT_FLOAT_EQ(rect.anchoredPosition.x, -96 * Unit()) << "the frame of the last position";
    EXPECT_FLOAT_EQ(bar->n, 64);
}

TEST_F(SliderCustomTest, TheCoffeeLookShowsTheBottomOfItsStrip) {
    SliderCustom* bar = Bar();
    bar->sliderType = SliderCustom::SliderType::Coffee;
    // A step of zero time applies the new look without moving the stripes.
    FrameStepper::Step(1, 0);
    const platform::RectTransform& rect = bar->image->gameObject().Transform();
    EXPECT_EQ(bar->image->sprite, "coffee.svg");
    // The strip is 160 pixels high and the window shows 128, so it shifts by the remaining 32, or
    // 25 units.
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

// The stripes drawn inside the filled part: their width on screen, 0 when
// nothing of them shows.
float DrawnStripes(const char* sprite) {
    testsupport::RecordingRenderer renderer;
    platform::UiSystem::Layout();
    platform::UiSystem::Draw(renderer);
    std::vector<platform::Rect> clips;
    float drawn = 0;
    for (const auto& call : renderer.Calls()) {
        using Kind = testsupport::RecordingRenderer::Kind;
        if (call.kind == Kind::PushClip) clips.push_back(call.rect);
        if (call.kind == Kind::PopClip) clips.pop_back();
        if (call.kind != Kind::Sprite || call.text != sprite || clips.empty()) continue;
        // Only the innermost clip is applied, and sprites drawn outside any clip were skipped
        // above.
        const platform::Rect clip = clips.back();
        const float left = std::max(call.rect.x, clip.x);
        const float right = std::min(call.rect.x + call.rect.w, clip.x + clip.w);
        // Pieces are added up because one may not be enough: at a scale of 15 / 128 a 2048-pixel
        // strip is 240 units long, less than a 495-unit bar. Overlapping pieces would count twice.
        drawn += std::max(0.0f, right - left);
    }
    return drawn;
}

// The parameter is the slider's value as a fraction. On the 495-unit bar the four values expect 0,
// 165, 330 and 495 units of stripes.
class SliderCustomFillTest : public SliderCustomTest, public testing::WithParamInterface<float> {};

// A bar as long as the game's, 33 times its height, at every frame from the
// first to the last column.
TEST_P(SliderCustomFillTest, TheStripesFillTheValueOfTheBarsWidth) {
    SliderCustom::Initiate("long.svg", "long.svg", "still.svg");
    constexpr float Width = 495;
    SliderCustom* bar = Bar({20, 40, Width, 15}, GetParam());
    for (const float column : {0.0f, 64.0f, 127.0f}) {
        // Setting n by hand and stepping by zero time draws exactly that column. Column 127 is the
        // last, where the window reaches furthest along the strip.
        bar->n = column;
        FrameStepper::Step(1, 0);
        EXPECT_NEAR(DrawnStripes("long.svg"), GetParam() * Width, 0.5f) << "at column " << column;
    }
    bar->SetEnabled(false);
    EXPECT_NEAR(DrawnStripes("still.svg"), GetParam() * Width, 0.5f) << "the still picture";
}

INSTANTIATE_TEST_SUITE_P(Fills, SliderCustomFillTest, testing::Values(0.0f, 1.0f / 3, 2.0f / 3, 1.0f));

// The holder is already active when the component is added, so the missing image is noticed at
// once.
TEST_F(SliderCustomTest, ABarWithoutAnImageSwitchesItselfOff) {
    GameObject* holder = Place(canvas, "Bare", {0, 0, 10, 10});
    auto* bar = holder->AddComponent<SliderCustom>();
    EXPECT_FALSE(bar->enabled());
}

}  // namespace
