#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/Geometry.h"
#include "platform/render/OffscreenTarget.h"

namespace testsupport {

// The frame as the game would draw it at the screen's current size, kept as
// a PNG in Folder() so a person can look at it, and read back for the checks.
class ScreenShot {
public:
    explicit ScreenShot(const std::string& name);

    platform::Color At(float x, float y) const;
    // Where the pictures go: coinspire-screenshots-<uid> in the temporary folder.
    static std::filesystem::path Folder();

    // Whether two colours match to within a few steps of each channel.
    static bool Near(platform::Color a, platform::Color b);
    static float Brightness(platform::Color c) { return c.r + c.g + c.b; }

private:
    int width_;
    int height_;
    platform::OffscreenTarget target_;
    std::vector<Uint8> pixels_;
};

}  // namespace testsupport
