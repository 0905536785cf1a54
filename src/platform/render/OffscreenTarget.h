#pragma once

#include <string>

#include "platform/render/SdlHandles.h"

struct SDL_Renderer;

namespace platform {

// A software renderer drawing into a surface with no window: screenshots and
// headless runs. XRGB so that text edges come out solid in the PNG.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    SDL_Surface* Surface() const { return surface_.get(); }
    // False (and one logged error) when the file cannot be written.
    bool SavePng(const std::string& path) const;

private:
    SurfacePtr surface_;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace platform
