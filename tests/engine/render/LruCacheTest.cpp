// The least-recently-used map that the text caches stand on.
#include <gtest/gtest.h>

#include "engine/render/LruCache.h"

namespace Engine {
namespace {

TEST(LruCache, DropsTheLeastRecentlyUsedFirst) {
    LruCache<int, std::string> cache;
    cache.Insert(1, "one");
    cache.Insert(2, "two");
    cache.Insert(3, "three");
    ASSERT_NE(cache.Find(1), nullptr);
    EXPECT_EQ(cache.Oldest().first, 2);
    cache.Insert(2, "deux");
    EXPECT_EQ(cache.Oldest().first, 3);
    cache.RemoveOldest();
    EXPECT_EQ(cache.Find(3), nullptr);
    EXPECT_EQ(*cache.Find(2), "deux");
    EXPECT_EQ(cache.Size(), 2u);
}

}  // namespace
}  // namespace Engine
