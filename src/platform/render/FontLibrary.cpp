/*
 * Opens SDL_ttf fonts on demand and hands out raw pointers that one shared State still owns. Get
 * looks in the cache by size and weight, and on a miss goes through the face's file, searched for
 * once, to TTF_OpenFont. Emoji keeps its single font outside that cache. A returned pointer is
 * good only until the cache drops the font or UseFaces closes them all, so fetch it again rather
 * than hold it.
 */
#include "platform/render/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <string>

#include "platform/log/DebugLog.h"
#include "platform/render/LruCache.h"
#include "platform/render/SdlHandles.h"

namespace platform {
namespace {

struct Face {
    FontSource source;
    std::string file{};
    bool resolved = false;
    bool reported = false;  // one error per face is enough to see the cause
};

struct State {
    Face regular;
    Face bold;
    Face emoji;
    LruCache<FontPtr> fonts{FontLibrary::OpenFontLimit};
    FontPtr emojiFont;
    bool emojiTried = false;
    bool ttfFailed = false;

    explicit State(const FontFaces& faces) : regular{faces.regular}, bold{faces.bold}, emoji{faces.emoji} {}
};

// Never destroyed: closing fonts during exit could run after TTF_Quit.
State& Shared() {
    static State* state = new State(FontFaces::Default());
    return *state;
}

void ReportOnce(Face& face, const std::string& message) {
    if (face.reported) return;
    face.reported = true;
    DebugLog::Error("FontLibrary: " + message);
}

bool EnsureTtf(State& state) {
    // Asked first, so SDL_ttf is used as it is if already started. After a failed start here,
    // later calls return false without another attempt or log line.
    if (TTF_WasInit() > 0) return true;
    if (state.ttfFailed) return false;
    if (TTF_Init() == 0) return true;
    state.ttfFailed = true;
    DebugLog::Error(std::string("FontLibrary: TTF_Init failed: ") + TTF_GetError());
    return false;
}

const std::string& FileOf(Face& face) {
    // A separate flag rather than a test for an empty name, so a search that found nothing is not
    // repeated either.
    if (!face.resolved) {
        face.file = FontLocator::Find(face.source);
        face.resolved = true;
    }
    return face.file;
}

TTF_Font* Open(Face& face, int pixelSize) {
    const std::string& file = FileOf(face);
    if (file.empty()) {
        ReportOnce(face, "no font found for " + face.source.Describe());
        return nullptr;
    }
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (font == nullptr) {
        ReportOnce(face, "could not open " + file + " at " + std::to_string(pixelSize) + " px: " + TTF_GetError());
    }
    return font;
}

}  // namespace

FontFaces FontFaces::Default() {
    const std::string dejavu = "/usr/share/fonts/truetype/dejavu/";
    return {{"DejaVu Sans", false, dejavu + "DejaVuSans.ttf"},
            {"DejaVu Sans", true, dejavu + "DejaVuSans-Bold.ttf"},
            {"Noto Color Emoji", false, "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"}};
}

TTF_Font* FontLibrary::Get(int pixelSize, bool bold) {
    State& state = Shared();
    if (!EnsureTtf(state)) return nullptr;
    // Clamped before the key is built, so sizes 0 and -5 both share the entry "1r".
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    const std::string key = std::to_string(pixelSize) + (bold ? "b" : "r");
    if (FontPtr* open = state.fonts.Find(key)) return open->get();
    TTF_Font* font = Open(bold ? state.bold : state.regular, pixelSize);
    if (font == nullptr) return nullptr;
    // This may close the least recently used font once OpenFontLimit is passed; the new one always
    // stays.
    return state.fonts.Insert(key, FontPtr(font)).get();
}

TTF_Font* FontLibrary::Emoji() {
    State& state = Shared();
    if (state.emojiTried) return state.emojiFont.get();
    // Set before the attempt, so a failure also counts and is not retried until UseFaces clears
    // the flag.
    state.emojiTried = true;
    if (!EnsureTtf(state)) return nullptr;
    const std::string& file = FileOf(state.emoji);
    if (!file.empty()) state.emojiFont.reset(TTF_OpenFont(file.c_str(), EmojiPixelSize));
    return state.emojiFont.get();
}

void FontLibrary::UseFaces(FontFaces faces) {
    State& state = Shared();
    state.fonts.Clear();
    state.emojiFont.reset();
    state.emojiTried = false;
    // Assigning a whole new Face also resets resolved and reported, so the new source is searched
    // for and may log its own error.
    state.regular = {std::move(faces.regular)};
    state.bold = {std::move(faces.bold)};
    state.emoji = {std::move(faces.emoji)};
}

}  // namespace platform
