#pragma once

#include <string>
#include <vector>

#include "platform/render/Renderer.h"

namespace testsupport {

// A renderer that keeps every call it gets, for tests of what widgets draw.
class RecordingRenderer : public platform::Renderer {
public:
    enum class Kind { FillRect, FillRoundedRect, Line, Sprite, Text, PushClip, PopClip };

    struct Call {
        Kind kind;
        platform::Rect rect{};
        platform::Color color{};
        float radius = 0;
        std::string text{};  // the text, or the sprite's path
        platform::TextStyle style{};
    };

    void BeginFrame(int, int, platform::Color) override {}
    void EndFrame() override {}
    void FillRect(platform::Rect rect, platform::Color color) override;
    void FillRoundedRect(platform::Rect rect, float radius, platform::Color color) override;
    // The line's two points in the rectangle's corners, its width as the radius.
    void DrawLine(platform::Vec2 from, platform::Vec2 to, float width, platform::Color color) override;
    void DrawSprite(const platform::Sprite& sprite, platform::Rect rect, platform::Color tint,
                    float rotation) override;
    void DrawText(std::string_view utf8, const platform::TextStyle& style,
                  platform::Rect box) override;
    void PushClip(platform::Rect rect) override;
    void PopClip() override;

    const std::vector<Call>& Calls() const { return calls_; }
    // The drawing calls only, without the clips around them.
    std::vector<Call> Draws() const;
    // The innermost clip in force when the draw call of this colour was made.
    platform::Rect ClipAtDrawOf(platform::Color color) const;

private:
    std::vector<Call> calls_;
};

}  // namespace testsupport
