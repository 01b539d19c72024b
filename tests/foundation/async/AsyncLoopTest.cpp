#include "foundation/async/AsyncLoop.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Next = std::function<void()>;

TEST(ForEachAsync, EmptySequenceFinishesAtOnce) {
    int visits = 0;
    int finished = 0;
    AsyncExt::ForEachAsync<int>(
        {}, [&](const int&, Next) { ++visits; }, [&] { ++finished; });
    EXPECT_EQ(visits, 0);
    EXPECT_EQ(finished, 1);
}

TEST(ForEachAsync, SynchronousVisitsRunInOrderThenFinishOnce) {
    std::string trace;
    AsyncExt::ForEachAsync<std::string>(
        {"a", "b", "c"},
        [&](const std::string& item, Next next) {
            trace += item;
            next();
        },
        [&] { trace += "!"; });
    EXPECT_EQ(trace, "abc!");
}

TEST(ForEachAsync, ALaterCompletionHoldsBackTheRest) {
    std::string trace;
    Next pending;
    AsyncExt::ForEachAsync<std::string>(
        {"a", "b", "c"},
        [&](const std::string& item, Next next) {
            trace += item;
            if (item == "b") {
                pending = next;  // finishes on a later frame
            } else {
                next();
            }
        },
        [&] { trace += "!"; });
    EXPECT_EQ(trace, "ab");
    Next resume = std::exchange(pending, nullptr);
    resume();
    EXPECT_EQ(trace, "abc!");
}

TEST(ForEachAsync, AVisitThatNeverContinuesStopsTheLoopAndFreesIt) {
    auto tracked = std::make_shared<int>(0);
    std::weak_ptr<int> watch = tracked;
    bool finished = false;
    {
        Next dropped;
        AsyncExt::ForEachAsync<std::shared_ptr<int>>(
            {std::move(tracked)}, [&](const std::shared_ptr<int>&, Next next) { dropped = next; },
            [&] { finished = true; });
        EXPECT_FALSE(watch.expired()) << "the waiting continuation keeps the loop alive";
    }
    EXPECT_TRUE(watch.expired()) << "dropping the continuation frees the loop";
    EXPECT_FALSE(finished);
}

TEST(ForEachAsync, CallingAContinuationTwiceAdvancesTwice) {
    std::string trace;
    AsyncExt::ForEachAsync<std::string>(
        {"a", "b", "c"},
        [&](const std::string& item, Next next) {
            trace += item;
            if (item == "a") {
                next();
                next();
            }
        },
        [&] { trace += "!"; });
    EXPECT_EQ(trace, "abc");
}

}  // namespace
