#pragma once

namespace testsupport {

// The game's advertisements on, as the recorded scripts run them: the instant
// services settings (a video is ready at once and plays a few seconds) and the
// real ad screen. Made after the engine's reset and before the game scene
// opens, so the scene's adapter starts the service; undone when it goes.
class InstantAds {
public:
    InstantAds();
    ~InstantAds();
    InstantAds(const InstantAds&) = delete;
    InstantAds& operator=(const InstantAds&) = delete;
};

}  // namespace testsupport
