/*
 * Carries out drawing calls on an SDL renderer, skipping shapes, pictures and text while the clip
 * is closed. Pictures and text pieces are looked up in one texture cache and built on a miss;
 * opaque rounded panels have a cache of their own, with a direct triangle fan to fall back on.
 * Blending is the resting draw mode, so code that turns it off must turn it on again before
 * returning. Cached textures are shared between draws, so their tint and opacity are set before
 * each copy.
 */
#include "platform/render/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "platform/render/FontLibrary.h"
#include "platform/render/RoundedRectMesh.h"
#include "platform/render/SpriteLibrary.h"

namespace platform {

namespace {

constexpr int MaxTextureSide = 4096;

Uint8 Channel(float value) { return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); }

SDL_Color ToSdl(Color color) { return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)}; }

SDL_FRect ToSdl(Rect rect) { return {rect.x, rect.y, rect.w, rect.h}; }

// A texture needs at least one pixel a side: 0.3 gives 1, and 5000 is cut to 4096.
int Side(float length) { return std::clamp(static_cast<int>(std::lround(length)), 1, MaxTextureSide); }

TTF_Font* FontOf(Typeface face, int size) {
    // Emoji come from a single font whatever the size asked for; DrawPiece scales them to fit the
    // text.
    if (face == Typeface::Emoji) return FontLibrary::Emoji();
    return FontLibrary::Get(size, face == Typeface::Bold);
}

// The shortest text that reads back as the same float: cache keys for shapes
// that must come out pixel for pixel the same.
std::string Exact(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

// The caller owns the surface, which is null when loading fails. Width and height matter just for
// vector pictures; a bitmap loads at its natural size.
SDL_Surface* LoadPicture(const Sprite& sprite, int width, int height) {
    const std::string file = SpriteLibrary::FileOf(sprite).string();
    if (!sprite.vector) return IMG_Load(file.c_str());
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    if (source == nullptr) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, width, height);
    // The sized SVG loader leaves the stream open, so it is closed here whether or not the picture
    // could be read.
    SDL_RWclose(source);
    return surface;
}

}  // namespace

// The SDL renderer is borrowed and must outlive this object, whose caches hold textures made with
// it.
SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), targets_(SDL_RenderTargetSupported(renderer) == SDL_TRUE) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::BeginFrame(int width, int height, Color clear) {
    // Clips left over from the previous frame are dropped here, both in the stack and in SDL.
    clip_.Reset({0, 0, static_cast<float>(width), static_cast<float>(height)});
    SDL_RenderSetClipRect(renderer_, nullptr);
    SetDrawColor(clear.WithAlpha(1));
    SDL_RenderClear(renderer_);
}

void SdlRenderer::PushClip(Rect rect) {
    clip_.Push(rect);
    ApplyClip();
}

void SdlRenderer::PopClip() {
    // SDL's clip is set again only when the stack reports that it popped something.
    if (clip_.Pop()) ApplyClip();
}

void SdlRenderer::ApplyClip() {
    if (clip_.Depth() == 0) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect c = clip_.Current();
    // The clip grows outwards to whole pixels, so partly covered edge pixels stay drawable: from
    // 10.4 to 20.2 becomes left 10 and width 11.
    const int left = static_cast<int>(std::floor(c.x)), top = static_cast<int>(std::floor(c.y));
    const SDL_Rect rect{left, top, static_cast<int>(std::ceil(c.Right())) - left,
                        static_cast<int>(std::ceil(c.Bottom())) - top};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRenderer::SetDrawColor(Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
}

void SdlRenderer::FillRect(Rect rect, Color color) {
    if (clip_.Closed() || rect.Empty()) return;
    SetDrawColor(color);
    const SDL_FRect r = ToSdl(rect);
    // An opaque fill needs no blending: the software renderer then copies
    // the colour instead of mixing every pixel.
    const bool opaque = color.a >= 1;
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &r);
    if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Two triangles along the stroke, so any slope comes out as wide.
void SdlRenderer::DrawLine(Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 along = to - from;
    const float length = std::hypot(along.x, along.y);
    // A zero length must leave here, because the next step divides by it.
    if (clip_.Closed() || length <= 0 || width <= 0) return;
    // Half the width, at right angles to the stroke. From (0,0) to (10,0) with width 4 this is
    // (0,2), so the quad spans y from -2 to 2.
    const Vec2 side{-along.y / length * width / 2, along.x / length * width / 2};
    const SDL_Color c = ToSdl(color);
    const Vec2 corners[] = {from + side, to + side, to - side, from - side};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = {{corners[i].x, corners[i].y}, c, {0, 0}};
    // Both triangles share the diagonal from corner 0 to corner 2, and together they cover the
    // quad.
    const int indices[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, vertices, 4, indices, 6);
}

void SdlRenderer::FillRoundedMesh(SDL_Renderer* renderer, Rect rect, float radius, Color color, Vec2 origin) {
    // A fan from the centre fills the shape correctly because the outline is convex. It is drawn
    // with the blend mode and target the renderer has at the moment, which PanelTexture relies on.
    const std::vector<Vec2> outline = RoundedRectMesh::Outline(rect, radius, RoundedRectMesh::SegmentsFor(radius));
    const SDL_Color c = ToSdl(color);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(outline.size() + 1);
    const Vec2 centre = rect.Center() - origin;
    vertices.push_back({{centre.x, centre.y}, c, {0, 0}});
    for (const Vec2& p : outline) vertices.push_back({{p.x - origin.x, p.y - origin.y}, c, {0, 0}});
    std::vector<int> indices;
    const int n = static_cast<int>(outline.size());
    // Outline point i is vertex 1 + i, as the centre is vertex 0. The remainder closes the fan:
    // with 12 points the last triangle is 0, 12, 1.
    for (int i = 0; i < n; ++i) indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % n});
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

const SdlRenderer::Cached* SdlRenderer::PanelTexture(Rect rect, float radius, Vec2 origin) {
    // The place is part of the key because the fraction of a pixel a panel starts at changes its
    // edge pixels.
    const std::string key = "panel:" + Exact(rect.x) + "," + Exact(rect.y) + ":" + Exact(rect.w) + "x" +
                            Exact(rect.h) + "r" + Exact(radius);
    if (const Cached* found = panels_.Find(key)) return found;
    // A panel in motion stands at a new place every frame: only a shape seen
    // twice is worth a texture.
    if (!seen_.Contains(key)) {
        // The first request just notes the key, the second cuts the texture, and later ones find
        // it while it stays cached.
        seen_.Insert(key, true);
        return nullptr;
    }
    // Measured from the whole-pixel origin to the rounded-up far edge: x 10.3 and width 20.4 end
    // at 30.7, so origin 10 gives 21 pixels.
    const int width = Side(std::ceil(rect.Right()) - origin.x), height = Side(std::ceil(rect.Bottom()) - origin.y);
    TexturePtr texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    // On failure the caller draws the fan directly, and the next request tries again.
    if (!texture || SDL_SetRenderTarget(renderer_, texture.get()) != 0) return nullptr;
    // The shape is cut out in opaque white over nothing, and tinted when used.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 0);
    SDL_RenderClear(renderer_);
    FillRoundedMesh(renderer_, rect, radius, Color::White(), origin);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Null selects the default target, so panels must be requested while drawing to that one. The
    // clip is then set again from the stack, as the switch of target may have changed SDL's own.
    SDL_SetRenderTarget(renderer_, nullptr);
    ApplyClip();
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // The pixel count is this entry's cost against the cache's pixel budget.
    const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    return &panels_.Insert(key, Cached{std::move(texture), width, height}, pixels);
}

void SdlRenderer::FillRoundedRect(Rect rect, float radius, Color color) {
    if (clip_.Closed() || rect.Empty()) return;
    // The mesh's own points, moved by whole pixels into a texture, come out
    // the same pixels there when opaque and not left of or above the target
    // (where the points would round the other way). A translucent texture
    // blends with other rounding than the fan, so translucent panels keep it.
    const Vec2 origin{std::floor(rect.x), std::floor(rect.y)};
    const bool same = targets_ && color.a >= 1 && origin.x >= 0 && origin.y >= 0;
    const Cached* cached = same ? PanelTexture(rect, radius, origin) : nullptr;
    // Null covers a panel unfit for caching, one seen for the first time and a texture that could
    // not be made; the fan serves them all.
    if (cached == nullptr) {
        FillRoundedMesh(renderer_, rect, radius, color);
        return;
    }
    const SDL_Color c = ToSdl(color);
    // The cut-out is white, so multiplying it by the colour gives exactly that colour.
    SDL_SetTextureColorMod(cached->texture.get(), c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(cached->texture.get(), c.a);
    // The texture's own size, not the rectangle's, keeps one texture pixel on one target pixel.
    const SDL_FRect dst{origin.x, origin.y, static_cast<float>(cached->width), static_cast<float>(cached->height)};
    SDL_RenderCopyF(renderer_, cached->texture.get(), nullptr, &dst);
}

void SdlRenderer::ForgetTextures() {
    textures_.Clear();
    panels_.Clear();
    // Forgotten too, so a panel must again be asked for twice before it gets a texture.
    seen_.Clear();
}

const SdlRenderer::Cached* SdlRenderer::Keep(const std::string& key, SDL_Surface* surface) {
    if (surface == nullptr) return nullptr;
    // Takes ownership of the surface, which is freed on return whether or not the texture was
    // made. Failures are not cached, so the next draw tries again.
    SurfacePtr owned(surface);
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface));
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return &textures_.Insert(key, Cached{std::move(texture), surface->w, surface->h});
}

const SdlRenderer::Cached* SdlRenderer::SpriteTexture(const Sprite& sprite, Rect rect) {
    // A vector picture is rasterised at the size it is drawn, a bitmap once.
    const int width = sprite.vector ? Side(rect.w) : 0, height = sprite.vector ? Side(rect.h) : 0;
    // Bitmaps share the key ending "@0x0" at any drawn size, while an SVG drawn at 31.6 by 32 ends
    // in "@32x32". The prefix keeps pictures apart from text in the same cache.
    const std::string key = "sprite:" + sprite.path + "@" + std::to_string(width) + "x" + std::to_string(height);
    if (const Cached* found = textures_.Find(key)) return found;
    return Keep(key, LoadPicture(sprite, width, height));
}

void SdlRenderer::DrawSprite(const Sprite& sprite, Rect rect, Color tint, float rotation) {
    if (clip_.Closed() || rect.Empty() || !sprite.Valid()) return;
    const Cached* cached = SpriteTexture(sprite, rect);
    if (cached == nullptr) return;
    const SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(cached->texture.get(), c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(cached->texture.get(), c.a);
    const SDL_FRect dst = ToSdl(rect);
    // The null centre makes SDL rotate around the middle of the destination.
    SDL_RenderCopyExF(renderer_, cached->texture.get(), nullptr, &dst, rotation, nullptr, SDL_FLIP_NONE);
}

const SdlRenderer::Cached* SdlRenderer::PieceTexture(const TextPiece& piece, int size) {
    const std::string key =
        "text:" + std::to_string(static_cast<int>(piece.face)) + ":" + std::to_string(size) + ":" + piece.text;
    if (const Cached* found = textures_.Find(key)) return found;
    TTF_Font* font = FontOf(piece.face, size);
    if (font == nullptr) return nullptr;
    // Drawn white and tinted when used, so one texture serves every colour.
    return Keep(key, TTF_RenderUTF8_Blended(font, piece.text.c_str(), SDL_Color{255, 255, 255, 255}));
}

void SdlRenderer::DrawPiece(const TextBlock& block, const TextPiece& piece, Vec2 at, int size) {
    const Cached* cached = PieceTexture(piece, size);
    if (cached == nullptr) return;
    const SDL_Color c = ToSdl(piece.color);
    SDL_Texture* texture = cached->texture.get();
    SDL_FRect dst{at.x + piece.x, at.y, static_cast<float>(cached->width), static_cast<float>(cached->height)};
    if (piece.face == Typeface::Emoji) {
        // Colour emoji keep their colours; scaled down to the text's height.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        // The width comes from the layout, so the emoji fills the space reserved for it. With a
        // texture 100 high, a scale of 0.2 and a font height of 24, it is drawn 20 high and moved
        // down by 2.
        dst.w = piece.width;
        dst.h = static_cast<float>(cached->height) * block.emojiScale;
        dst.y += (block.fontHeight - dst.h) / 2;
    } else {
        SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    }
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
}

void SdlRenderer::DrawText(std::string_view utf8, const TextStyle& style, Rect box) {
    if (clip_.Closed() || utf8.empty()) return;
    // The layout is built anew on each call; what carries over between frames is the textures of
    // the pieces.
    const TextBlock block = TextLayout::Build(utf8, style, box.w);
    const Vec2 origin = TextLayout::Place(block.size, style, box);
    for (std::size_t i = 0; i < block.lines.size(); ++i) {
        // Place positions the whole block in the box, then each line is shifted by its own
        // alignment and top.
        const Vec2 at{origin.x + block.LineLeft(i, style.align), origin.y + block.LineTop(i)};
        for (const TextPiece& piece : block.lines[i].pieces) DrawPiece(block, piece, at, style.size);
    }
}

}  // namespace platform
