/*
 * Stops the warm-up's worker inside its first clip, so a test can act at a known moment. Clip 0
 * sets started_ and then waits for release_; until the test sets that, the worker cannot get any
 * further, and every test has to set it before the warm-up is destroyed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/ClipWarmUp.h"

namespace {

// Clips that count how often they are made; the first can be held in the
// making until the test lets it go.
class WarmUpTest : public testing::Test {
protected:
    static constexpr int Count = 6;

    void SetUp() override {
        for (int i = 0; i < Count; ++i) {
            clips_.push_back(std::make_shared<platform::LazyClip>([this, i] {
                if (i == 0) {
                    // A promise can be set only once, so making clip 0 a second time would throw
                    // here.
                    started_.set_value();
                    release_.get_future().wait();
                }
                ++made_[i];
                return platform::AudioClip{"clip " + std::to_string(i), {0.5f}, 44100};
            }));
        }
    }

    std::vector<std::shared_ptr<platform::LazyClip>> clips_;
    // Atomic because clips are made on the worker and on the test's thread.
    std::atomic<int> made_[Count] = {};
    std::promise<void> started_;
    std::promise<void> release_;
};

TEST_F(WarmUpTest, MakesEveryClipOnceEvenWhenOneIsAskedForMeanwhile) {
    std::future<void> started = started_.get_future();
    {
        platform::ClipWarmUp warmUp(clips_);
        started.wait();
        // Asked for on this thread while the worker is busy: made here, once.
        const auto last = clips_.back()->Get();
        EXPECT_EQ(last->name, "clip 5");
        release_.set_value();
        // Clip 5 is already made, so clip 4 is the last one the worker owes. Leaving the block
        // earlier could end the warm-up with clips unmade; the loop gives up after about 10 s.
        for (int i = 0; i < 10000 && !clips_[Count - 2]->IsReady(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    for (int i = 0; i < Count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(clips_[static_cast<std::size_t>(i)]->IsReady());
        EXPECT_EQ(made_[i].load(), 1);
    }
}

TEST_F(WarmUpTest, StoppingFinishesTheClipInHandAndMakesNoMore) {
    std::future<void> started = started_.get_future();
    {
        platform::ClipWarmUp warmUp(clips_);
        started.wait();
        // Stop comes before the release, so it must return without waiting for the worker, which
        // is still held in clip 0. Once let go, the worker finds the stop set before it reaches
        // clip 1.
        warmUp.Stop();
        release_.set_value();
    }
    EXPECT_TRUE(clips_[0]->IsReady());
    EXPECT_EQ(clips_[0]->Get()->samples.size(), 1u);
    for (std::size_t i = 1; i < clips_.size(); ++i) EXPECT_FALSE(clips_[i]->IsReady()) << i;
}

}  // namespace
