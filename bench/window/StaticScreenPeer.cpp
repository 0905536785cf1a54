// A minimal SDL program to hold the game's window against: a screen of
// similar content (a dark background, eleven rounded panels cut once into
// textures, sixteen text runs as textures, a bar) drawn with SDL alone.
//
//   coinspire_peer [--on-change] [--frames N]
//
// By default it redraws and presents at 60 frames a second, as a game that
// always draws; --on-change draws once and then only on an expose. Prints
// the mean time of a draw and present when it ends.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int Width = 540;
constexpr int Height = 960;

// One texture and where it goes, in window pixels. The list made by BuildScreen holds the textures
// until main destroys them. Draw tints with r, g and b; the alpha here is not applied.
struct Piece {
    SDL_Texture* texture;
    SDL_FRect place;
    SDL_Color color;
};

// A white rounded rectangle with hard edges, to be tinted when drawn.
SDL_Texture* RoundedPanel(SDL_Renderer* renderer, int w, int h, int radius) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* pixels = static_cast<Uint32*>(surface->pixels);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Clamps the pixel to the nearest point of the panel shrunk by the radius, so the
            // distance is zero in the middle and grows only towards the border. With w 90, h 70
            // and radius 18, x 0 clamps to 18 and x 89 to 71, both 18 away and inside; the corner
            // (0, 0) is about 25.5 away and stays clear.
            const float cx = static_cast<float>(x < radius ? radius : (x >= w - radius ? w - radius - 1 : x));
            const float cy = static_cast<float>(y < radius ? radius : (y >= h - radius ? h - radius - 1 : y));
            const bool inside = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy) <= radius;
            // The pitch is in bytes and may include padding, so the row offset comes from it and
            // not from w; dividing by 4 gives pixels. Clear pixels keep white in their colour
            // channels and differ in alpha alone.
            pixels[y * surface->pitch / 4 + x] = inside ? 0xFFFFFFFFu : 0x00FFFFFFu;
        }
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return texture;
}

// Renders the text in white, so that Draw can tint it, and sets the width and height of place to
// the text's own size, leaving x and y to the caller. Returns null if the text cannot be rendered.
SDL_Texture* Line(SDL_Renderer* renderer, TTF_Font* font, const char* text, SDL_FRect& place) {
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text, SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) return nullptr;
    place.w = static_cast<float>(surface->w);
    place.h = static_cast<float>(surface->h);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return texture;
}

// The order of the list is the order of drawing: panels go in first so that the text lands on top
// of them. The textures belong to this renderer and cannot be drawn with another.
std::vector<Piece> BuildScreen(SDL_Renderer* renderer, TTF_Font* font) {
    const SDL_Color panel{30, 52, 78, 255}, ink{240, 240, 240, 255}, gold{245, 196, 66, 255};
    const SDL_FRect panels[] = {{14, 60, 166, 54},  {187, 60, 166, 54}, {360, 60, 166, 54},  {334, 227, 194, 60},
                                {12, 730, 516, 120}, {320, 174, 200, 36}, {474, 10, 46, 46},  {420, 10, 46, 46},
                                {40, 880, 90, 70},   {230, 880, 90, 70},  {410, 880, 90, 70}};
    std::vector<Piece> pieces;
    for (const SDL_FRect& p : panels) {
        pieces.push_back({RoundedPanel(renderer, static_cast<int>(p.w), static_cast<int>(p.h), 18), p, panel});
    }
    const struct {
        const char* text;
        float x, y;
        SDL_Color color;
    } lines[] = {{"Bogdan", 20, 14, gold},       {"1000", 70, 70, ink},         {"100", 240, 70, ink},
                 {"100", 415, 70, ink},          {"01.12.2026", 20, 126, ink},  {"18years", 210, 126, ink},
                 {"72years", 432, 126, ink},     {"+1 min of", 358, 174, gold}, {"double pay", 358, 190, gold},
                 {"Finances", 383, 244, ink},    {"Income", 62, 752, ink},      {"Costs", 244, 752, ink},
                 {"Month's result", 373, 752, ink}, {"0", 90, 790, ink},        {"0", 262, 790, ink},
                 {"Life", 252, 930, ink}};
    for (const auto& l : lines) {
        SDL_FRect place{l.x, l.y, 0, 0};
        // Line has to run before the piece is made, because it fills in the size that is copied
        // into it. A run without a texture is left out.
        if (SDL_Texture* texture = Line(renderer, font, l.text, place)) pieces.push_back({texture, place, l.color});
    }
    return pieces;
}

void Draw(SDL_Renderer* renderer, const std::vector<Piece>& pieces) {
    SDL_SetRenderDrawColor(renderer, 20, 20, 20, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, 16, 28, 44, 255);
    // The header covers rows 0 to 215 and the background the next 645, down to 860. The last 100
    // rows keep the clear colour, and the three panels at y 880 stand on them.
    const SDL_FRect background{0, 215, Width, 645}, header{0, 0, Width, 215}, bar{20, 158, 500, 10};
    SDL_RenderFillRectF(renderer, &background);
    SDL_SetRenderDrawColor(renderer, 44, 68, 96, 255);
    SDL_RenderFillRectF(renderer, &header);
    SDL_SetRenderDrawColor(renderer, 60, 190, 120, 255);
    SDL_RenderFillRectF(renderer, &bar);
    for (const Piece& p : pieces) {
        // The tint multiplies each channel, so white turns into exactly the piece's colour: 255 *
        // 196 / 255 gives 196.
        SDL_SetTextureColorMod(p.texture, p.color.r, p.color.g, p.color.b);
        SDL_RenderCopyF(renderer, p.texture, nullptr, &p.place);
    }
    SDL_RenderPresent(renderer);
}

}  // namespace

// Returns 2 for bad arguments, 1 when the setup fails and 0 after a run. Zero frames means no
// limit, so the loop then ends on a quit event.
int main(int argc, char** argv) {
    bool onChange = false;
    long frames = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--on-change") == 0) {
            onChange = true;
        } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            // Steps over the value as it is read. A --frames with nothing after it fails the
            // condition and ends in the usage text.
            frames = std::strtol(argv[++i], nullptr, 10);
        } else {
            std::fprintf(stderr, "usage: coinspire_peer [--on-change] [--frames N]\n");
            return 2;
        }
    }
    // The same default as the game; the environment may still choose.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("peer", 0, 0, Width, Height, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", 28);
    // A failed window shows up here too, since the renderer is then left null.
    if (renderer == nullptr || font == nullptr) return 1;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    const std::vector<Piece> pieces = BuildScreen(renderer, font);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    double drawing = 0;
    long drawn = 0;
    // Starts true so that --on-change draws its first picture without waiting for an expose.
    bool dirty = true;
    // Counts passes of the loop, not draws: with --on-change, a limit of 100 may end after a
    // single draw.
    for (long frame = 0; frames == 0 || frame < frames; ++frame) {
        const Uint64 start = SDL_GetPerformanceCounter();
        SDL_Event event;
        bool quit = false;
        // Empties the queue before drawing, so several exposes that arrive together cost one draw.
        while (SDL_PollEvent(&event)) {
            quit = quit || event.type == SDL_QUIT;
            dirty = dirty || (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED);
        }
        if (quit) break;
        if (dirty || !onChange) {
            const Uint64 before = SDL_GetPerformanceCounter();
            Draw(renderer, pieces);
            // Adds up the draw and present alone; polling and sleeping stay out of the mean.
            drawing += static_cast<double>(SDL_GetPerformanceCounter() - before) / frequency;
            ++drawn;
            dirty = false;
        }
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
        if (spent < 1.0 / 60) {
            if (onChange) {
                // Wakes early when an event comes. Passing null leaves the event in the queue for
                // the poll of the next pass.
                SDL_WaitEventTimeout(nullptr, static_cast<int>((1.0 / 60 - spent) * 1000));
            } else {
                // Sleeps for the rest of the frame, cut to whole milliseconds: after 4 ms of work,
                // 12.67 becomes 12. A pass that ran over is not made up for later.
                SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
            }
        }
    }
    std::printf("%ld frames drawn, %.2f ms a draw and present\n", drawn, drawn ? drawing / drawn * 1000 : 0.0);
    // Destroying the renderer frees its textures, so they must be destroyed before it.
    for (const Piece& p : pieces) SDL_DestroyTexture(p.texture);
    TTF_CloseFont(font);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return 0;
}
