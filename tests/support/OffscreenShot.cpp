/*
 * Draws the interface once, in the constructor, then saves the picture and copies its pixels to
 * memory. At reads that copy, so later changes to the scene do not show in it.
 */
#include "support/OffscreenShot.h"

#include <filesystem>

#include "platform/render/SdlRenderer.h"
#include "platform/widgets/UiSystem.h"
#include "support/ScreenShot.h"

namespace testsupport {

OffscreenShot::OffscreenShot(const std::string& name)
    : target_(Width, Height), pixels_(static_cast<std::size_t>(Width) * Height * 4) {
    platform::SdlRenderer renderer(target_.Renderer());
    platform::UiSystem::Layout();
    renderer.BeginFrame(Width, Height, platform::Color::Black());
    platform::UiSystem::Draw(renderer);
    renderer.EndFrame();
    // A failed save is only remembered here; the test has to check saved() itself.
    saved_ = target_.SavePng((ScreenShot::Folder() / (name + ".png")).string());
    SDL_RenderReadPixels(target_.Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(),
                         Width * 4);
}

platform::Color OffscreenShot::At(float x, float y) const {
    // The point must lie inside the frame and is cut down to a whole pixel: (10.7, 2) is pixel 2 *
    // 540 + 10 = 1090, whose bytes start at 4360.
    const std::size_t at = static_cast<std::size_t>(y) * Width + static_cast<std::size_t>(x);
    const Uint8* p = &pixels_[at * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
}

}  // namespace testsupport
