#include "foundation/json/JTokenPool.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "foundation/json/Json.h"

namespace KPlugin::Data::Json {
namespace {

JRef<JArray> Rows(int count, int seed) {
    JRef<JArray> rows = JArray::New();
    for (int i = 0; i < count; ++i) {
        JRef<JObject> row = JObject::New();
        row->Set("id", seed + i);
        row->Set("name", "row " + std::to_string(seed + i) + " with a name too long to sit inline");
        row->Set("cells", JArray::New(std::vector<double>{0.5, double(i)}));
        rows->Add(row);
    }
    return rows;
}

void ExpectRows(const JRef<JArray>& rows, int count, int seed) {
    ASSERT_EQ(rows->Count(), count);
    for (int i = 0; i < count; i += 97) {
        EXPECT_EQ(rows[i]["id"]->AsInt(), seed + i);
        EXPECT_EQ(rows[i]["cells"][1]->AsDouble(), double(i));
    }
}

// A worker makes the trees and this thread drops them, round after round: slots freed here must
// reach the worker again through the depot without any token being handed out twice.
TEST(JTokenPoolTest, TokensMadeOnOneThreadCanBeDroppedOnAnother) {
    constexpr int ROWS = 5000;
    for (int round = 0; round < 6; ++round) {
        JRef<JArray> made;
        std::thread worker([&] { made = Rows(ROWS, round * ROWS); });
        worker.join();
        const JRef<JArray> local = Rows(ROWS, -ROWS);
        ExpectRows(made, ROWS, round * ROWS);
        made = nullptr;
        ExpectRows(local, ROWS, -ROWS);
    }
}

// A thread that builds a tree of many megabytes goes on to take its memory in much larger blocks:
// every token must still have a slot of its own, up to the end of each block, and the slots must
// serve the next tree once this one is dropped.
TEST(JTokenPoolTest, ATreeOfManyMegabytesKeepsEveryValue) {
    constexpr int VALUES =
        400000;  // 32-byte tokens: three times what a thread takes in small blocks
    std::thread worker([] {
        for (int round = 0; round < 2; ++round) {
            const JRef<JArray> values = JArray::New();
            for (int i = 0; i < VALUES; ++i) {
                values->Add(round * VALUES + i);
            }
            for (int i = 0; i < VALUES; ++i) {
                ASSERT_EQ(values[i]->AsInt(), round * VALUES + i) << i;
            }
        }
    });
    worker.join();
}

TEST(JTokenPoolTest, ServesLargeRequestsFromTheGeneralHeap) {
    const JRef<JArray> large = JArray::New(std::vector<int>(10000, 7));
    const JRef<JArray> small = JArray::New(std::vector<int>(3, 1));
    large->Add(8);
    EXPECT_EQ(large->Last()->AsInt(), 8);
    EXPECT_EQ(small[2]->AsInt(), 1);
}

}  // namespace
}  // namespace KPlugin::Data::Json
