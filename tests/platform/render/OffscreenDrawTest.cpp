/*
 * Draws through the SDL renderer into small offscreen targets and reads the pixels back, so the
 * tests judge real output and not recorded calls. Snapshot copies a target's pixels once and
 * answers questions about single pixels or the bounds of everything inked; drawing done later
 * needs a new Snapshot. The first tests cover fills, blending, clips, rounded corners, text and
 * saving to PNG. The panel tests draw the same shape through the mesh and through the cache and
 * compare the two targets byte by byte.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/OffscreenTarget.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/TextLayout.h"
#include "support/EngineTest.h"

namespace {

using platform::Color;
using platform::HAlign;
using platform::Rect;
using platform::TextStyle;
using platform::VAlign;

constexpr Color Background{0, 0, 0.5f, 1};
constexpr Color Red{1, 0, 0, 1};
constexpr Color Green{0, 1, 0, 1};

struct Pixel {
    int r, g, b;
};

// The pixels of a target as they are now, read back once.
class Snapshot {
public:
    // RGBA32 puts the bytes in the order r, g, b, a in memory whatever the machine's byte order,
    // which is what At relies on. A failed read marks the test as failed but does not stop it, as
    // a constructor cannot use the ASSERT macros.
    Snapshot(SDL_Renderer* renderer, int width, int height)
        : width_(width), height_(height), rgba_(static_cast<std::size_t>(width * height) * 4) {
        EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba_.data(),
                                       width * 4),
                  0)
            << SDL_GetError();
    }

    // Rows are packed without padding, so in a picture 64 wide the pixel (5, 2) starts at byte (2
    // * 64 + 5) * 4 = 532. The coordinates must lie inside the picture. Alpha is left out.
    Pixel At(int x, int y) const {
        const Uint8* p = &rgba_[static_cast<std::size_t>(y * width_ + x) * 4];
        return {p[0], p[1], p[2]};
    }

    bool Is(int x, int y, Color color) const {
        const Pixel p = At(x, y);
        // Half blue is 127.5 on the 0 to 255 scale and has to be stored as a whole number, so two
        // levels of slack absorb rounding.
        auto near = [](int channel, float value) { return std::abs(channel - value * 255) <= 2; };
        return near(p.r, color.r) && near(p.g, color.g) && near(p.b, color.b);
    }

    // The smallest rectangle holding every pixel with red or green in it
    // (the backgrounds here have neither).
    Rect Ink() const {
        // The bounds start inside out, so the first inked pixel sets all four; right still being
        // -1 afterwards means that nothing was inked.
        int left = width_, top = height_, right = -1, bottom = -1;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const Pixel p = At(x, y);
                // The threshold also skips the faintest edge pixels of smoothed glyphs and
                // corners, so the bounds follow the clearly visible ink.
                if (p.r < 100 && p.g < 100) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        if (right < 0) return {};
        // The bounds are inclusive pixel indices, so the size needs the extra one: left 8 and
        // right 23 give a width of 16.
        return {static_cast<float>(left), static_cast<float>(top),
                static_cast<float>(right - left + 1), static_cast<float>(bottom - top + 1)};
    }

private:
    int width_;
    int height_;
    std::vector<Uint8> rgba_;
};

// Draws into a small surface with the same renderer the game uses and reads
// the pixels back.
class OffscreenDrawTest : public testsupport::EngineTest {
protected:
    static constexpr int W = 64;
    static constexpr int H = 64;

    void SetUp() override {
        EngineTest::SetUp();
        // A fatal failure here keeps the test body from running without a renderer to draw with.
        ASSERT_NE(target.Renderer(), nullptr);
        renderer.BeginFrame(W, H, Background);
    }

    Snapshot Read() const { return Snapshot(target.Renderer(), W, H); }

    // Must be declared before renderer, which is built from it and, as members are destroyed in
    // reverse order, also goes first.
    platform::OffscreenTarget target{W, H};
    platform::SdlRenderer renderer{target.Renderer()};
};

TEST_F(OffscreenDrawTest, FilledRectCoversExactlyItsPixels) {
    // Starting at 8 with size 16, the fill owns pixels 8 to 23 on both axes; 7 and 24 are the
    // first ones outside.
    renderer.FillRect({8, 8, 16, 16}, Red);
    const Snapshot shot = Read();
    EXPECT_TRUE(shot.Is(8, 8, Red));
    EXPECT_TRUE(shot.Is(23, 23, Red));
    EXPECT_TRUE(shot.Is(7, 8, Background));
    EXPECT_TRUE(shot.Is(24, 23, Background));
    EXPECT_TRUE(shot.Is(8, 24, Background));
    EXPECT_TRUE(shot.Is(60, 60, Background));
}

TEST_F(OffscreenDrawTest, TranslucentColourBlendsOverWhatIsBelow) {
    renderer.FillRect({0, 0, W, H}, Color::Black());
    renderer.FillRect({0, 0, 10, 10}, Color::White().WithAlpha(0.5f));
    const Snapshot shot = Read();
    const Pixel p = shot.At(5, 5);
    // Half of white over black is 0.5 * 255 = 127.5 in each channel.
    EXPECT_NEAR(p.r, 128, 3);
    EXPECT_NEAR(p.g, 128, 3);
    EXPECT_NEAR(p.b, 128, 3);
}

TEST_F(OffscreenDrawTest, NestedClipsCutDrawingToTheirOverlap) {
    renderer.PushClip({0, 0, 32, 32});
    renderer.PushClip({16, 16, 32, 32});
    // The clips span 0 to 32 and 16 to 48, so only pixels 16 to 31 on both axes may turn red.
    renderer.FillRect({0, 0, W, H}, Red);
    renderer.PopClip();
    // The band starts at y 40, wholly below the outer clip, so it leaves a mark only if PopClip
    // removed too much.
    renderer.FillRect({0, 40, W, 8}, Green);  // only the outer clip now
    renderer.PopClip();

    Snapshot shot = Read();
    EXPECT_TRUE(shot.Is(16, 16, Red));
    EXPECT_TRUE(shot.Is(31, 31, Red));
    EXPECT_TRUE(shot.Is(15, 20, Background));
    EXPECT_TRUE(shot.Is(32, 20, Background));
    EXPECT_TRUE(shot.Is(20, 45, Background)) << "the outer clip ends at y 32";

    renderer.FillRect({0, 40, W, 8}, Green);
    shot = Read();
    EXPECT_TRUE(shot.Is(60, 45, Green)) << "no clip after both pops";
}

TEST_F(OffscreenDrawTest, DisjointClipsDrawNothing) {
    renderer.PushClip({0, 0, 10, 10});
    renderer.PushClip({20, 20, 10, 10});
    renderer.FillRect({0, 0, W, H}, Red);
    // Filling plain and rounded rectangles are separate calls, so both have to respect the closed
    // clip.
    renderer.FillRoundedRect({0, 0, W, H}, 8, Red);
    EXPECT_EQ(Read().Ink(), Rect{});
}

TEST_F(OffscreenDrawTest, NewFrameForgetsTheClips) {
    // Left unpopped on purpose: the far corner can only turn green if BeginFrame drops it.
    renderer.PushClip({0, 0, 4, 4});
    renderer.BeginFrame(W, H, Background);
    renderer.FillRect({0, 0, W, H}, Green);
    EXPECT_TRUE(Read().Is(60, 60, Green));
}

TEST_F(OffscreenDrawTest, RoundedRectLeavesItsCornersOpen) {
    renderer.FillRoundedRect({0, 0, 40, 40}, 12, Red);
    const Snapshot shot = Read();
    EXPECT_TRUE(shot.Is(20, 20, Red));
    EXPECT_TRUE(shot.Is(20, 1, Red)) << "middle of the top edge";
    EXPECT_TRUE(shot.Is(1, 20, Red)) << "middle of the left edge";
    EXPECT_TRUE(shot.Is(38, 20, Red)) << "middle of the right edge";
    // The arc's centre is (12, 12). The middle of this pixel is 10.5 away on both axes, about 14.8
    // in all, which is beyond the radius of 12.
    EXPECT_TRUE(shot.Is(1, 1, Background));
    EXPECT_TRUE(shot.Is(38, 38, Background));
    EXPECT_TRUE(shot.Is(45, 20, Background));
}

TEST_F(OffscreenDrawTest, TextInksInsideItsPlacedBlockInItsColour) {
    TextStyle style;
    style.size = 32;
    style.color = Green;
    style.align = HAlign::Center;
    style.valign = VAlign::Middle;
    const Rect box{0, 0, W, H};
    renderer.DrawText("Hi", style, box);

    // The layout is asked separately where the block should lie, so the drawn ink is compared with
    // that and not with fixed numbers. One pixel of slack allows for smoothed edges.
    const platform::Vec2 size = platform::TextLayout::PreferredSize("Hi", style, W);
    const platform::Vec2 at = platform::TextLayout::Place(size, style, box);
    const Snapshot shot = Read();
    const Rect ink = shot.Ink();
    ASSERT_FALSE(ink.Empty()) << "no text was drawn";
    EXPECT_GE(ink.x, at.x - 1);
    EXPECT_GE(ink.y, at.y - 1);
    EXPECT_LE(ink.Right(), at.x + size.x + 1);
    EXPECT_LE(ink.Bottom(), at.y + size.y + 1);
    // The leftmost ink at half height falls on the upright stem of the "H", so the sample hits a
    // glyph. White text would have equal red and green there.
    const Pixel p = shot.At(static_cast<int>(ink.x), static_cast<int>(ink.Center().y));
    EXPECT_GT(p.g, p.r) << "tinted, not white";
}

TEST_F(OffscreenDrawTest, TextIsClipped) {
    TextStyle style;
    style.size = 40;
    renderer.PushClip({0, 0, W, 10});
    renderer.DrawText("HH", style, {0, 0, W, H});
    const Rect ink = Read().Ink();
    ASSERT_FALSE(ink.Empty());
    EXPECT_LE(ink.Bottom(), 10);
}

TEST_F(OffscreenDrawTest, SavesAPngAndFailsOnAFolderThatIsMissing) {
    // The process id in the name keeps test runs at the same time from writing to one another's
    // file.
    const auto file = std::filesystem::temp_directory_path() /
                      ("coinspire-offscreen-test-" + std::to_string(::getpid()) + ".png");
    renderer.FillRect({0, 0, 8, 8}, Red);
    ASSERT_TRUE(target.SavePng(file.string()));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
    std::filesystem::remove(file);
    EXPECT_FALSE(target.SavePng("/nonexistent-folder/shot.png"));
}

class OffscreenTextAlignTest : public testsupport::EngineTest {};

TEST_F(OffscreenTextAlignTest, AlignmentMovesTheInkAcrossTheBox) {
    struct Case {
        HAlign align;
        float minLeft, maxRight;
    };
    constexpr int Width = 240, Height = 40;
    // The three windows are each 100 wide and sit at the left, middle and right of the 240 pixel
    // box. The word must fit its window whole, so ink placed by another alignment falls outside.
    const Case cases[] = {
        {HAlign::Left, 0, 100},
        {HAlign::Center, 70, 170},
        {HAlign::Right, 140, Width},
    };
    for (const Case& c : cases) {
        // A fresh target for each case keeps the ink of the previous alignment out of the bounds.
        platform::OffscreenTarget target(Width, Height);
        platform::SdlRenderer renderer(target.Renderer());
        renderer.BeginFrame(Width, Height, Color::Black());
        TextStyle style;
        style.size = 24;
        style.align = c.align;
        renderer.DrawText("Coins", style, {0, 0, Width, Height});
        const Rect ink = Snapshot(target.Renderer(), Width, Height).Ink();
        ASSERT_FALSE(ink.Empty());
        EXPECT_GE(ink.x, c.minLeft) << static_cast<int>(c.align);
        EXPECT_LE(ink.Right(), c.maxRight) << static_cast<int>(c.align);
    }
}

}  // namespace

// A cached panel must come out exactly as the triangle fan drawn straight,
// over a background with texture in it, in opaque and translucent colours,
// at whole and fractional places.
class PanelCacheTest : public testsupport::EngineTest {
protected:
    static constexpr int W = 96;
    static constexpr int H = 72;

    // Returns all four channels, so the comparison also notices a difference in alpha, which
    // Snapshot would not show.
    static std::vector<Uint8> Pixels(const platform::OffscreenTarget& target) {
        std::vector<Uint8> rgba(static_cast<std::size_t>(W * H) * 4);
        EXPECT_EQ(SDL_RenderReadPixels(target.Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), W * 4), 0);
        return rgba;
    }
    // Empty when equal, else how many pixels differ, the first and the most.
    static std::string Difference(const std::vector<Uint8>& a, const std::vector<Uint8>& b) {
        int count = 0, most = 0, first = -1;
        for (std::size_t i = 0; i < a.size(); ++i) {
            // Both bytes are promoted to int before the subtraction, so 10 - 20 gives -10 and does
            // not wrap.
            const int d = std::abs(a[i] - b[i]);
            if (d == 0) continue;
            // Four bytes make a pixel, so byte 400 belongs to pixel 100, reported below as x 4, y
            // 1 at a width of 96.
            if (first < 0) first = static_cast<int>(i / 4);
            count += i % 4 == 0 || a[i - i % 4] == b[i - i % 4] ? 1 : 0;
            most = std::max(most, d);
        }
        if (count == 0 && most == 0) return "";
        return std::to_string(count) + " pixels differ, first at " + std::to_string(first % W) + "," +
               std::to_string(first / W) + ", by up to " + std::to_string(most);
    }
    static void Stripes(platform::SdlRenderer& renderer) {
        renderer.BeginFrame(W, H, Background);
        // Stripes 3 wide with gaps of 3 put two different colours under a panel, so a wrong blend
        // or a shifted edge shows up.
        for (int x = 0; x < W; x += 6) renderer.FillRect({static_cast<float>(x), 0, 3, H}, Green.WithAlpha(0.6f));
    }
};

TEST_F(PanelCacheTest, CachedPanelsMatchTheMeshPixelForPixel) {
    struct Case {
        Rect rect;
        float radius;
        Color color;
    };
    // The set includes fractional places, a panel that starts left of the target, and a radius of
    // 40 on a panel 60 wide, which is more than half its shorter side.
    const Case cases[] = {
        {{4, 4, 60, 40}, 12, Red},
        {{4, 4, 60, 40}, 12, Color{0.2f, 0.4f, 0.9f, 0.55f}},
        {{10.5f, 7.25f, 61.5f, 33.75f}, 9.5f, Color{1, 1, 1, 0.3f}},
        {{-6.5f, 20, 50, 60}, 20, Red.WithAlpha(0.8f)},
        {{30, 2, 60, 68}, 40, Color{0.9f, 0.7f, 0.1f, 1}},
        {{2, 50, 90, 14}, 3, Color::Black().WithAlpha(0.4f)},
    };
    platform::OffscreenTarget meshTarget(W, H), cachedTarget(W, H);
    platform::SdlRenderer mesh(meshTarget.Renderer()), cached(cachedTarget.Renderer());
    // A shape is drawn straight when first seen, cut into a texture when seen
    // again and drawn from the cache after that.
    for (int pass = 0; pass < 3; ++pass) {
        for (const Case& c : cases) {
            // Both targets are repainted before each panel, so translucent colours do not build up
            // and a difference belongs to this case alone.
            Stripes(mesh);
            Stripes(cached);
            platform::SdlRenderer::FillRoundedMesh(meshTarget.Renderer(), c.rect, c.radius, c.color);
            cached.FillRoundedRect(c.rect, c.radius, c.color);
            EXPECT_EQ(Difference(Pixels(meshTarget), Pixels(cachedTarget)), "")
                << "pass " << pass << ", panel at " << c.rect.x << "," << c.rect.y << " radius " << c.radius;
        }
    }
}

TEST_F(PanelCacheTest, OneShapeServesEveryColourAndStaysInsideTheClip) {
    platform::OffscreenTarget target(W, H);
    platform::SdlRenderer renderer(target.Renderer());
    for (int frame = 0; frame < 3; ++frame) {
        renderer.BeginFrame(W, H, Background);
        // Both panels have the same size and radius, and their colours swap in the last frame. A
        // colour kept from an earlier frame would therefore show up in the checks below.
        renderer.FillRoundedRect({0, 0, 40, 40}, 8, frame == 2 ? Red : Green);
        // The clip ends at x 68 while the panel would reach 88, so the pixel at x 70 tests the
        // cut.
        renderer.PushClip({48, 0, 20, H});
        renderer.FillRoundedRect({48, 0, 40, 40}, 8, frame == 2 ? Green : Red);
        renderer.PopClip();
    }
    const Snapshot shot(target.Renderer(), W, H);
    EXPECT_TRUE(shot.Is(20, 20, Red));
    EXPECT_TRUE(shot.Is(60, 20, Green));
    EXPECT_TRUE(shot.Is(70, 20, Background)) << "cut by the clip";
    EXPECT_TRUE(shot.Is(0, 0, Background)) << "the corner stays open";
}
