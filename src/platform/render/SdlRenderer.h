#pragma once

#include <string>

#include "platform/render/ClipStack.h"
#include "platform/render/LruCache.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlHandles.h"
#include "platform/render/TextLayout.h"

struct SDL_Renderer;

namespace platform {

// Draws through an SDL renderer (a window's or an offscreen surface's).
// Pictures and text runs become textures once and are kept, least recently
// used first out, so a steady screen makes no new textures. Rounded panels
// that stay put are cut out once per shape and place as white textures and
// tinted when drawn.
class SdlRenderer final : public Renderer {
public:
    static constexpr std::size_t TextureLimit = 768;
    // Panels are larger than text runs: fewer of them are kept, and their
    // pixels are bounded too (a big window's panels are big).
    static constexpr std::size_t PanelLimit = 64;
    static constexpr std::size_t PanelPixelBudget = 6'000'000;

    explicit SdlRenderer(SDL_Renderer* renderer);

    void BeginFrame(int width, int height, Color clear) override;
    void EndFrame() override {}
    void FillRect(Rect rect, Color color) override;
    void FillRoundedRect(Rect rect, float radius, Color color) override;
    void DrawLine(Vec2 from, Vec2 to, float width, Color color) override;
    void DrawSprite(const Sprite& sprite, Rect rect, Color tint, float rotation) override;
    void DrawText(std::string_view utf8, const TextStyle& style, Rect box) override;
    void PushClip(Rect rect) override;
    void PopClip() override;
    // The textures were lost with the device or its render targets.
    void ForgetTextures();

    // A rounded rectangle drawn straight as a triangle fan, with no cache:
    // what a cached panel must look like, pixel for pixel. The target's
    // pixel (0,0) stands at `origin`.
    static void FillRoundedMesh(SDL_Renderer* renderer, Rect rect, float radius, Color color, Vec2 origin = {});

private:
    struct Cached {
        TexturePtr texture;
        int width = 0;
        int height = 0;
    };

    void ApplyClip();
    // The white cut-out of a panel, its pixel (0,0) at `origin`; null the
    // first time a shape and place is asked for.
    const Cached* PanelTexture(Rect rect, float radius, Vec2 origin);
    void SetDrawColor(Color color);
    const Cached* SpriteTexture(const Sprite& sprite, Rect rect);
    const Cached* PieceTexture(const TextPiece& piece, int size);
    const Cached* Keep(const std::string& key, SDL_Surface* surface);
    void DrawPiece(const TextBlock& block, const TextPiece& piece, Vec2 at, int size);

    SDL_Renderer* renderer_;
    bool targets_;
    ClipStack clip_;
    LruCache<Cached> textures_{TextureLimit};
    LruCache<Cached> panels_{PanelLimit, PanelPixelBudget};
    LruCache<bool> seen_{PanelLimit * 4};
};

}  // namespace platform
