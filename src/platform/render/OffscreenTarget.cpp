/*
 * Renders in software into a memory surface and saves that surface as a PNG. SavePng lets
 * SDL_image encode into a string through a small custom SDL_RWops, then writes the string to disk
 * and checks the stream. If the surface or the renderer cannot be made, renderer_ stays null and
 * SavePng returns false.
 */
#include "platform/render/OffscreenTarget.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "platform/log/DebugLog.h"

namespace platform {
namespace {

// The stream only points at the string InMemory was given, so that string must outlive it.
std::string& Bytes(SDL_RWops* context) { return *static_cast<std::string*>(context->hidden.unknown.data1); }

Sint64 Size(SDL_RWops* context) { return static_cast<Sint64>(Bytes(context).size()); }

// Only appends: the encoder asks where it is, never moves back.
Sint64 Seek(SDL_RWops* context, Sint64 offset, int whence) {
    // Writing always happens at the end, so a zero offset from the current position or the end
    // both answer with the size.
    return offset == 0 && whence != RW_SEEK_SET ? Size(context) : -1;
}

size_t Append(SDL_RWops* context, const void* data, size_t size, size_t count) {
    Bytes(context).append(static_cast<const char*>(data), size * count);
    // SDL counts whole objects here, not bytes.
    return count;
}

size_t ReadNothing(SDL_RWops*, void*, size_t, size_t) { return 0; }

int Close(SDL_RWops* context) {
    SDL_FreeRW(context);
    return 0;
}

// A stream that appends what is written to `bytes`.
SDL_RWops* InMemory(std::string& bytes) {
    SDL_RWops* context = SDL_AllocRW();
    if (context == nullptr) return nullptr;
    context->size = Size;
    context->seek = Seek;
    context->read = ReadNothing;
    context->write = Append;
    context->close = Close;
    context->type = SDL_RWOPS_UNKNOWN;
    context->hidden.unknown.data1 = &bytes;
    return context;
}

}  // namespace

OffscreenTarget::OffscreenTarget(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32,
                                              SDL_PIXELFORMAT_RGB888)) {
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_.get());
    if (renderer_ == nullptr) DebugLog::Error(std::string("OffscreenTarget: ") + SDL_GetError());
}

OffscreenTarget::~OffscreenTarget() {
    // Destroyed in the body because surface_, which it draws into, is released only after the body
    // ends.
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
}

bool OffscreenTarget::SavePng(const std::string& path) const {
    if (renderer_ == nullptr) return false;
    // SDL may hold draw calls back in a batch; without the flush the last ones could be missing
    // from the surface.
    SDL_RenderFlush(renderer_);
    // SDL_image writes through stdio and never sees a failed close (a full
    // disk), so the picture is made in memory and written here.
    std::string png;
    SDL_RWops* sink = InMemory(png);
    // The final 1 tells SDL_image to close the sink, which runs Close and frees the context.
    if (sink == nullptr || IMG_SavePNG_RW(surface_.get(), sink, 1) != 0) {
        DebugLog::Error(std::string("OffscreenTarget: cannot encode ") + path + ": " + IMG_GetError());
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(png.data(), static_cast<std::streamsize>(png.size()));
    // Closing flushes the buffered bytes, so it must come before the test for a late write error
    // to show.
    file.close();
    if (file) return true;
    DebugLog::Error("OffscreenTarget: cannot write " + path);
    return false;
}

}  // namespace platform
