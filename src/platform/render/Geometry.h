/*
 * Provides small value types for points, rectangles and colours, with the arithmetic to combine
 * them. Their operations return new values and leave the operands unchanged.
 */
#pragma once

#include <algorithm>

namespace platform {

struct Vec2 {
    float x = 0;
    float y = 0;
    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend bool operator==(Vec2, Vec2) = default;
};

// Screen rectangles: x grows to the right, y grows downwards.
struct Rect {
    float x = 0;
    float y = 0;
    float w = 0;
    float h = 0;

    float Right() const { return x + w; }
    float Bottom() const { return y + h; }
    Vec2 Center() const { return {x + w / 2, y + h / 2}; }
    // The right and bottom edges are outside, so a point on the edge shared by two neighbours
    // belongs to one only: with x 0 and w 10, 0 is inside and 10 is not.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    bool Empty() const { return w <= 0 || h <= 0; }
    Rect Intersect(const Rect& o) const {
        float l = std::max(x, o.x), t = std::max(y, o.y);
        float r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
        // The floor of 0 keeps separate rectangles from getting a negative size. For x spans 0 to
        // 10 and 20 to 30, l is 20 and r is 10, so the width becomes 0 and Empty holds.
        return {l, t, std::max(0.0f, r - l), std::max(0.0f, b - t)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static Color White() { return {1, 1, 1, 1}; }
    static Color Black() { return {0, 0, 0, 1}; }
    static Color Clear() { return {0, 0, 0, 0}; }
    // "#RRGGBB" or "#RRGGBBAA"; anything else reads as opaque white.
    static Color FromHex(const char* hex);
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static Color Lerp(Color a, Color b, float t) {
        // Values outside the range count as the nearer end, so 1.5 acts as 1 and no channel
        // overshoots.
        t = std::clamp(t, 0.0f, 1.0f);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                a.a + (b.a - a.a) * t};
    }
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace platform
