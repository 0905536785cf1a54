#pragma once

#include <cstddef>

#include "platform/render/FontLocator.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

// The faces the game's text is set in.
struct FontFaces {
    FontSource regular;
    FontSource bold;
    FontSource emoji;  // optional: without it emoji are left out

    static FontFaces Default();
};

// Opens fonts by pixel size on first use and keeps them. Needs no window or
// video driver, so headless runs measure text exactly as windowed ones.
class FontLibrary {
public:
    // Noto Color Emoji has bitmaps at this one size only.
    static constexpr int EmojiPixelSize = 109;
    static constexpr int MaxPixelSize = 1024;
    static constexpr std::size_t OpenFontLimit = 64;

    // The text font at `pixelSize` px, or nullptr after one logged error that
    // names the face looked for.
    static TTF_Font* Get(int pixelSize, bool bold);
    // The colour emoji font, or nullptr (silently) when it is not installed.
    static TTF_Font* Emoji();
    // Replaces the faces looked for and closes every open font.
    static void UseFaces(FontFaces faces);
};

}  // namespace platform
