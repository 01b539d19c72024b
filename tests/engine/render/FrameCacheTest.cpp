// The frame-aware cache under the text textures and the software renderer's region copies: what
// it lets go of, when, and that everything it lets go of passes through its drop.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/FrameCache.h"

namespace Engine {
namespace {

class FrameCacheTest : public testing::Test {
protected:
    using Cache = FrameCache<std::string, std::string>;

    Cache Make(std::size_t capacity, std::size_t unseenFrames) {
        return Cache(capacity, unseenFrames,
                     [this](std::string& value) { dropped.push_back(value); });
    }
    // A miss as the renderers handle one: room first, then the new value.
    static void Use(Cache& cache, const std::string& key) {
        if (cache.Find(key)) return;
        cache.MakeRoom();
        cache.Insert(key, key);
    }

    std::vector<std::string> dropped;
};

// A title drawn every frame beside a clock whose text changes every other frame: the clock's old
// texts make room for its new ones, so the cache stays small while the title is never dropped.
TEST_F(FrameCacheTest, ChangingEntriesTakeThePlaceOfOnesUnseenForAWhile) {
    constexpr std::size_t UNSEEN = 3;
    Cache cache = Make(100, UNSEEN);
    int made = 0;
    for (int second = 0; second < 30; ++second) {
        for (int frame = 0; frame < 2; ++frame) {
            cache.BeginFrame();
            Use(cache, "title");
            const std::string clock = "00:" + std::to_string(10 + second);
            if (!cache.Find(clock)) ++made;
            Use(cache, clock);
        }
    }
    EXPECT_EQ(made, 30);
    EXPECT_LE(cache.Size(), 1 + UNSEEN);
    EXPECT_EQ(dropped.size() + cache.Size(), 31u);
    EXPECT_EQ(std::count(dropped.begin(), dropped.end(), "title"), 0);
    EXPECT_NE(cache.Find("00:39"), nullptr);
}

TEST_F(FrameCacheTest, UnseenEntriesStayUntilANewOneNeedsTheirPlace) {
    Cache cache = Make(100, 3);
    Use(cache, "home title");
    Use(cache, "home coins");
    for (int frame = 0; frame < 10; ++frame) {
        cache.BeginFrame();
        Use(cache, "level title");
    }
    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_TRUE(dropped.empty());

    // The least recently used goes, and only the one.
    Use(cache, "00:01");
    EXPECT_EQ(dropped, std::vector<std::string>{"home title"});
    EXPECT_NE(cache.Find("home coins"), nullptr);
    // Everything left was used this frame: nothing makes room for the next.
    Use(cache, "00:02");
    EXPECT_EQ(dropped.size(), 1u);
    EXPECT_EQ(cache.Size(), 4u);
}

TEST_F(FrameCacheTest, NeverTakesTheRoomOfAnEntryUsedThisFrame) {
    // Even when asked to drop what is unseen for no frames at all.
    Cache cache = Make(1, 0);
    cache.BeginFrame();
    for (const char* key : {"a", "b", "c"}) Use(cache, key);
    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_TRUE(dropped.empty());
    // Over capacity, the next frame lets go of all but the newest.
    cache.BeginFrame();
    EXPECT_EQ(dropped, (std::vector<std::string>{"a", "b"}));
}

TEST_F(FrameCacheTest, WhatItRemovesAndWhatItHoldsAtTheEndPassesThroughItsDrop) {
    {
        Cache cache = Make(10, 3);
        for (const char* key : {"a1", "b1", "a2"}) Use(cache, key);
        cache.RemoveIf([](const std::string& key, const std::string&) { return key[0] == 'a'; });
        EXPECT_EQ(dropped, (std::vector<std::string>{"a2", "a1"}));
        EXPECT_NE(cache.Find("b1"), nullptr);
    }
    EXPECT_EQ(dropped.back(), "b1");
    EXPECT_EQ(dropped.size(), 3u);
}

}  // namespace
}  // namespace Engine
