#pragma once

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "platform/render/Geometry.h"
#include "platform/render/OffscreenTarget.h"

namespace testsupport {

// The frame as the game would draw it at 540 × 960, saved as <name>.png in
// ScreenShot::Folder() for a person to look at, and read back for the checks.
class OffscreenShot {
public:
    static constexpr int Width = 540;
    static constexpr int Height = 960;

    explicit OffscreenShot(const std::string& name);

    bool saved() const { return saved_; }
    // The colour at a screen point; alpha is always 1.
    platform::Color At(float x, float y) const;

private:
    platform::OffscreenTarget target_;
    std::vector<Uint8> pixels_;
    bool saved_ = false;
};

}  // namespace testsupport
