/*
 * Checks a stack of clip rectangles in which a pushed rectangle is cut to the one beneath it, so
 * nesting can only narrow what may be drawn. The fixture resets the stack to a 100 by 100 frame
 * before a test. That frame is the floor: it has depth 0 and cannot be popped.
 */
#include <gtest/gtest.h>

#include "platform/render/ClipStack.h"

namespace {

using platform::ClipStack;
using platform::Rect;

class ClipStackTest : public testing::Test {
protected:
    void SetUp() override { clips.Reset({0, 0, 100, 100}); }

    ClipStack clips;
};

TEST_F(ClipStackTest, EachClipIsCutToTheOneBelowAndPopRestoresIt) {
    // It spans x -50 to 50 and y 10 to 210; the frame leaves x 0 to 50 and y 10 to 100, hence 50
    // by 90.
    clips.Push({-50, 10, 100, 200});
    EXPECT_EQ(clips.Current(), (Rect{0, 10, 50, 90}));
    clips.Push({40, 0, 30, 30});
    EXPECT_EQ(clips.Current(), (Rect{40, 10, 10, 20}));
    EXPECT_EQ(clips.Depth(), 2u);

    EXPECT_TRUE(clips.Pop());
    EXPECT_EQ(clips.Current(), (Rect{0, 10, 50, 90}));
    EXPECT_TRUE(clips.Pop());
    EXPECT_EQ(clips.Current(), (Rect{0, 0, 100, 100}));
}

TEST_F(ClipStackTest, AClipLargerThanTheOneBelowWidensNothing) {
    clips.Push({20, 20, 10, 10});
    clips.Push({0, 0, 1000, 1000});
    EXPECT_EQ(clips.Current(), (Rect{20, 20, 10, 10}));
}

TEST_F(ClipStackTest, TheFrameCannotBePopped) {
    EXPECT_FALSE(clips.Pop());
    EXPECT_EQ(clips.Current(), (Rect{0, 0, 100, 100}));
    EXPECT_EQ(clips.Depth(), 0u);
}

TEST_F(ClipStackTest, DisjointClipClosesEverythingAboveIt) {
    clips.Push({200, 200, 10, 10});
    EXPECT_TRUE(clips.Closed());
    clips.Push({0, 0, 100, 100});
    EXPECT_TRUE(clips.Closed()) << "a closed clip stays closed for what is nested in it";
    clips.Pop();
    clips.Pop();
    EXPECT_FALSE(clips.Closed());
}

TEST_F(ClipStackTest, ResetDropsEveryPushedClip) {
    clips.Push({0, 0, 10, 10});
    clips.Push({0, 0, 5, 5});
    clips.Reset({0, 0, 640, 480});
    EXPECT_EQ(clips.Depth(), 0u);
    EXPECT_EQ(clips.Current(), (Rect{0, 0, 640, 480}));
}

}  // namespace
