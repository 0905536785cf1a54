/*
 * Drives the game from SDL's event queue and clock. Run drains the waiting events, runs one frame
 * and then waits for the next tick, still handling events as they arrive. Handle passes input on
 * to Input, with pointer positions mapped through the letterbox of the last frame, and marks the
 * presenter invalid when the window may no longer show what was presented. A quit event only
 * clears running_, which both Run and the wait check.
 */
#include "platform/app/WindowLoop.h"

#include "platform/app/AppFocus.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "platform/app/AppFocus.h"
#include "platform/app/FrameLoop.h"
#include "platform/input/Input.h"
#include "platform/widgets/UiSystem.h"

namespace platform {
namespace {

constexpr double TargetFrameSeconds = 1.0 / 60.0;
constexpr double MaxFrameSeconds = 0.25;

// The window's pixels may be denser than its coordinates (high DPI).
Vec2 ToPixels(SDL_Window* window, SDL_Renderer* renderer, float x, float y) {
    // A window 800 wide with an output 1600 pixels wide gives sx = 2, so x = 100 becomes 200. A
    // size of zero keeps the factor at 1 instead of dividing by it.
    int ww = 0, wh = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &pw, &ph);
    float sx = ww > 0 ? static_cast<float>(pw) / static_cast<float>(ww) : 1;
    float sy = wh > 0 ? static_cast<float>(ph) / static_cast<float>(wh) : 1;
    return {x * sx, y * sy};
}

}  // namespace

// Members are initialised in the order they are declared, so renderer_ has to stay declared before
// presenter_, which is given it.
WindowLoop::WindowLoop(SDL_Window* window, SDL_Renderer* renderer)
    : window_(window),
      sdl_(renderer),
      renderer_(renderer),
      presenter_(renderer_, [renderer] { SDL_RenderPresent(renderer); }),
      pacer_(TargetFrameSeconds, MaxFrameSeconds) {}

// Under X11 without a GPU SDL would take OpenGL on a software rasteriser and
// present even its software renderer through a GL texture; the software
// renderer presenting through shared memory uses a third of the memory and
// the least CPU a frame (README: "Drawing"). Default priority: the user's
// environment variables still choose otherwise.
void WindowLoop::PreferSoftwarePresent() {
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
}

// Seconds from an arbitrary starting point: only differences between two readings mean anything.
double WindowLoop::Now() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void WindowLoop::Run(std::uint64_t frameLimit) {
    for (std::uint64_t frame = 0; running_ && (frameLimit == 0 || frame < frameLimit); ++frame) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) Handle(event);
        // A quit found while draining the queue ends the loop before another frame is run.
        if (!running_) break;
        RunFrame();
        WaitForNextFrame();
    }
}

bool WindowLoop::TogglesFullscreen(int keycode, int modifiers) {
    // KMOD_ALT covers both the left and the right Alt key.
    return keycode == SDLK_F11 || ((keycode == SDLK_RETURN || keycode == SDLK_KP_ENTER) && (modifiers & KMOD_ALT) != 0);
}

void WindowLoop::ToggleFullscreen() {
    // The desktop flag includes the bit of plain fullscreen, so the whole mask is compared; a test
    // for non-zero would take both modes for this one.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    presenter_.Invalidate();
}

// Two steps: window coordinates to output pixels, then pixels to the game's screen inside the
// letterbox.
Vec2 WindowLoop::ToScreen(float x, float y) const { return letterbox_.ToScreen(ToPixels(window_, sdl_, x, y)); }

void WindowLoop::RunFrame() {
    int pw = 0, ph = 0;
    SDL_GetRendererOutputSize(sdl_, &pw, &ph);
    // Worked out anew each frame from the current output size, so a resize needs no layout work in
    // the event handler.
    letterbox_ = Letterbox(pw, ph);
    // The clear still fills the whole window: the bars take the clear colour.
    const Rect& picture = letterbox_.Picture();
    const SDL_Rect viewport{static_cast<int>(picture.x), static_cast<int>(picture.y), static_cast<int>(picture.w),
                            static_cast<int>(picture.h)};
    SDL_RenderSetViewport(sdl_, &viewport);
    // The UI gets the size of the picture without the bars, and gets it before the frame runs, so
    // the frame works with the current size.
    UiSystem::SetScreenSize(viewport.w, viewport.h);
    FrameLoop::RunFrame(pacer_.Start(Now()), presenter_);
}

void WindowLoop::WaitForNextFrame() {
    // Input is taken as it arrives; the frame still starts on its tick.
    for (double left = pacer_.Left(Now()); running_ && left > 0; left = pacer_.Left(Now())) {
        SDL_Event event;
        // Rounded up because SDL waits in whole milliseconds: 0.4 ms left would truncate to 0 and
        // make the loop spin until the tick. An event can end the wait early, so the time left is
        // read again on every pass.
        if (SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(left * 1000))) != 0) Handle(event);
    }
}

void WindowLoop::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            AppFocus::Set(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            AppFocus::Set(true);
            break;
        // After any of these the window may not show the last presented picture, so an unchanged
        // frame can't count as already on display.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            presenter_.Invalidate();
            break;
        default:
            break;
    }
}

void WindowLoop::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            running_ = false;
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(e.window);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // Textures made before a device reset can't be used after it, so they are forgotten
            // before the next frame draws.
            renderer_.ForgetTextures();
            presenter_.Invalidate();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT) Input::PointerDown(ToScreen(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) Input::PointerUp(ToScreen(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            Input::PointerMove(ToScreen(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL: {
            int mx = 0, my = 0;
            // The position is taken from SDL's mouse state. SDL counts scrolling away from the
            // user as positive, and the sign is turned for Input: one notch away arrives as -1.
            SDL_GetMouseState(&mx, &my);
            Input::Wheel(ToScreen(mx, my), -e.wheel.preciseY);
            break;
        }
        case SDL_KEYDOWN:
            if (TogglesFullscreen(e.key.keysym.sym, e.key.keysym.mod)) {
                // Repeats are swallowed here too, so holding the keys switches once and Input gets
                // no key-down for them.
                if (e.key.repeat == 0) ToggleFullscreen();
            } else if (e.key.repeat == 0) {
                Input::KeyDown(e.key.keysym.sym);
            }
            break;
        case SDL_KEYUP:
            Input::KeyUp(e.key.keysym.sym);
            break;
        case SDL_TEXTINPUT:
            Input::TextTyped(e.text.text);
            break;
        default:
            break;
    }
}

}  // namespace platform
