#include "platform/render/OffscreenTarget.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>

#include "platform/log/DebugLog.h"

namespace platform {

OffscreenTarget::OffscreenTarget(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                              SDL_PIXELFORMAT_RGB888)) {
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_.get());
    if (renderer_ == nullptr) DebugLog::Error(std::string("OffscreenTarget: ") + SDL_GetError());
}

OffscreenTarget::~OffscreenTarget() {
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
}

bool OffscreenTarget::SavePng(const std::string& path) const {
    if (renderer_ == nullptr) return false;
    SDL_RenderFlush(renderer_);
    if (IMG_SavePNG(surface_.get(), path.c_str()) == 0) return true;
    DebugLog::Error("OffscreenTarget: cannot write " + path + ": " + IMG_GetError());
    return false;
}

}  // namespace platform
