// A batch of changes reaches the store's commit as one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/prefs/MemoryPrefStore.h"
#include "platform/prefs/Prefs.h"

namespace {

using platform::PrefStore;
using platform::PrefValue;
using platform::Prefs;

// Records which keys each commit would make durable.
class CommitLog final : public PrefStore {
public:
    const PrefValue* Find(const std::string& key) const override { return image_.Find(key); }
    void Set(const std::string& key, PrefValue value) override {
        image_.Set(key, std::move(value));
        // The value is readable through Find at once; only the key waits here for the next commit.
        // A key set twice would be listed twice, and deletions are not recorded.
        pending_.push_back(key);
    }
    void DeleteKey(const std::string& key) override { image_.DeleteKey(key); }
    void DeleteAll() override { image_.DeleteAll(); }
    void ForEach(const Visitor& visit) const override { image_.ForEach(visit); }
    void Commit() override {
        // A commit with nothing pending leaves no entry, so idle commits do not disturb the counts
        // below.
        if (pending_.empty()) return;
        commits.push_back(pending_);
        pending_.clear();
    }
    void Flush() override { Commit(); }

    std::vector<std::vector<std::string>> commits;

private:
    platform::MemoryPrefStore image_;
    std::vector<std::string> pending_;
};

TEST(PrefsBatchTest, WhatABatchChangesIsOneCommitOfItsOwn) {
    CommitLog store;
    Prefs::Use(&store);
    Prefs::SetInt("before", 1);
    {
        // Opening the batch commits "before" on its own, so earlier changes do not mix with those
        // of the batch.
        const Prefs::Batch outer;
        Prefs::SetInt("a", 1);
        Prefs::Commit();  // the frame's commit, and a focus loss, wait for the batch
        Prefs::Flush();
        {
            const Prefs::Batch inner;
            Prefs::SetInt("b", 2);
        }
        EXPECT_EQ(store.commits.size(), 1u) << "an inner batch closing commits nothing";
        Prefs::SetInt("c", 3);
    }
    Prefs::Commit();
    // The store is a local variable, so Prefs has to let go of it before the test returns.
    Prefs::Use(nullptr);
    EXPECT_EQ(store.commits, (std::vector<std::vector<std::string>>{{"before"}, {"a", "b", "c"}}));
    EXPECT_FALSE(Prefs::InBatch());
}

}  // namespace
