/*
 * Finds the size of pictures below a root folder and remembers the answer by path. Get measures a
 * picture on first request, from the root tag for SVG files and by loading the image otherwise,
 * and later requests get the remembered result. The root and the results are shared state, so set
 * the root before asking for pictures.
 */
#include "platform/render/SpriteLibrary.h"

#include <SDL2/SDL_image.h>

#include <fstream>
#include <iterator>
#include <unordered_map>

#include "platform/log/DebugLog.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/SvgSize.h"

namespace platform {

namespace {

struct State {
    std::filesystem::path root;
    std::unordered_map<std::string, Sprite> known;
};

State& Shared() {
    static State state;
    return state;
}

// Paths come from data files: keep them inside the art folder.
bool Escapes(const std::filesystem::path& relative) {
    if (relative.is_absolute()) return true;
    // Whole path parts are compared: "a/../b" is refused although it stays inside, while "a..b" is
    // accepted.
    for (const auto& part : relative) {
        if (part == "..") return true;
    }
    return false;
}

Sprite Measure(const std::string& path, const std::filesystem::path& file) {
    Sprite sprite{path};
    if (file.extension() == ".svg") {
        std::ifstream in(file, std::ios::binary);
        std::string document((std::istreambuf_iterator<char>(in)), {});
        if (auto size = SvgSize::Parse(document)) {
            // Rounds to the nearest pixel: 23.5 becomes 24, but 0.4 becomes 0 and makes the sprite
            // invalid.
            sprite.width = static_cast<int>(size->x + 0.5f);
            sprite.height = static_cast<int>(size->y + 0.5f);
            sprite.vector = true;
        }
        return sprite;
    }
    SurfacePtr surface(IMG_Load(file.c_str()));
    if (surface) {
        sprite.width = surface->w;
        sprite.height = surface->h;
    }
    return sprite;
}

}  // namespace

void SpriteLibrary::SetRoot(std::filesystem::path root) {
    Shared().root = std::move(root);
    // Remembered sizes belong to files under the old root.
    Shared().known.clear();
}

const std::filesystem::path& SpriteLibrary::Root() { return Shared().root; }

Sprite SpriteLibrary::Get(const std::string& path) {
    State& state = Shared();
    if (auto found = state.known.find(path); found != state.known.end()) return found->second;
    Sprite sprite{path};
    if (!Escapes(path)) sprite = Measure(path, state.root / path);
    if (!sprite.Valid()) DebugLog::Warning("SpriteLibrary: cannot read the picture " + path);
    // Failures are remembered as well, which keeps the warning to one per path until the list is
    // cleared.
    return state.known.emplace(path, sprite).first->second;
}

std::filesystem::path SpriteLibrary::FileOf(const Sprite& sprite) { return Shared().root / sprite.path; }

void SpriteLibrary::Clear() { Shared().known.clear(); }

}  // namespace platform
