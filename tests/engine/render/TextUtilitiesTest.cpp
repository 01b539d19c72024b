// UTF-8 decoding and the least-recently-used map that the text caches stand on.
#include <gtest/gtest.h>

#include "engine/render/LruCache.h"
#include "engine/render/Utf8.h"

namespace Engine {
namespace {

// A bad sequence yields one U+FFFD for each byte that cannot be used, and decoding resumes at the
// very next byte, so the x after a lone lead byte survives.
TEST(Utf8, DecodesAndReplacesMalformedBytes) {
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    const Case cases[] = {
        {"a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", U"aé中😀"},
        {"\xE2\x9C\x9A\xE2\x88\x9E\xEF\xBF\xA5", U"✚∞￥"},
        {"a\xFFz", U"a\uFFFDz"},
        {"\xE4\xB8", U"\uFFFD\uFFFD"},            // cut short
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"\xE4x", U"\uFFFDx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(DecodeUtf8(c.bytes), c.expected);
    }
}

TEST(LruCache, DropsTheLeastRecentlyUsedFirst) {
    LruCache<int, std::string> cache;
    cache.Insert(1, "one");
    cache.Insert(2, "two");
    cache.Insert(3, "three");
    // A successful Find counts as a use: the order from oldest becomes 2, 3, 1.
    ASSERT_NE(cache.Find(1), nullptr);
    EXPECT_EQ(cache.Oldest().first, 2);
    // Inserting a present key replaces its value and makes it the newest, leaving 3, 1, 2. Oldest
    // only looks, so 3 is still the one removed.
    cache.Insert(2, "deux");
    EXPECT_EQ(cache.Oldest().first, 3);
    cache.RemoveOldest();
    EXPECT_EQ(cache.Find(3), nullptr);
    EXPECT_EQ(*cache.Find(2), "deux");
    EXPECT_EQ(cache.Size(), 2u);
}

}  // namespace
}  // namespace Engine
