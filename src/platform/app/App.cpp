/*
 * Carries the program from parsed options to an exit code. Run seeds the random numbers, opens the
 * store and sets the art folder, then goes either to the SDL window or to the headless driver, and
 * both load the first scene themselves. The App object owns the store while Prefs works through a
 * plain pointer to it, so the destructor has to detach Prefs before the store goes away.
 */
#include "platform/app/App.h"

#include <SDL.h>

#include <fstream>
#include <iostream>

#include "platform/app/FrameLoop.h"
#include "platform/app/Letterbox.h"
#include "platform/app/WindowLoop.h"
#include "platform/audio/AudioSystem.h"
#include "platform/data/DataFile.h"
#include "platform/log/DebugLog.h"
#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SqlitePrefStore.h"
#include "platform/random/Random.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/UiSystem.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/UrlOpener.h"

namespace platform {
namespace {

constexpr int LogicalWidth = 540;
constexpr int LogicalHeight = 960;

// Without a reachable display SDL may fall back to a driver that draws
// nowhere; a window there would run unseen until killed.
bool DrawsNowhere(const char* driver) {
    // A null driver becomes an empty name and counts as drawing nowhere.
    const std::string name = driver != nullptr ? driver : "";
    return name.empty() || name == "offscreen" || name == "dummy" || name == "evdev";
}

// Returns the exit code, so that a caller can print the reason and leave in one statement.
int NoDisplay(const std::string& reason) {
    std::cerr << "coinspire: no display to open a window on (" << reason
              << "); run with --headless to play without one" << std::endl;
    return 1;
}

// One notice for the whole process, created on first use, so the static accessors work without an
// App.
StoreNotice& Notice() {
    static StoreNotice notice;
    return notice;
}

}  // namespace

App::App(AppOptions options) : options_(std::move(options)) {}

App::~App() {
    // Scenes and routines end first, so what they still write to Prefs is in place for the flush.
    // store_ is destroyed after this body, by which time Prefs no longer points to it.
    SceneManager::Reset();
    RoutineScheduler::StopAll();
    Prefs::Flush();
    Prefs::Use(nullptr);
    AudioSystem::Shutdown();
}

const StoreNotice& App::StartupNotice() { return Notice(); }

void App::ClearStartupNotice() { Notice() = {}; }

void App::SetOpenHook(std::function<bool(const std::string&, int)> open) { open_ = std::move(open); }

bool App::OpenStore() {
    auto opened = SqlitePrefStore::Open(options_.dataDir);
    // A locked store is the one case that stops the start; other failures fall back to memory.
    if (opened.locked) {
        std::cerr << "coinspire: " << opened.message << std::endl;
        return false;
    }
    if (opened.store) {
        store_ = std::move(opened.store);
    } else {
        // Nothing could be opened: play on, but say that nothing is kept.
        store_ = std::make_unique<MemoryPrefStore>();
    }
    // Replaces the whole notice, so an uneventful start also clears an older one.
    Notice() = opened.notice;
    if (!opened.message.empty()) DebugLog::Warning(opened.message);
    Prefs::Use(store_.get());
    return true;
}

int App::Run(const std::string& firstScene) {
    // Seeding comes before the first scene loads, so that draws made while loading follow the seed
    // too.
    if (options_.seed) Random::Seed(*options_.seed);
    if (!OpenStore()) return 1;
    SpriteLibrary::SetRoot(DataFile::PathOf("art"));
    return options_.headless ? RunHeadless(firstScene) : RunWindow(firstScene);
}

int App::RunHeadless(const std::string& firstScene) {
    // Both are switched before the first scene loads, so the setting already holds for whatever
    // that scene does.
    UrlOpener::RecordOnly(true);
    LocalNotifications::RecordOnly(true);
    AudioSystem::Init(true);
    // The screen takes the size of the letterboxed picture, not of the whole requested window.
    const Rect screen = Letterbox(options_.windowWidth, options_.windowHeight).Picture();
    UiSystem::SetScreenSize(static_cast<int>(screen.w), static_cast<int>(screen.h));
    SceneManager::LoadScene(firstScene);
    HeadlessDriver::Hooks hooks;
    hooks.screenshot = [this](const std::string& path) { return Screenshot(path); };
    // Without a hook from the game the save index is ignored and the scene is simply loaded.
    hooks.open = open_ ? open_ : [](const std::string& scene, int) {
        SceneManager::LoadScene(scene);
        return true;
    };
    HeadlessDriver driver(hooks, std::cout);
    if (options_.script.empty()) return driver.Run(std::cin, "stdin");
    std::ifstream script(options_.script);
    if (!script) {
        std::cerr << "coinspire: cannot read the script " << options_.script << std::endl;
        // A code of its own: 1 stands for a failed start, 2 for a script that cannot be read.
        return 2;
    }
    return driver.Run(script, options_.script.string());
}

bool App::Screenshot(const std::string& path) {
    OffscreenTarget target(UiSystem::ScreenWidth(), UiSystem::ScreenHeight());
    SdlRenderer renderer(target.Renderer());
    // Layout runs before drawing, so the picture shows the current state of the widgets even if no
    // frame has drawn them.
    UiSystem::Layout();
    renderer.BeginFrame(UiSystem::ScreenWidth(), UiSystem::ScreenHeight(),
                        {FrameLoop::ClearGrey, FrameLoop::ClearGrey, FrameLoop::ClearGrey, 1});
    UiSystem::Draw(renderer);
    renderer.EndFrame();
    return target.SavePng(path);
}

int App::RunWindow(const std::string& firstScene) {
    WindowLoop::PreferSoftwarePresent();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return NoDisplay(SDL_GetError());
    // SDL_Init can succeed with a driver that shows nothing, so success alone does not prove there
    // is a display. The name is copied into the reason before SDL_Quit shuts the video system
    // down.
    if (const char* driver = SDL_GetCurrentVideoDriver(); DrawsNowhere(driver)) {
        const std::string reason = std::string("video driver \"") + (driver ? driver : "") + "\"";
        SDL_Quit();
        return NoDisplay(reason);
    }
    AudioSystem::Init(false);
    SDL_Window* window = SDL_CreateWindow("Coinspire", 0, 0, LogicalWidth, LogicalHeight,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        std::cerr << "coinspire: cannot open a window: " << SDL_GetError() << std::endl;
        return 1;
    }
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Software drawing is the second choice, tried when no accelerated renderer with vsync can be
    // made.
    if (sdl == nullptr) sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (sdl == nullptr) {
        std::cerr << "coinspire: cannot draw: " << SDL_GetError() << std::endl;
        SDL_DestroyWindow(window);
        return 1;
    }
    SceneManager::LoadScene(firstScene);
    WindowLoop(window, sdl).Run(options_.frames);
    // The scene is dropped while the renderer and window still exist; they then go in the reverse
    // order of their creation. The destructor's later Reset is a second call.
    SceneManager::Reset();
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace platform
