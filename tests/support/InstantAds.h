#pragma once

namespace platform {
class GameObject;
class ServicesConfig;
}  // namespace platform

namespace testsupport {

// The game's advertisements on, as the recorded scripts run them: the instant
// services settings (a video is ready at once and plays a few seconds) and the
// real ad screen. Made after the engine's reset and before the game scene
// opens, so the scene's adapter starts the service; undone when it goes.
class InstantAds {
public:
    InstantAds();
    // The same with settings of the test's own.
    explicit InstantAds(const platform::ServicesConfig& settings);
    ~InstantAds();

    // For a scene built by hand: the game's advertisement controller and its
    // adapter to the service on that object, as the game scene has them.
    static void AddControllers(platform::GameObject& owner);

    // One set of settings at a time, undone once.
    InstantAds(const InstantAds&) = delete;
    InstantAds& operator=(const InstantAds&) = delete;
};

}  // namespace testsupport
