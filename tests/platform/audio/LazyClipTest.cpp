// A clip made on first need: once, whole, whichever thread asks first.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "platform/audio/LazyClip.h"

namespace {

using platform::AudioClip;
using platform::LazyClip;

TEST(LazyClipTest, ThreadsAskingAtOnceGetOneWholeClipMadeOnce) {
    std::atomic<int> made{0};
    LazyClip lazy([&made] {
        ++made;
        return AudioClip{"tone", std::vector<float>(44100, 0.25f), 44100};
    });
    EXPECT_FALSE(lazy.IsReady());
    // Sized before the threads start, so each can write its own slot without a lock and nothing
    // moves.
    std::vector<const AudioClip*> seen(8, nullptr);
    std::vector<std::thread> askers;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // Keeping the bare pointer is enough, because lazy goes on holding the clip.
        askers.emplace_back([&lazy, &seen, i] { seen[i] = lazy.Get().get(); });
    }
    for (std::thread& t : askers) t.join();
    EXPECT_EQ(made.load(), 1);
    EXPECT_TRUE(lazy.IsReady());
    for (const AudioClip* clip : seen) {
        // Equal addresses show that all threads share one clip, not equal copies.
        ASSERT_EQ(clip, lazy.Get().get());
        EXPECT_EQ(clip->samples.size(), 44100u);
    }
}

}  // namespace
