/*
 * Checks a string-keyed cache that drops the entry unused for longest when the number of entries,
 * or their optional total cost, goes over its limit. Find and Insert count as a use while Contains
 * only looks, so Contains can ask what was evicted without changing the order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/render/LruCache.h"

namespace {

using platform::LruCache;

TEST(LruCacheTest, DropsTheLeastRecentlyUsedEntryWhenFull) {
    LruCache<int> cache(3);
    cache.Insert("a", 1);
    cache.Insert("b", 2);
    cache.Insert("c", 3);
    ASSERT_NE(cache.Find("a"), nullptr);  // "b" is now the oldest
    cache.Insert("d", 4);
    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_FALSE(cache.Contains("b"));
    EXPECT_EQ(*cache.Find("a"), 1);
    EXPECT_EQ(*cache.Find("c"), 3);
    EXPECT_EQ(*cache.Find("d"), 4);
}

TEST(LruCacheTest, ContainsDoesNotCountAsAUse) {
    LruCache<int> cache(2);
    cache.Insert("a", 1);
    cache.Insert("b", 2);
    // If this look counted as a use, "b" would be the oldest and would be dropped in place of "a".
    EXPECT_TRUE(cache.Contains("a"));
    cache.Insert("c", 3);
    EXPECT_FALSE(cache.Contains("a"));
}

TEST(LruCacheTest, InsertingAKnownKeyReplacesItsValueAndRefreshesIt) {
    LruCache<int> cache(2);
    cache.Insert("a", 1);
    cache.Insert("b", 2);
    EXPECT_EQ(cache.Insert("a", 10), 10);
    EXPECT_EQ(cache.Size(), 2u);
    cache.Insert("c", 3);
    EXPECT_FALSE(cache.Contains("b"));
    EXPECT_EQ(*cache.Find("a"), 10);
}

TEST(LruCacheTest, EvictedValuesAreReleased) {
    LruCache<std::shared_ptr<int>> cache(1);
    auto first = std::make_shared<int>(1);
    std::weak_ptr<int> watch = first;
    // The move leaves the cache as the only owner, so watch expires exactly when the cache lets
    // go.
    cache.Insert("first", std::move(first));
    cache.Insert("second", std::make_shared<int>(2));
    EXPECT_TRUE(watch.expired());
    cache.Clear();
    EXPECT_EQ(cache.Size(), 0u);
    EXPECT_EQ(cache.Find("second"), nullptr);
}

TEST(LruCacheTest, CapacityIsAtLeastOne) {
    LruCache<int> cache(0);
    EXPECT_EQ(cache.Capacity(), 1u);
    cache.Insert("a", 1);
    cache.Insert("b", 2);
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_TRUE(cache.Contains("b"));
}

TEST(LruCacheTest, CostsBeyondTheBudgetDropTheOldestButNeverTheNewest) {
    LruCache<int> cache(10, 100);
    cache.Insert("a", 1, 40);
    cache.Insert("b", 2, 40);
    cache.Insert("a", 1, 50);  // replaced: its old cost no longer counts
    EXPECT_EQ(cache.Spent(), 90u);
    // 90 + 30 is over 100. Replacing "a" made it newer than "b", so "b" goes and 50 + 30 leaves
    // 80.
    cache.Insert("c", 3, 30);
    EXPECT_FALSE(cache.Contains("b"));
    EXPECT_TRUE(cache.Contains("a"));
    EXPECT_EQ(cache.Spent(), 80u);
    // This entry alone exceeds the budget, yet the newest is kept, so Spent can be above 100.
    cache.Insert("huge", 4, 500);
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_TRUE(cache.Contains("huge"));
    EXPECT_EQ(cache.Spent(), 500u);
    cache.Clear();
    EXPECT_EQ(cache.Spent(), 0u);
}

}  // namespace
