#pragma once

#include <memory>

// Declared only: SDL stays out of the engine's headers.
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {

// Owning handles for SDL objects.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
};
struct FontDeleter {
    void operator()(TTF_Font* font) const;
};

using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, FontDeleter>;

}  // namespace platform
