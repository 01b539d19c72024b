/*
 * Pins the behaviour of JSON tokens from the caller's side: lookup by path and index, equality and
 * hashing, conversion from plain C++ values, sharing of common values, and the text that goes in
 * and comes out. Three states must be kept apart throughout: an absent reference that compares
 * equal to nullptr, a JNull token for a written null, and a JNone token for a lookup that found
 * nothing. Tokens are built by Parse, Create, New or implicit conversion, then inspected through a
 * JRef. Error cases compare the complete message through ThrownMessage, so rewording an exception
 * breaks these tests.
 */
#include "foundation/json/JToken.h"

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/Json.h"
#include "tests/foundation/json/ThrownMessage.h"

namespace KPlugin::Data::Json {
namespace {

// A dotted path is resolved one segment at a time: "a.0.b" takes member a, then element 0, then
// member b.
TEST(JTokenPathTest, WalksObjectsAndArrays) {
    const JRef<JToken> root = JToken::Parse(R"({"a":[{"b":true}],"n":1})");
    EXPECT_TRUE(root->Get("a.0.b")->AsBool());
    EXPECT_EQ(root->Get("a.0")->Count(), 1);

    // Going through a value or a missing member is no error. It ends in a JNone named after the
    // last segment, here "x" and below "deeper".
    const JRef<JToken> throughValue = root->Get("n.x");
    EXPECT_TRUE(throughValue->IsNone());
    EXPECT_EQ(throughValue->Name(), "x");

    const JRef<JToken> throughMissing = root->Get("missing.deeper");
    EXPECT_TRUE(throughMissing->IsNone());
    EXPECT_EQ(throughMissing->Name(), "deeper");

    // Arrays are stricter than objects: a segment that is no number, or an index past the end,
    // throws, and the message names the array rather than the segment.
    EXPECT_EQ(ThrownMessage<JInvalidTypeException>([&] { root->Get("a.x"); }),
              R"(Try to do Get[string]() on Array token! (name="a"))");
    EXPECT_EQ(ThrownMessage<JIndexOutOfRangeException>([&] { root->Get("a.3"); }),
              R"(Index 3 out of array range! (count=1,name="a"))");

    // When the starting token is itself a value, nothing of the path is consumed, so the JNone
    // carries all of "a.b" and not just "b".
    const JRef<JToken> onValue = JInt::New(1)->Get("a.b");
    EXPECT_TRUE(onValue->IsNone());
    EXPECT_EQ(onValue->Name(), "a.b");
}

TEST(JTokenIndexerTest, ValueKindsRejectIndexersAndCount) {
    const JRef<JToken> value = JString::New("s");
    const std::string suffix = R"(() on String token! (name=""))";
    EXPECT_EQ(ThrownMessage<JInvalidTypeException>([&] { value["a"]; }),
              "Try to do Get[string]" + suffix);
    EXPECT_EQ(ThrownMessage<JInvalidTypeException>([&] { value[0]; }),
              "Try to do Get[int]" + suffix);
    EXPECT_EQ(ThrownMessage<JInvalidTypeException>([&] { value->Set("a", 1); }),
              "Try to do Set[string]" + suffix);
    EXPECT_EQ(ThrownMessage<JInvalidTypeException>([&] { value->Set(0, 1); }),
              "Try to do Set[int]" + suffix);
    EXPECT_EQ(ThrownMessage<JInvalidTypeException>([&] { value->Count(); }),
              "Try to do Count" + suffix);
    // With no token behind the reference there is no kind to report, so the exception type differs
    // from the ones above.
    EXPECT_THROW(JRef<JToken>()["a"], std::invalid_argument);
}

TEST(JTokenEqualityTest, ValuesCompareByClassAndValue) {
    // The class counts as much as the number: 1 held as int, long and float gives three unequal
    // tokens.
    EXPECT_TRUE(JInt::New(1) == JInt::New(1));
    EXPECT_FALSE(JInt::New(1) == JLong::New(1));
    EXPECT_FALSE(JInt::New(1) == JFloat::New(1));
    EXPECT_TRUE(JFloat::New(0.0f) == JFloat::New(-0.0f));
    // Both zeros compare equal, so their hashes must agree too; hashing the raw bits would break
    // this because the sign bit differs.
    EXPECT_EQ(JFloat::New(0.0f)->GetHashCode(), JFloat::New(-0.0f)->GetHashCode());
    EXPECT_FALSE(JDouble::New(std::nan("")) == JDouble::New(std::nan("")));
    EXPECT_TRUE(JString::New("é") == JString::New("é"));
    EXPECT_FALSE(JString::New("a") == JString::New("A"));
    EXPECT_TRUE(JBool::New(true) == JBool::New(true));
    EXPECT_EQ(JString::New("k")->GetHashCode(), JString::New("k")->GetHashCode());

    // A JNone's name plays no part in equality.
    EXPECT_TRUE(JNone::New("a") == JNone::New("b"));
    EXPECT_TRUE(JNull::New() == JNull::New());
    EXPECT_FALSE(JNull::New() == JNone::New());
    EXPECT_EQ(JNull::New()->GetHashCode(), 0u);
    EXPECT_EQ(JNone::New()->GetHashCode(), 0u);

    // Objects and arrays compare by identity, so two empty ones are still different.
    const JRef<JObject> object = JObject::New();
    EXPECT_TRUE(object == object);
    EXPECT_FALSE(JObject::New() == JObject::New());
    EXPECT_FALSE(JArray::New() == JArray::New());
}

TEST(JTokenEqualityTest, AbsentEqualsOnlyAbsent) {
    const JRef<JToken> absent;
    // Absent means no token at all, whereas JNull is a real token, so the two never compare equal.
    EXPECT_TRUE(JToken::Equals(absent, nullptr));
    EXPECT_FALSE(JToken::Equals(absent, JNull::New()));
    EXPECT_FALSE(JNone::New() == absent);
    EXPECT_TRUE(absent == nullptr);
    EXPECT_TRUE(JNull::New() != nullptr);
}

TEST(JTokenConversionTest, PlainValuesBecomeTokens) {
    // Text alone can't tell JInt 5 from JLong 5, so the dynamic type name is added. Plain
    // arguments reach the JRef parameter by implicit conversion, which is what is being tested.
    const auto kind = [](const JRef<JToken>& token) {
        return token->ToString() + ":" + typeid(*token).name();
    };
    EXPECT_EQ(kind(true), kind(JBool::New(true)));
    EXPECT_EQ(kind(5), kind(JInt::New(5)));
    EXPECT_EQ(kind(short(5)), kind(JInt::New(5)));
    EXPECT_EQ(kind(5L), kind(JLong::New(5)));
    // An unsigned int can exceed 2147483647, the largest JInt, so it becomes a JLong even when the
    // value is small.
    EXPECT_EQ(kind(5u), kind(JLong::New(5)));
    EXPECT_EQ(kind(2.5f), kind(JFloat::New(2.5f)));
    EXPECT_EQ(kind(2.5), kind(JDouble::New(2.5)));
    EXPECT_EQ(kind("text"), kind(JString::New("text")));
    EXPECT_EQ(kind(std::string("text")), kind(JString::New("text")));
    EXPECT_EQ(kind(std::string_view("text")), kind(JString::New("text")));
    // The cast makes this a null text pointer rather than a bare nullptr; it converts to a JNull
    // token.
    EXPECT_EQ(kind(static_cast<const char*>(nullptr)), kind(JNull::New()));
    EXPECT_EQ(kind(std::optional<int>()), kind(JNull::New()));
    EXPECT_EQ(kind(std::optional<double>(1.5)), kind(JDouble::New(1.5)));
}

TEST(JTokenConversionTest, CreateTakesTokensValuesAndSequences) {
    const JRef<JToken> token = JInt::New(1);
    // Comparing the raw pointers shows that an existing token is passed through, not copied.
    EXPECT_EQ(JToken::Create(token).get(), token.get());
    EXPECT_TRUE(JToken::Create(nullptr)->IsNull());
    EXPECT_TRUE(JToken::Create(JRef<JToken>())->IsNull());
    EXPECT_EQ(JToken::Create(std::vector<std::vector<int>>{{1}, {2, 3}})->ToString(),
              "[[1],[2,3]]");

    // A std::any is unpacked at run time: empty gives null, a token comes back as itself, and a
    // vector of std::any is converted element by element. A std::vector<int> inside one is
    // refused, although nested int vectors passed directly are accepted above.
    EXPECT_TRUE(JToken::Create(std::any())->IsNull());
    EXPECT_EQ(JToken::Create(std::any(token)).get(), token.get());
    EXPECT_EQ(JToken::Create(std::any(std::vector<std::any>{std::string("a"), 1, 2.5f,
                                                            std::int64_t{3}, 1.5, false}))
                  ->ToString(),
              R"(["a",1,2.5,3,1.5,false])");
    EXPECT_EQ(
        ThrownMessage<JInvalidTypeException>([] { JToken::Create(std::any(std::vector<int>{1})); }),
        "Can not cast from std::vector<int, std::allocator<int> > to JToken!");
}

// Arrays of a parsed document share one token per common value (small whole numbers, true and
// false); the values at the edges of that range, and either side of them, must read back as
// written.
TEST(JTokenSharedValueTest, ParsedArrayElementsKeepTheirValues) {
    const std::string text = "[-129,-128,-1,0,1,1023,1024,true,false,1,-128]";
    const JRef<JToken> array = JToken::Parse(text);
    const std::vector<int> wholes = {-129, -128, -1, 0, 1, 1023, 1024};
    for (std::size_t i = 0; i < wholes.size(); ++i) {
        // The cast selects the int indexer.
        EXPECT_EQ(array[static_cast<int>(i)]->AsInt(), wholes[i]) << i;
    }
    EXPECT_TRUE(array[7]->AsBool());
    EXPECT_FALSE(array[8]->AsBool());
    EXPECT_EQ(array->ToString(), text);
    // Sharing must not show in comparisons: the parsed 1 equals a freshly made one.
    EXPECT_TRUE(array[4] == JInt::New(1));
}

// A shared token never takes a name: an object given one holds a copy that carries the member's
// name, and the array's elements, however many share the value, stay nameless.
TEST(JTokenSharedValueTest, AnObjectGivenAnArrayElementNamesItsOwnCopy) {
    const JRef<JToken> array = JToken::Parse("[7,7,true]");
    const JRef<JObject> object = JObject::New();
    object->Set("first", array[0]);
    object->Set("flag", array[2]);
    // Replaces the first member with the other 7, so the name is given a second time.
    object->Set("first", array[1]);
    EXPECT_EQ(object["first"]->Name(), "first");
    EXPECT_EQ(object["first"]->AsInt(), 7);
    EXPECT_EQ(object["flag"]->Name(), "flag");
    EXPECT_EQ(array[0]->Name(), "");
    EXPECT_EQ(array[1]->Name(), "");
    EXPECT_EQ(array[2]->Name(), "");

    // Here 1 occurs as two members and as an array element; each member keeps its own name and the
    // element has none.
    const JRef<JToken> parsed = JToken::Parse(R"({"a":1,"b":1,"c":[1],"d":true})");
    EXPECT_EQ(parsed["a"]->Name(), "a");
    EXPECT_EQ(parsed["b"]->Name(), "b");
    EXPECT_EQ(parsed["d"]->Name(), "d");
    EXPECT_EQ(parsed["c"][0]->Name(), "");
}

TEST(JTokenTextTest, ParseGivesAbsentForTextWithoutTokens) {
    EXPECT_EQ(JToken::Parse(""), nullptr);
    EXPECT_EQ(JToken::Parse("  \n "), nullptr);
    // A bare number at the top level counts as text without tokens, while an opened but unclosed
    // object throws.
    EXPECT_EQ(JToken::Parse("42"), nullptr);
    EXPECT_EQ(JToken::Parse("{} and more")->ToString(), "{}");
    EXPECT_THROW(JToken::Parse("{"), JsonException);
    // OptParse returns the fallback where Parse would throw.
    EXPECT_EQ(JToken::OptParse("{", JInt::New(3))->AsInt(), 3);
    EXPECT_EQ(JToken::OptParse("[1]", nullptr)->Count(), 1);
}

TEST(JTokenTextTest, NumbersBeyondEveryRangeNeverChangeValueSilently) {
    // These are 2^63 and 2^64, the first just past the largest 64-bit signed value. Getting the
    // nullptr fallback back proves that parsing failed instead of wrapping or rounding.
    EXPECT_EQ(JToken::OptParse("[9223372036854775808]", nullptr), nullptr);
    EXPECT_EQ(JToken::OptParse("[18446744073709551616]", nullptr), nullptr);
    // A float too large for a double is an infinity, which prints as null.
    EXPECT_EQ(JToken::Parse("[1e309,-1e309]")->ToString(), "[null,null]");
}

TEST(JTokenTextTest, ParsesEveryKindAndPrintsItBack) {
    // Written exactly as the printer writes it, with 2.0 keeping its fraction, an upper-case
    // signed exponent and é as an upper-case escape, so that the round trip can be compared as
    // text.
    const std::string text =
        R"({"int":1,"neg":-2,"long":3000000000,"float":2.5,"whole":2.0,"double":1E+300,"text":"a\"b\\c\u00E9",)"
        R"("yes":true,"no":false,"nothing":null,"list":[[],{},[1,[2]]]})";
    const JRef<JToken> root = JToken::Parse(text);
    EXPECT_EQ(root->ToString(), text);
    EXPECT_TRUE(root["long"] == JLong::New(3000000000));
    EXPECT_TRUE(root["whole"] == JFloat::New(2.0f));
    EXPECT_TRUE(root["double"] == JDouble::New(1e300));
    EXPECT_EQ(root["text"]->AsString(), "a\"b\\cé");
    EXPECT_EQ(JToken::Parse(root->ToFormatString())->ToString(), text);
}

// Text doesn't record the width of a number: 0.1 added as a double prints as "0.1" and is read as
// a JFloat, which would not equal the original JDouble.
TEST(JTokenTextTest, ADoubleReadsBackAsAFloat) {
    const JRef<JArray> array = JArray::New();
    array->Add(0.1);
    array->Add(2);
    const JRef<JToken> back = JToken::Parse(array->ToString());
    EXPECT_EQ(array->ToString(), "[0.1,2]");
    EXPECT_TRUE(back[0] == JFloat::New(0.1f));
    EXPECT_TRUE(back[1] == JInt::New(2));
}

// A value's own text is not its JSON form: true prints as "True", a float 2 loses the ".0" it has
// inside a document, and strings are neither quoted nor escaped.
TEST(JTokenTextTest, ValuesPrintTheirPlainText) {
    EXPECT_EQ(JBool::New(true)->ToString(), "True");
    EXPECT_EQ(JFloat::New(2.0f)->ToString(), "2");
    EXPECT_EQ(JDouble::New(0.00001)->ToString(), "1E-05");
    EXPECT_EQ(JLong::New(-3000000000)->ToString(), "-3000000000");
    EXPECT_EQ(JString::New("a\"b")->ToString(), "a\"b");
    EXPECT_EQ(JNull::New()->ToString(), "null");
    EXPECT_EQ(JNone::New("x")->ToString(), "null");
}

TEST(JTokenTextTest, OnlyCollectionsHaveAFormattedText) {
    // The layout uses a newline and one tab per nesting level, with a blank after the colon.
    EXPECT_EQ(JObject::Parse(R"({"a":[1]})")->ToFormatString(), "{\n\t\"a\": [\n\t\t1\n\t]\n}");
    EXPECT_EQ(ThrownMessage<JsonException>([] { JInt::New(1)->ToFormatString(); }),
              "Can't add a value here");
}

}  // namespace
}  // namespace KPlugin::Data::Json
