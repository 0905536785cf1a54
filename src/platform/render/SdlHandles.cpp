/*
 * Frees SDL surfaces, textures and fonts with the matching library call when their owning handles
 * let go of them.
 */
#include "platform/render/SdlHandles.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

namespace platform {

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

void TextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

void FontDeleter::operator()(TTF_Font* font) const { TTF_CloseFont(font); }

}  // namespace platform
