/*
 * Draws the interface once, in the constructor, at the size UiSystem has at that moment, then
 * writes the picture to disk and copies its pixels for At. A failed save marks the test as failed
 * without stopping it, so the pixels are still read.
 */
#include "support/ScreenShot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>

#include "platform/render/SdlRenderer.h"
#include "platform/widgets/UiSystem.h"

namespace testsupport {

using platform::Color;
using platform::UiSystem;

// The target and the buffer are sized from width_ and height_, so those two must stay declared
// before them.
ScreenShot::ScreenShot(const std::string& name)
    : width_(UiSystem::ScreenWidth()),
      height_(UiSystem::ScreenHeight()),
      target_(width_, height_),
      pixels_(static_cast<std::size_t>(width_) * height_ * 4) {
    platform::SdlRenderer renderer(target_.Renderer());
    UiSystem::Layout();
    renderer.BeginFrame(width_, height_, Color::Black());
    UiSystem::Draw(renderer);
    renderer.EndFrame();
    EXPECT_TRUE(target_.SavePng((Folder() / (name + ".png")).string()));
    // RGBA32 puts the bytes in the order red, green, blue, alpha on any machine, as At expects;
    // width_ * 4 is the length of a row in bytes.
    SDL_RenderReadPixels(target_.Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(),
                         width_ * 4);
}

std::filesystem::path ScreenShot::Folder() {
    // Per user: another user's run may own a folder of the same name.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("coinspire-screenshots-" + std::to_string(getuid()));
    std::filesystem::create_directories(folder);
    return folder;
}

Color ScreenShot::At(float x, float y) const {
    // The point must lie inside the picture. At a width of 100, (3.9, 2.5) falls in pixel 2 * 100
    // + 3 = 203.
    const std::size_t at = static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x);
    const Uint8* p = &pixels_[at * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
}

bool ScreenShot::Near(Color a, Color b) {
    // A channel of 100 matches 102 but not 104, out of 255. Alpha is not compared.
    constexpr float Tolerance = 3 / 255.0f;
    return std::abs(a.r - b.r) <= Tolerance && std::abs(a.g - b.g) <= Tolerance &&
           std::abs(a.b - b.b) <= Tolerance;
}

}  // namespace testsupport
