#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/Renderer.h"

namespace platform {

// Keeps a frame's draw calls as a compact list instead of drawing them, so
// that two frames can be compared and a frame drawn later. Steady frames
// reuse the list's storage: recording allocates nothing once warmed up.
class RecordedFrame final : public Renderer {
public:
    void BeginFrame(int width, int height, Color clear) override;
    void EndFrame() override {}
    void FillRect(Rect rect, Color color) override;
    void FillRoundedRect(Rect rect, float radius, Color color) override;
    void DrawLine(Vec2 from, Vec2 to, float width, Color color) override;
    void DrawSprite(const Sprite& sprite, Rect rect, Color tint, float rotation) override;
    void DrawText(std::string_view utf8, const TextStyle& style, Rect box) override;
    void PushClip(Rect rect) override;
    void PopClip() override;

    // Draws the recorded calls, in order, with another renderer.
    void Replay(Renderer& target) const;
    std::size_t Size() const { return commands_.size(); }
    // Two recordings that would draw the same picture, call for call.
    friend bool operator==(const RecordedFrame& a, const RecordedFrame& b) {
        return a.commands_ == b.commands_ && a.chars_ == b.chars_;
    }

private:
    enum class Kind : std::uint8_t { Begin, Fill, FillRounded, Line, Sprite, Text, PushClip, PopClip };

    // One call. Texts and picture paths live in `chars_`, so equal lists of
    // calls over equal character buffers are equal recordings.
    struct Command {
        Kind kind = Kind::Begin;
        bool vector = false;
        Rect rect;
        Color color;
        float value = 0;  // the corner radius, the rotation or the line width
        int width = 0;    // the frame's or the picture's size
        int height = 0;
        std::uint32_t start = 0;
        std::uint32_t length = 0;
        TextStyle style;

        friend bool operator==(const Command&, const Command&) = default;
    };

    Command& Add(Kind kind, Rect rect);
    void Keep(Command& command, std::string_view chars);
    std::string_view CharsOf(const Command& command) const;

    std::vector<Command> commands_;
    std::string chars_;
};

}  // namespace platform
