#include "foundation/json/JObject.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/json/Json.h"
#include "tests/foundation/json/ThrownMessage.h"

namespace KPlugin::Data::Json {
namespace {

TEST(JObjectTest, AMissingMemberIsANoneNamedAfterIt) {
    const JRef<JObject> object = JObject::Parse(R"({"a":1})");
    const JRef<JToken> missing = object["missing"];
    EXPECT_TRUE(missing->IsNone());
    EXPECT_FALSE(missing->IsValid());
    EXPECT_EQ(missing->Name(), "missing");
    EXPECT_EQ(missing->OptInt(7), 7);
    EXPECT_EQ(ThrownMessage<JInvalidTypeException>([&] { missing->AsInt(); }),
              R"(Try to do AsInt() on None token! (name="missing"))");
    EXPECT_EQ(object->Count(), 1);
    // Lookups on a missing member do not chain: a JNone has no members.
    EXPECT_EQ(ThrownMessage<JInvalidTypeException>([&] { object["missing"]["x"]; }),
              R"(Try to do Get[string]() on None token! (name="missing"))");
}

TEST(JObjectTest, SetKeepsInsertionOrderAndReplacesInPlace) {
    const JRef<JObject> object = JObject::New();
    object->Set("b", 1);
    object->Set("a", "text");
    object->Add("c", true);
    object->Set("b", 2.5f);
    object->Set("d", nullptr);
    EXPECT_EQ(object->ToString(), R"({"b":2.5,"a":"text","c":true,"d":null})");
    EXPECT_EQ(object->Keys(), (std::vector<std::string>{"b", "a", "c", "d"}));
    EXPECT_TRUE(object["d"]->IsNull());
    EXPECT_EQ(object["b"]->Name(), "b");

    std::vector<std::string> names;
    for (const JRef<JToken>& member : *object) {
        names.emplace_back(member->Name());
    }
    EXPECT_EQ(names, object->Keys());
}

TEST(JObjectTest, PositionsAreReadAsNames) {
    const JRef<JObject> object = JObject::New();
    object->Set(3, "three");
    EXPECT_EQ(object["3"]->AsString(), "three");
    EXPECT_EQ(object[3]->AsString(), "three");
}

TEST(JObjectTest, RemoveAndClear) {
    const JRef<JObject> object = JObject::Parse(R"({"a":1,"b":2,"c":3})");
    EXPECT_TRUE(object->Remove("b"));
    EXPECT_FALSE(object->Remove("b"));
    EXPECT_EQ(object->ToString(), R"({"a":1,"c":3})");
    EXPECT_EQ(object["c"]->AsInt(), 3);
    object->Clear();
    EXPECT_EQ(object->Count(), 0);
    EXPECT_TRUE(object["a"]->IsNone());
}

// Text dictionaries hold thousands of members; lookups and replacement must stay right when the
// object switches from scanning to its hash index, and after removals, for names short enough to
// be kept in their handles and longer ones alike.
TEST(JObjectTest, LargeObjectsFindEveryMember) {
    const auto name = [](int i) {
        return (i % 3 == 0 ? "member number " : "key") + std::to_string(i);
    };
    const JRef<JObject> object = JObject::New();
    constexpr int MEMBERS = 5000;
    for (int i = 0; i < MEMBERS; ++i) {
        object->Set(name(i), i);
    }
    object->Set(name(17), -17);
    object->Set(name(18), -18);
    ASSERT_TRUE(object->Remove(name(40)));
    EXPECT_EQ(object->Count(), MEMBERS - 1);
    for (const JRef<JObject>& found : {object, JObject::Parse(object->ToString())}) {
        for (int i = 0; i < MEMBERS; ++i) {
            const JRef<JToken> member = found[name(i)];
            if (i == 40) {
                EXPECT_TRUE(member->IsNone());
            } else {
                ASSERT_EQ(member->AsInt(), i == 17 || i == 18 ? -i : i) << i;
            }
        }
        EXPECT_EQ(found->Keys()[41], name(42));
    }
}

TEST(JObjectTest, ParsingKeepsTheLastOfRepeatedNames) {
    EXPECT_EQ(JObject::Parse(R"({"a":1,"b":2,"a":3})")->ToString(), R"({"a":3,"b":2})");
}

// A parsed object large enough for the hash index has it sized before its first member: a repeated
// name must still keep its first place and its last value, and every member its own name.
TEST(JObjectTest, ParsingALargeObjectKeepsTheLastOfRepeatedNames) {
    constexpr int MEMBERS = 100;
    std::string text = "{";
    std::string expected = "{";
    for (int i = 0; i < MEMBERS; ++i) {
        const std::string name = "\"m" + std::to_string(i) + "\":";
        text += name + std::to_string(i) + ",";
        expected += name + std::to_string(i % 10 == 0 ? -i : i) + (i + 1 < MEMBERS ? "," : "}");
    }
    for (int i = 0; i < MEMBERS; i += 10) {
        text +=
            "\"m" + std::to_string(i) + "\":" + std::to_string(-i) + (i + 10 < MEMBERS ? "," : "}");
    }
    const JRef<JObject> object = JObject::Parse(text);
    EXPECT_EQ(object->ToString(), expected);
    for (int i = 0; i < MEMBERS; i += 7) {
        const JRef<JToken> member = object["m" + std::to_string(i)];
        EXPECT_EQ(member->AsInt(), i % 10 == 0 ? -i : i);
        EXPECT_EQ(member->Name(), "m" + std::to_string(i));
    }
}

// A parsed object takes all its members at once; below and above the size at which objects switch
// to the hash index, every member must then be found under its name, and the object must go on
// growing and replacing members as one filled by Set.
class ParsedObjectSizeTest : public ::testing::TestWithParam<int> {};

TEST_P(ParsedObjectSizeTest, FindsEveryMemberAndGoesOnGrowing) {
    const int members = GetParam();
    std::string text = "{";
    for (int i = 0; i < members; ++i) {
        text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    }
    const JRef<JObject> object = JObject::Parse(text + "}");
    object->Set("k0", -1);
    object->Set("new", members);
    ASSERT_EQ(object->Count(), members + 1);
    for (int i = 0; i < members; ++i) {
        const JRef<JToken> member = object["k" + std::to_string(i)];
        ASSERT_EQ(member->AsInt(), i == 0 ? -1 : i) << i;
        ASSERT_EQ(member->Name(), "k" + std::to_string(i));
    }
    EXPECT_EQ(object["new"]->AsInt(), members);
    EXPECT_EQ(object->Keys().front(), "k0");
    EXPECT_TRUE(object["missing"]->IsNone());
}

INSTANTIATE_TEST_SUITE_P(Sizes, ParsedObjectSizeTest, ::testing::Values(1, 2, 24, 25, 300));

// An object keeps its first member in its token and the rest in buffers of their own: removing
// and adding members either side of that limit must keep names, values and order together.
TEST(JObjectTest, EditsKeepMembersAcrossTheRoomInTheToken) {
    const JRef<JObject> object = JObject::Parse(R"({"only":1})");
    object->Set("second", 2);
    object->Remove("only");
    object->Set("third", 3);
    object->Set("second", 22);
    EXPECT_EQ(object->ToString(), R"({"second":22,"third":3})");
    object->Remove("second");
    object->Remove("third");
    EXPECT_EQ(object->ToString(), "{}");
    object->Set("again", 4);
    EXPECT_EQ(object["again"]->Name(), "again");
    EXPECT_EQ(object->Copy()->ToString(), R"({"again":4})");
}

// Names of up to seven bytes live in their handles, longer ones in shared blocks: names of each
// short length and on either side of that limit, with bytes such as NUL and non-ASCII ones, must
// survive an object growing (its list of names moving), copying, printing and reading back.
class MemberNameLengthTest : public ::testing::TestWithParam<std::size_t> {};

TEST_P(MemberNameLengthTest, EveryNameReadsBackAsStored) {
    const JRef<JObject> object = JObject::New();
    std::vector<std::string> names;
    // Two digits, then a two-byte character, then NUL: no length cuts the character in two.
    const std::string tail = std::string("\xc3\xa9\0", 3) + "abcdefghijklmnopqrstuvwxyz0123456789";
    for (int i = 0; i < 40; ++i) {
        std::string name = std::to_string(10 + i) + tail;
        name.resize(GetParam());
        object->Set(name, i);
        names.push_back(name);
    }
    const JRef<JObject> copy = object->Copy()->AsObject();
    const JRef<JObject> reread = JObject::Parse(object->ToString());
    for (const JRef<JObject>& each : {object, copy, reread}) {
        ASSERT_EQ(each->Keys(), names);
        for (int i = 0; i < 40; ++i) {
            ASSERT_EQ(each[names[i]]->AsInt(), i) << i;
            ASSERT_EQ(each[names[i]]->Name(), names[i]) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, MemberNameLengthTest, ::testing::Values(2, 4, 5, 6, 7, 8, 9, 30));

// A token shared by two objects is named after the last one it was stored in; each object must
// still print it under its own name, or the first object would print a duplicate key.
TEST(JObjectTest, ASharedMemberPrintsUnderEachObjectsOwnName) {
    const JRef<JToken> shared = JInt::New(1);
    const JRef<JObject> first = JObject::New();
    const JRef<JObject> second = JObject::New();
    first->Set("x", shared);
    first->Set("y", 2);
    second->Set("y", shared);
    EXPECT_EQ(shared->Name(), "y");
    EXPECT_EQ(first->ToString(), R"({"x":1,"y":2})");
    EXPECT_EQ(second->ToString(), R"({"y":1})");
}

TEST(JObjectTest, MergeOverlaysNestedObjectsAndArrays) {
    const JRef<JObject> target = JObject::Parse(R"({"a":{"x":1},"b":[1,2]})");
    const JRef<JObject> layer = JObject::Parse(R"({"b":[3],"c":true,"a":{"y":2}})");
    EXPECT_EQ(target->Merge(*layer).get(), target.get());
    EXPECT_EQ(target->ToString(), R"({"a":{"x":1,"y":2},"b":[3,2],"c":true})");

    // The merged members are copies: changing the layer later leaves the target alone.
    layer["a"]->Set("y", 5);
    EXPECT_EQ(target["a"]["y"]->AsInt(), 2);
}

TEST(JObjectTest, MergeReplacesWhenTheKindsDiffer) {
    const JRef<JObject> target = JObject::Parse(R"({"a":{"x":1},"b":[1],"c":{"k":1}})");
    target->Merge(*JObject::Parse(R"({"a":5,"b":{"k":2},"c":[1]})"));
    EXPECT_EQ(target->ToString(), R"({"a":5,"b":{"k":2},"c":[1]})");
    EXPECT_EQ(target->Merge(*target)->ToString(), R"({"a":5,"b":{"k":2},"c":[1]})");
}

TEST(JObjectTest, CopyIsDeepAndUnnamed) {
    const JRef<JObject> root = JObject::Parse(R"({"inner":{"list":[1,{"k":"v"}]},"n":null})");
    const JRef<JToken> inner = root["inner"];
    const JRef<JToken> copy = inner->Copy();
    EXPECT_EQ(copy->ToString(), inner->ToString());
    EXPECT_EQ(copy->Name(), "");
    EXPECT_EQ(copy["list"]->Name(), "list");
    copy["list"][1]->Set("k", "changed");
    EXPECT_EQ(root->ToString(), R"({"inner":{"list":[1,{"k":"v"}]},"n":null})");
}

TEST(JObjectTest, ParseOfAnObjectGivesAbsentForOtherKinds) {
    EXPECT_EQ(JObject::Parse("[1]"), nullptr);
    EXPECT_EQ(JObject::Parse(""), nullptr);
    EXPECT_EQ(JObject::OptParse("[1]")->ToString(), "{}");
    EXPECT_EQ(JObject::OptParse("{broken")->ToString(), "{}");
    const JRef<JObject> fallback = JObject::New();
    EXPECT_EQ(JObject::OptParse("[1]", fallback).get(), fallback.get());
    EXPECT_EQ(JObject::OptParse(R"({"a":1})", fallback)["a"]->AsInt(), 1);
    EXPECT_EQ(JObject::OptParse("{", nullptr), nullptr);
}

TEST(JObjectTest, ToJsonIsTheObjectItself) {
    const JRef<JObject> object = JObject::New();
    const IToJson& record = *object;
    EXPECT_EQ(record.ToJson().get(), object.get());
}

}  // namespace
}  // namespace KPlugin::Data::Json
