/*
 * Drives JArray through its list operations, merging, conversions and parsing, mostly comparing
 * the printed JSON with the expected text. Wrong positions and names are checked by the exact
 * message of the exception, which carries the array's name. One test runs the same edits on a
 * JArray and on a std::vector, at several sizes, and demands equal content after them.
 */
#include "foundation/json/JArray.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "foundation/json/Json.h"
#include "tests/foundation/json/ThrownMessage.h"

namespace KPlugin::Data::Json {
namespace {

TEST(JArrayTest, PositionsOutsideTheArrayThrowWithItsName) {
    const JRef<JObject> holder = JObject::New();
    holder->Set("list", JArray::Parse("[0,1,2,3,4]"));
    // The token takes its name from the member it was stored under, which is how "list" gets into
    // the messages below; an array that was never stored has an empty name.
    const JRef<JToken> list = holder["list"];
    EXPECT_EQ(ThrownMessage<JIndexOutOfRangeException>([&] { list[5]; }),
              R"(Index 5 out of array range! (count=5,name="list"))");
    EXPECT_EQ(ThrownMessage<JIndexOutOfRangeException>([&] { list->Set(-1, 1); }),
              R"(Index -1 out of array range! (count=5,name="list"))");
    EXPECT_EQ(ThrownMessage<JIndexOutOfRangeException>([] { JArray::New()[0]; }),
              R"(Index 0 out of array range! (count=0,name=""))");
}

TEST(JArrayTest, NamesAreReadAsPositions) {
    const JRef<JArray> array = JArray::Parse("[10,20]");
    EXPECT_EQ(array["1"]->AsInt(), 20);
    array->Set("0", "first");
    array->Set(1, nullptr);
    EXPECT_EQ(array->ToString(), R"(["first",null])");
    // A name that is no number is an error of type, not of range, and so raises another exception
    // than list[5] does.
    EXPECT_EQ(ThrownMessage<JInvalidTypeException>([&] { array["x"]; }),
              R"(Try to do Get[string]() on Array token! (name=""))");
    EXPECT_EQ(ThrownMessage<JInvalidTypeException>([&] { array->Set("x", 1); }),
              R"(Try to do Set[string]() on Array token! (name=""))");
}

TEST(JArrayTest, ListOperationsMatchValueTokensByValue) {
    const JRef<JArray> array = JArray::New();
    array->Add(1);
    array->Add(JInt::New(3));
    array->Add(nullptr);
    array->Insert(1, "two");
    EXPECT_EQ(array->ToString(), R"([1,"two",3,null])");
    EXPECT_TRUE(array->Contains(JInt::New(3)));
    // The kind counts as well as the number: a JLong of 3 does not match the stored JInt of 3.
    EXPECT_FALSE(array->Contains(JLong::New(3)));
    EXPECT_EQ(array->IndexOf(JString::New("two")), 1);
    EXPECT_EQ(array->IndexOf(JNull::New()), 3);
    // Add(nullptr) stored a JNull, which another JNull finds at position 3; a null reference
    // itself matches nothing.
    EXPECT_EQ(array->IndexOf(nullptr), -1);
    EXPECT_TRUE(array->Remove(JInt::New(1)));
    // Removing the 1 moved the others down to ["two",3,null], so position 2 is now the null.
    array->RemoveAt(2);
    EXPECT_EQ(array->ToString(), R"(["two",3])");
    EXPECT_EQ(array->First()->AsString(), "two");
    EXPECT_EQ(array->Last()->AsInt(), 3);
    EXPECT_FALSE(array->IsReadOnly());

    std::array<JRef<JToken>, 3> destination;
    // Copying starts at destination position 1, so the two elements fill 1 and 2 and leave 0
    // untouched. Starting at 2 would need a fourth slot and throws.
    array->CopyTo(destination, 1);
    EXPECT_EQ(destination[0], nullptr);
    EXPECT_EQ(destination[2]->AsInt(), 3);
    EXPECT_THROW(array->CopyTo(destination, 2), std::out_of_range);
    EXPECT_THROW(array->Insert(3, 1), std::out_of_range);
    EXPECT_THROW(array->RemoveAt(2), std::out_of_range);

    array->Clear();
    // An empty array gives a null reference for its ends and does not throw.
    EXPECT_EQ(array->First(), nullptr);
    EXPECT_EQ(array->Last(), nullptr);
}

// The first elements of an array lie in its token and the rest in a buffer of their own; every
// change must keep the elements, in order, as a plain list does, whichever side of that limit
// the array is on.
TEST(JArrayTest, EditsKeepTheElementsAcrossTheRoomInTheToken) {
    for (int size = 0; size <= 10; ++size) {
        // Printing and parsing back gives an array that the parser filled with `size` elements.
        // After Clear it must behave under the edits like the one that starts empty.
        const JRef<JArray> parsed =
            JArray::Parse(JArray::New(std::vector<int>(size, 5000))->ToString());
        for (const JRef<JArray>& array : {JArray::New(), parsed}) {
            std::vector<std::string> model;
            if (array->Count() != 0) {
                array->Clear();
            }
            for (int i = 0; i < size; ++i) {
                array->Add("a" + std::to_string(i));
                model.push_back("a" + std::to_string(i));
            }
            // Traced for size 3: inserting gives first,a0,middle,a1,a2; dropping the end and then
            // position 1 leaves first,middle,a1; the last Add makes first,middle,a1,last. For size
            // 0 the result is middle,last.
            array->Insert(0, "first");
            model.insert(model.begin(), "first");
            array->Insert(array->Count() / 2, "middle");
            model.insert(model.begin() + static_cast<int>(model.size()) / 2, "middle");
            array->RemoveAt(array->Count() - 1);
            model.pop_back();
            if (size > 2) {
                array->RemoveAt(1);
                model.erase(model.begin() + 1);
            }
            array->Add("last");
            model.push_back("last");
            ASSERT_EQ(
                array->ToList<std::string>([](const JRef<JToken>& t) { return t->AsString(); }),
                model)
                << size;
            const JRef<JToken> copy = array->Copy();
            ASSERT_EQ(copy->ToString(), array->ToString()) << size;
        }
    }
}

TEST(JArrayTest, MergeGoesByPosition) {
    const JRef<JArray> target = JArray::Parse(R"([{"a":1},[1,2],3,4])");
    // Position by position: the objects join, [9] overlays only the first element of [1,2], "x"
    // and 5 replace 3 and 4, and 6 is appended since the target has no fifth element.
    target->Merge(*JArray::Parse(R"([{"b":2},[9],"x",5,6])"));
    EXPECT_EQ(target->ToString(), R"([{"a":1,"b":2},[9,2],"x",5,6])");
    // A shorter array changes only the positions it has; here the number replaces an object, as
    // the kinds differ.
    target->Merge(*JArray::Parse("[0]"));
    EXPECT_EQ(target->ToString(), R"([0,[9,2],"x",5,6])");
}

TEST(JArrayTest, BuildsFromSequencesAndConvertsBack) {
    const JRef<JArray> numbers = JArray::New(std::vector<int>{1, 2, 3});
    EXPECT_EQ(numbers->ToString(), "[1,2,3]");
    numbers->AddRange(std::vector<std::string>{"a"});
    numbers->AddRange(std::vector<JRef<JToken>>{nullptr, JBool::New(true)});
    EXPECT_EQ(numbers->ToString(), R"([1,2,3,"a",null,true])");

    const JRef<JArray> ints = JArray::Parse("[4,5]");
    const auto twice = [](const JRef<JToken>& t) { return t->AsInt() * 2; };
    EXPECT_EQ(ints->ToList<int>(twice), (std::vector<int>{8, 10}));
    EXPECT_EQ(ints->ToArray<int>(twice), (std::vector<int>{8, 10}));
    EXPECT_TRUE(ints->ToList<int>(nullptr).empty());
    // Without a converter the list is empty, but the array keeps its length of 2 and holds default
    // values.
    EXPECT_EQ(ints->ToArray<int>(nullptr), (std::vector<int>{0, 0}));
}

struct Record : IToJson {
    int id;
    explicit Record(int recordId) : id(recordId) {}
    JRef<JObject> ToJson() const override {
        JRef<JObject> object = JObject::New();
        object->Set("id", id);
        return object;
    }
};

TEST(JArrayTest, FromDescribesEachRecord) {
    const std::vector<Record> records{Record(1), Record(2)};
    EXPECT_EQ(JArray::From(records)->ToString(), R"([{"id":1},{"id":2}])");
    // The pointers refer into `records`, which must outlive them and keep its elements in place.
    const std::vector<const Record*> pointers{&records[1]};
    EXPECT_EQ(JArray::From(pointers)->ToString(), R"([{"id":2}])");
    // With a function given, its result becomes the element and ToJson plays no part.
    EXPECT_EQ(JArray::From(records, [](const Record& r) { return r.id * 10; })->ToString(),
              "[10,20]");
}

TEST(JArrayTest, ParseOfAnArrayGivesAbsentForOtherKinds) {
    EXPECT_EQ(JArray::Parse("{}"), nullptr);
    EXPECT_EQ(JArray::OptParse("{}")->ToString(), "[]");
    EXPECT_EQ(JArray::OptParse("[1,2]")->Count(), 2);
    const JRef<JArray> fallback = JArray::New();
    // Text that cannot be parsed also gives the fallback; comparing get() shows that it is that
    // very array and not another empty one.
    EXPECT_EQ(JArray::OptParse("nonsense", fallback).get(), fallback.get());
}

}  // namespace
}  // namespace KPlugin::Data::Json
