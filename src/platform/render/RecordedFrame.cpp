/*
 * Records a frame's drawing calls as a list of commands and plays them back in the same order on
 * another Renderer. Text and sprite paths go into one shared character buffer, where each command
 * that needs characters marks its part by start and length. Commands of different kinds reuse the
 * same fields, so each recording method and its case in Replay must agree on what a field holds.
 * BeginFrame empties both stores, so it has to come first in a frame.
 */
#include "platform/render/RecordedFrame.h"

namespace platform {

// The command is already in the list when this returns; callers fill in what else its kind needs
// through the reference.
RecordedFrame::Command& RecordedFrame::Add(Kind kind, Rect rect) {
    Command& command = commands_.emplace_back();
    command.kind = kind;
    command.rect = rect;
    return command;
}

void RecordedFrame::Keep(Command& command, std::string_view chars) {
    // Read before the append, so it marks where the new characters begin: with "abc" already kept,
    // "hello" gets start 3 and length 5. An offset stays right when chars_ grows and moves its
    // storage, which a pointer would not.
    command.start = static_cast<std::uint32_t>(chars_.size());
    command.length = static_cast<std::uint32_t>(chars.size());
    chars_.append(chars);
}

std::string_view RecordedFrame::CharsOf(const Command& command) const {
    // The view is good only until chars_ next changes.
    return std::string_view(chars_).substr(command.start, command.length);
}

void RecordedFrame::BeginFrame(int width, int height, Color clear) {
    commands_.clear();
    chars_.clear();
    Command& command = Add(Kind::Begin, {});
    command.width = width;
    command.height = height;
    command.color = clear;
}

void RecordedFrame::FillRect(Rect rect, Color color) { Add(Kind::Fill, rect).color = color; }

void RecordedFrame::FillRoundedRect(Rect rect, float radius, Color color) {
    Command& command = Add(Kind::FillRounded, rect);
    command.color = color;
    command.value = radius;
}

// A line keeps its two points in the rectangle's corners.
void RecordedFrame::DrawLine(Vec2 from, Vec2 to, float width, Color color) {
    // Here w and h are the end point, not a size: a line from (2, 3) to (10, 8) is stored as {2,
    // 3, 10, 8}.
    Command& command = Add(Kind::Line, {from.x, from.y, to.x, to.y});
    command.color = color;
    command.value = width;
}

void RecordedFrame::DrawSprite(const Sprite& sprite, Rect rect, Color tint, float rotation) {
    Command& command = Add(Kind::Sprite, rect);
    command.color = tint;
    // The same field holds the radius of a rounded rectangle and the width of a line.
    command.value = rotation;
    command.width = sprite.width;
    command.height = sprite.height;
    command.vector = sprite.vector;
    // The path is copied, so the sprite may go away before Replay.
    Keep(command, sprite.path);
}

void RecordedFrame::DrawText(std::string_view utf8, const TextStyle& style, Rect box) {
    Command& command = Add(Kind::Text, box);
    command.style = style;
    Keep(command, utf8);
}

void RecordedFrame::PushClip(Rect rect) { Add(Kind::PushClip, rect); }

void RecordedFrame::PopClip() { Add(Kind::PopClip, {}); }

void RecordedFrame::Replay(Renderer& target) const {
    // The target must not be this same frame, as its BeginFrame would clear the list being walked.
    for (const Command& c : commands_) {
        // There is no default case, so a new Kind without a case here would be recorded but
        // silently not drawn.
        switch (c.kind) {
            case Kind::Begin:
                target.BeginFrame(c.width, c.height, c.color);
                break;
            case Kind::Fill:
                target.FillRect(c.rect, c.color);
                break;
            case Kind::FillRounded:
                target.FillRoundedRect(c.rect, c.value, c.color);
                break;
            case Kind::Line:
                target.DrawLine({c.rect.x, c.rect.y}, {c.rect.w, c.rect.h}, c.value, c.color);
                break;
            case Kind::Sprite:
                target.DrawSprite(Sprite{std::string(CharsOf(c)), c.width, c.height, c.vector}, c.rect, c.color,
                                  c.value);
                break;
            case Kind::Text:
                target.DrawText(CharsOf(c), c.style, c.rect);
                break;
            case Kind::PushClip:
                target.PushClip(c.rect);
                break;
            case Kind::PopClip:
                target.PopClip();
                break;
        }
    }
    // The end of the frame has no command of its own, so it is sent here after the last one, even
    // when the list is empty.
    target.EndFrame();
}

}  // namespace platform
