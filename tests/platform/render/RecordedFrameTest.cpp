/*
 * Checks a renderer that stores the calls of a frame so that two frames can be compared and a
 * stored one played back into another renderer. Picture holds the inputs of a small scene, Draw
 * turns them into a fixed series of calls, and Record captures that series. The tests change one
 * input at a time to see that equality notices it, then replay a frame and look at the calls that
 * arrive.
 */
#include "platform/render/RecordedFrame.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "support/RecordingRenderer.h"

namespace {

using platform::Color;
using platform::Rect;
using platform::RecordedFrame;
using platform::Renderer;
using Call = testsupport::RecordingRenderer::Kind;

// Everything a small frame shows; each case below changes one thing.
struct Picture {
    int width = 540;
    Rect clip{0, 0, 540, 960};
    Rect panel{10, 10, 200, 80};
    float radius = 12;
    Color fill{0.2f, 0.3f, 0.4f, 1};
    std::string picture = "icons/pause.svg";
    float rotation = 0;
    Color tint = Color::White();
    std::string text = "01.12.2026";
    Color ink = Color::White();
    int size = 28;
    Rect box{20, 20, 180, 40};
};

// The order of the calls matters: the replay test checks them by index, so adding or moving one
// here means changing the indices there.
void Draw(Renderer& r, const Picture& p) {
    r.BeginFrame(p.width, 960, {0.08f, 0.08f, 0.08f, 1});
    r.PushClip(p.clip);
    r.FillRect({0, 0, 540, 960}, Color::Black());
    r.FillRoundedRect(p.panel, p.radius, p.fill);
    r.DrawSprite({p.picture, 64, 64, true}, {300, 10, 64, 64}, p.tint, p.rotation);
    platform::TextStyle style;
    style.size = p.size;
    style.color = p.ink;
    r.DrawText(p.text, style, p.box);
    r.PopClip();
    r.EndFrame();
}

RecordedFrame Record(const Picture& p) {
    RecordedFrame frame;
    Draw(frame, p);
    return frame;
}

TEST(RecordedFrame, TheSameCallsAreTheSamePictureEvenAfterAnotherFrame) {
    RecordedFrame frame = Record(Picture{});
    Picture other;
    other.text = "a much longer text than before";
    // The middle frame holds a longer text than the last one, so anything left over from it would
    // spoil the comparison with a freshly recorded frame.
    Draw(frame, other);
    Draw(frame, Picture{});
    EXPECT_TRUE(frame == Record(Picture{})) << "a new frame starts the list afresh";
}

TEST(RecordedFrame, EveryVisibleChangeIsAnotherPicture) {
    struct Case {
        const char* name;
        std::function<void(Picture&)> change;
    };
    const Case cases[] = {
        {"text", [](Picture& p) { p.text = "02.12.2026"; }},
        {"text colour", [](Picture& p) { p.ink = Color{1, 0.92f, 0.02f, 1}; }},
        {"text size", [](Picture& p) { p.size = 30; }},
        {"text moved", [](Picture& p) { p.box.y += 0.5f; }},
        {"panel moved", [](Picture& p) { p.panel.x += 1; }},
        {"panel colour", [](Picture& p) { p.fill.a = 0.5f; }},
        {"corner radius", [](Picture& p) { p.radius = 8; }},
        {"picture", [](Picture& p) { p.picture = "icons/play.svg"; }},
        {"rotation", [](Picture& p) { p.rotation = 1; }},
        {"tint", [](Picture& p) { p.tint = Color{1, 1, 1, 0.5f}; }},
        {"clip", [](Picture& p) { p.clip.h = 400; }},
        {"frame size", [](Picture& p) { p.width = 600; }},
    };
    const RecordedFrame base = Record(Picture{});
    for (const Case& c : cases) {
        // Each case starts from a default Picture, so it differs from base by its own change
        // alone.
        Picture changed;
        c.change(changed);
        EXPECT_FALSE(Record(changed) == base) << c.name;
    }
}

TEST(RecordedFrame, TextsSplitDifferentlyAreDifferentPictures) {
    RecordedFrame a, b;
    // Both frames hold the letters "abc" in the same boxes with the same style. Only the point
    // where one text ends and the next begins differs, so comparing the joined characters would
    // call them equal.
    for (auto [frame, first, second] : {std::tuple{&a, "ab", "c"}, std::tuple{&b, "a", "bc"}}) {
        frame->BeginFrame(100, 100, Color::Black());
        frame->DrawText(first, {}, {0, 0, 50, 20});
        frame->DrawText(second, {}, {0, 0, 50, 20});
    }
    EXPECT_FALSE(a == b);
}

TEST(RecordedFrame, ReplayMakesTheRecordedCallsInOrder) {
    const RecordedFrame frame = Record(Picture{});
    testsupport::RecordingRenderer target;
    frame.Replay(target);
    const auto& calls = target.Calls();
    // Draw makes eight calls; BeginFrame and EndFrame are not in this list, which leaves six.
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].kind, Call::PushClip);
    EXPECT_EQ(calls[1].kind, Call::FillRect);
    EXPECT_EQ(calls[2].kind, Call::FillRoundedRect);
    EXPECT_EQ(calls[2].radius, 12);
    EXPECT_EQ(calls[3].kind, Call::Sprite);
    EXPECT_EQ(calls[3].text, "icons/pause.svg");
    EXPECT_EQ(calls[4].kind, Call::Text);
    EXPECT_EQ(calls[4].text, "01.12.2026");
    EXPECT_EQ(calls[4].style.size, 28);
    EXPECT_EQ(calls[4].rect, (Rect{20, 20, 180, 40}));
    EXPECT_EQ(calls[5].kind, Call::PopClip);

    RecordedFrame copy;
    // A RecordedFrame is itself a renderer, so it can be the target. Equality depends on the frame
    // size too, so the replay has to pass on BeginFrame with its arguments.
    frame.Replay(copy);
    EXPECT_TRUE(copy == frame);
}

}  // namespace
