/*
 * Appends a record to one list for each drawing or clip call, in the order they come. Clips share
 * the list with the draws, which lets ClipAtDrawOf rebuild the clip stack by replaying it.
 * Beginning a frame clears nothing, so frames drawn through the same recorder add up.
 */
#include "support/RecordingRenderer.h"

#include <gtest/gtest.h>

namespace testsupport {

using platform::Color;
using platform::Rect;

void RecordingRenderer::FillRect(Rect rect, Color color) {
    calls_.push_back({Kind::FillRect, rect, color});
}

void RecordingRenderer::FillRoundedRect(Rect rect, float radius, Color color) {
    calls_.push_back({Kind::FillRoundedRect, rect, color, radius});
}

void RecordingRenderer::DrawLine(platform::Vec2 from, platform::Vec2 to, float width, Color color) {
    // The last two values are the end point, not a size: a line from (1, 2) to (5, 9) is kept as
    // {1, 2, 5, 9}.
    calls_.push_back({Kind::Line, {from.x, from.y, to.x, to.y}, color, width});
}

// The rotation is not recorded, so a test cannot check it here.
void RecordingRenderer::DrawSprite(const platform::Sprite& sprite, Rect rect, Color tint,
                                   float /*rotation*/) {
    calls_.push_back({Kind::Sprite, rect, tint, 0, sprite.path});
}

void RecordingRenderer::DrawText(std::string_view utf8, const platform::TextStyle& style,
                                 Rect box) {
    calls_.push_back({Kind::Text, box, style.color, 0, std::string(utf8), style});
}

void RecordingRenderer::PushClip(Rect rect) { calls_.push_back({Kind::PushClip, rect, {}}); }

void RecordingRenderer::PopClip() { calls_.push_back({Kind::PopClip, {}, {}}); }

std::vector<RecordingRenderer::Call> RecordingRenderer::Draws() const {
    std::vector<Call> draws;
    for (const Call& call : calls_) {
        if (call.kind != Kind::PushClip && call.kind != Kind::PopClip) draws.push_back(call);
    }
    return draws;
}

// Stops at the first draw whose colour is exactly equal, so give the draw in question a colour of
// its own. An empty rectangle means that no clip was in force, or, along with a test failure, that
// nothing matched.
Rect RecordingRenderer::ClipAtDrawOf(Color color) const {
    std::vector<Rect> clips;
    for (const Call& call : calls_) {
        if (call.kind == Kind::PushClip) {
            clips.push_back(call.rect);
        } else if (call.kind == Kind::PopClip) {
            // Relies on each pop having an earlier push in the list.
            clips.pop_back();
        } else if (call.color == color) {
            return clips.empty() ? Rect{} : clips.back();
        }
    }
    ADD_FAILURE() << "nothing was drawn in that colour";
    return {};
}

}  // namespace testsupport
