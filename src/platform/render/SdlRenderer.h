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
// used first out, so a steady screen makes no new textures.
class SdlRenderer final : public Renderer {
public:
    static constexpr std::size_t TextureLimit = 768;

    explicit SdlRenderer(SDL_Renderer* renderer);

    void BeginFrame(int width, int height, Color clear) override;
    void EndFrame() override {}
    void FillRect(Rect rect, Color color) override;
    void FillRoundedRect(Rect rect, float radius, Color color) override;
    void DrawSprite(const Sprite& sprite, Rect rect, Color tint, float rotation) override;
    void DrawText(std::string_view utf8, const TextStyle& style, Rect box) override;
    void PushClip(Rect rect) override;
    void PopClip() override;

private:
    struct Cached {
        TexturePtr texture;
        int width = 0;
        int height = 0;
    };

    void ApplyClip();
    void SetDrawColor(Color color);
    const Cached* SpriteTexture(const Sprite& sprite, Rect rect);
    const Cached* PieceTexture(const TextPiece& piece, int size);
    const Cached* Keep(const std::string& key, SDL_Surface* surface);
    void DrawPiece(const TextBlock& block, const TextPiece& piece, Vec2 at, int size);

    SDL_Renderer* renderer_;
    ClipStack clip_;
    LruCache<Cached> textures_{TextureLimit};
};

}  // namespace platform
