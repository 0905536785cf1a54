#pragma once

#include <memory>
#include <string>

#include "platform/app/CommandLine.h"
#include "platform/app/HeadlessDriver.h"
#include "platform/prefs/StoreNotice.h"

namespace platform {

class PrefStore;

// Starts the engine: the store in the data folder, audio, the first scene,
// then either the window loop or the headless driver.
class App {
public:
    explicit App(AppOptions options);
    ~App();

    // The game tells the headless driver how to open a scene with a life.
    void SetOpenHook(std::function<bool(const std::string& scene, int saveIndex)> open);
    int Run(const std::string& firstScene);

    // A notice for the player from the start (a store set aside, saves not
    // kept); the first scene shows it.
    static const StoreNotice& StartupNotice();
    // Once the player has read it, later menus do not show it again.
    static void ClearStartupNotice();

private:
    bool OpenStore();
    int RunWindow(const std::string& firstScene);
    int RunHeadless(const std::string& firstScene);
    bool Screenshot(const std::string& path);

    AppOptions options_;
    std::unique_ptr<PrefStore> store_;
    std::function<bool(const std::string&, int)> open_;
};

}  // namespace platform
