/*
 * Checks what an image sends to the renderer: a plain or rounded fill without a sprite, or a
 * sprite fitted into its rectangle. Each test places images on the canvas, draws the whole
 * interface into a recording renderer and compares the recorded calls. The sprite tests write a
 * small SVG into a temporary folder and point the shared sprite library at it, then restore the
 * old folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/render/SpriteLibrary.h"
#include "platform/widgets/CanvasScaler.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/UiSystem.h"
#include "support/RecordingRenderer.h"
#include "support/UiTest.h"

namespace {

using platform::Color;
using platform::Image;
using platform::Rect;
using testsupport::RecordingRenderer;

class ImageTest : public testsupport::UiTest {
protected:
    Image* AddImage(Rect rect) { return Place(canvas, "Image", rect)->AddComponent<Image>(); }

    // A new renderer for each call means that the list holds the draws of this pass alone. It is
    // returned by value, as the renderer ends with the function.
    std::vector<RecordingRenderer::Call> DrawAll() {
        RecordingRenderer renderer;
        platform::UiSystem::Draw(renderer);
        return renderer.Draws();
    }
};

TEST_F(ImageTest, PlainImageFillsItsRectangleInItsColour) {
    Image* image = AddImage({10, 20, 100, 50});
    image->color = {0.2f, 0.4f, 0.6f, 0.8f};
    auto draws = DrawAll();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].kind, RecordingRenderer::Kind::FillRect);
    EXPECT_EQ(draws[0].rect, (Rect{10, 20, 100, 50}));
    EXPECT_EQ(draws[0].color, image->color);
}

TEST_F(ImageTest, TintMultipliesTheColourAndAlphaIsTheOpacity) {
    Image* image = AddImage({0, 0, 10, 10});
    image->color = {1, 0.5f, 1, 0.5f};
    image->tint = {0.5f, 1, 0, 0.5f};
    auto draws = DrawAll();
    ASSERT_EQ(draws.size(), 1u);
    // Each channel is the product of colour and tint: 1 * 0.5, 0.5 * 1, 1 * 0, and 0.5 * 0.5 for
    // the opacity.
    EXPECT_EQ(draws[0].color, (Color{0.5f, 0.5f, 0, 0.25f}));
}

TEST_F(ImageTest, FullyTransparentImageDrawsNothing) {
    // Either factor can make the product transparent: the first image has an opacity of 0 in its
    // colour, the second in its tint.
    AddImage({0, 0, 10, 10})->color = Color::White().WithAlpha(0);
    AddImage({0, 0, 10, 10})->tint = Color::Clear();
    EXPECT_TRUE(DrawAll().empty());
}

TEST_F(ImageTest, DisabledImageOrInactiveObjectDrawsNothing) {
    AddImage({0, 0, 10, 10})->SetEnabled(false);
    AddImage({0, 0, 10, 10})->gameObject().SetActive(false);
    EXPECT_TRUE(DrawAll().empty());
}

TEST_F(ImageTest, CornerRadiusIsInLayoutUnitsAndScalesWithTheCanvas) {
    auto* scaler = canvas->AddComponent<platform::CanvasScaler>();
    scaler->referenceResolution = {270, 480};  // the 540x960 screen is twice that
    Image* image = AddImage({10, 10, 50, 50});
    image->cornerRadius = 8;
    // The scaler was added after the set-up, so a new layout is needed before its scale of 2
    // reaches the rectangles; the radius of 8 is then drawn as 16.
    platform::UiSystem::Layout();
    auto draws = DrawAll();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].kind, RecordingRenderer::Kind::FillRoundedRect);
    EXPECT_FLOAT_EQ(draws[0].radius, 16);
    EXPECT_EQ(draws[0].rect, (Rect{20, 20, 100, 100}));
}

// A picture in a throwaway art folder, so the drawn size comes from a real file.
class ImageSpriteTest : public ImageTest {
protected:
    void SetUp() override {
        ImageTest::SetUp();
        // Must be read before SetRoot replaces it, or TearDown could not put the former folder
        // back.
        savedRoot_ = platform::SpriteLibrary::Root();
        // The process id keeps test processes that run at the same time from deleting each other's
        // files.
        root_ = std::filesystem::temp_directory_path() /
                ("coinspire-image-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // any test draws it. Its 200 by 100 size gives the 2:1 shape that the expected rectangles
        // rest on.
        std::ofstream(root_ / "wide.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100"></svg>)";
        platform::SpriteLibrary::SetRoot(root_);
    }

    void TearDown() override {
        // The library is pointed away from the folder before the folder is deleted.
        platform::SpriteLibrary::SetRoot(savedRoot_);
        std::filesystem::remove_all(root_);
        ImageTest::TearDown();
    }

private:
    std::filesystem::path root_;
    std::filesystem::path savedRoot_;
};

TEST_F(ImageSpriteTest, PreserveAspectFitsThePictureInsideItsRectangle) {
    struct Case {
        bool preserve;
        Rect box;
        Rect expected;
    };
    // In the square box the 2:1 picture is limited by the width: 100 by 50, moved down by (100 -
    // 50) / 2 = 25. In the box of 400 by 100 the height limits it: 200 by 100, moved right by (400
    // - 200) / 2 = 100.
    const Case cases[] = {
        {false, {0, 0, 100, 100}, {0, 0, 100, 100}},
        {true, {0, 0, 100, 100}, {0, 25, 100, 50}},   // taller box: bands above and below
        {true, {0, 0, 400, 100}, {100, 0, 200, 100}},  // wider box: bands left and right
    };
    for (const Case& c : cases) {
        Image* image = AddImage(c.box);
        image->sprite = "wide.svg";
        image->preserveAspect = c.preserve;
        image->color = {1, 0, 0, 0.5f};
        auto draws = DrawAll();
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_EQ(draws[0].kind, RecordingRenderer::Kind::Sprite);
        EXPECT_EQ(draws[0].text, "wide.svg");
        EXPECT_EQ(draws[0].rect, c.expected) << "preserve " << c.preserve;
        EXPECT_EQ(draws[0].color, image->color);
        // The image stays on the canvas, so it is switched off; otherwise the next turn would
        // record two draws instead of one.
        image->gameObject().SetActive(false);
    }
}

}  // namespace
