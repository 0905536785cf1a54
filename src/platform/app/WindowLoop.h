#pragma once

#include <cstdint>

#include "platform/app/FramePacer.h"
#include "platform/app/Letterbox.h"
#include "platform/render/FramePresenter.h"
#include "platform/render/SdlRenderer.h"
#include "platform/widgets/UiSystem.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_WindowEvent;
union SDL_Event;

namespace platform {

// The game in a window: input as it comes, a logic frame at every tick of
// the frame rate, and a present only when the frame's picture changed.
// Between frames it sleeps until input arrives or the next frame is due.
class WindowLoop {
public:
    WindowLoop(SDL_Window* window, SDL_Renderer* renderer);

    // Before the window opens: the renderer and present path to use unless
    // the environment says otherwise.
    static void PreferSoftwarePresent();
    // F11 and Alt+Enter switch between the window and the whole display.
    static bool TogglesFullscreen(int keycode, int modifiers);

    // Runs until the window is closed, or for `frameLimit` frames when it is
    // above zero.
    void Run(std::uint64_t frameLimit);

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void RunFrame();
    void ToggleFullscreen();
    // A window coordinate as a point on the game's screen.
    Vec2 ToScreen(float x, float y) const;
    void WaitForNextFrame();
    double Now() const;

    SDL_Window* window_;
    SDL_Renderer* sdl_;
    SdlRenderer renderer_;
    FramePresenter presenter_;
    FramePacer pacer_;
    // As the last frame was laid out and drawn, so taps hit what is shown.
    Letterbox letterbox_{UiSystem::DefaultWidth, UiSystem::DefaultHeight};
    bool running_ = true;
};

}  // namespace platform
