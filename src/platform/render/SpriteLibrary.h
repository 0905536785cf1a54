#pragma once

#include <filesystem>
#include <string>

#include "platform/render/Sprite.h"

namespace platform {

// The pictures of the art folder, by path below it. Sizes are read once and
// kept; the pixels are loaded by whoever draws them.
class SpriteLibrary {
public:
    static void SetRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();
    // An invalid sprite (and one logged warning) for a missing, unreadable
    // or escaping path.
    static Sprite Get(const std::string& path);
    static std::filesystem::path FileOf(const Sprite& sprite);
    static void Clear();
};

}  // namespace platform
