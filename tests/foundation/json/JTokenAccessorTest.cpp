/*
 * Checks how each kind of token converts through three families of accessors: Get gives an empty
 * result where there is no conversion, As throws there, and Opt gives a default. A table of tokens
 * holds the expected Get results, and a second test derives from Get where As must throw, so the
 * two families cannot drift apart. Strings have tables of their own, because Opt parses their text
 * while Get and As do not. The rest covers collections, enums and the kind tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "foundation/json/Json.h"
#include "tests/foundation/json/ThrownMessage.h"

namespace KPlugin::Data::Json {
namespace {

// What the lenient Get family gives for one token; the strict As family must agree with it.
struct AccessorCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Both parameterised tests get the same case, token included, so they must only read it.
    JRef<JToken> token;
    // An empty optional here and below means that Get gives nothing and As throws.
    std::optional<bool> asBool;
    std::optional<std::int32_t> asInt;
    std::optional<std::int64_t> asLong;
    std::optional<float> asFloat;
    std::optional<double> asDouble;
    std::optional<std::string> asString;
    // Wider than asString: numbers and bools are printed as text here, though GetString gives
    // nothing for them. Only null, none and the collections fall back to "x".
    std::string optString;  // OptString("x")
};

class JTokenAccessorTest : public testing::TestWithParam<AccessorCase> {};

TEST_P(JTokenAccessorTest, GetGivesTheConversionOrNothing) {
    const AccessorCase& c = GetParam();
    EXPECT_EQ(c.token->GetBool(), c.asBool);
    EXPECT_EQ(c.token->GetInt(), c.asInt);
    EXPECT_EQ(c.token->GetLong(), c.asLong);
    EXPECT_EQ(c.token->GetFloat(), c.asFloat);
    EXPECT_EQ(c.token->GetDouble(), c.asDouble);
    EXPECT_EQ(c.token->GetString(), c.asString);
    EXPECT_EQ(c.token->OptString("x"), c.optString);
}

TEST_P(JTokenAccessorTest, AsThrowsExactlyWhereGetGivesNothing) {
    const JToken& token = *GetParam().token;
    const auto check = [&](bool converts, const char* label, auto as) {
        // ThrownMessage gives "(nothing thrown)" when the call raises nothing, so one string
        // comparison covers both outcomes.
        const std::string message = ThrownMessage<JInvalidTypeException>(as);
        if (converts) {
            EXPECT_EQ(message, "(nothing thrown)") << label;
        } else {
            // The message is built from the token itself: for the None case, AsInt must say: Try
            // to do AsInt() on None token! (name="missing").
            EXPECT_EQ(message, std::string("Try to do ") + label + "() on " +
                                   std::string(JTypeName(token.Type())) + " token! (name=\"" +
                                   std::string(token.Name()) + "\")");
        }
    };
    check(token.GetBool().has_value(), "AsBool", [&] { token.AsBool(); });
    check(token.GetInt().has_value(), "AsInt", [&] { token.AsInt(); });
    check(token.GetLong().has_value(), "AsLong", [&] { token.AsLong(); });
    check(token.GetFloat().has_value(), "AsFloat", [&] { token.AsFloat(); });
    check(token.GetDouble().has_value(), "AsDouble", [&] { token.AsDouble(); });
    check(token.GetString().has_value(), "AsString", [&] { token.AsString(); });
    check(token.GetValue().has_value(), "AsValue", [&] { token.AsValue(); });
    // The collection accessors return a reference that may be null rather than an optional, hence
    // the conversion to bool.
    check(bool(token.GetCollection()), "AsCollection", [&] { token.AsCollection(); });
    check(bool(token.GetArray()), "AsArray", [&] { token.AsArray(); });
    check(bool(token.GetObject()), "AsObject", [&] { token.AsObject(); });
}

// Narrowing depends on the source. A long keeps its low 32 bits, so 4294967297, which is 2^32 + 1,
// becomes the int 1. A float is cut toward zero, -2.9 giving -2, and one out of range stops at the
// largest value, as 1e20 does for both integer types.
INSTANTIATE_TEST_SUITE_P(
    Kinds, JTokenAccessorTest,
    testing::Values(
        AccessorCase{"True", JBool::New(true), true, {}, {}, {}, {}, {}, "True"},
        AccessorCase{"False", JBool::New(false), false, {}, {}, {}, {}, {}, "False"},
        AccessorCase{"Int", JInt::New(-5), {}, -5, -5, -5.0f, -5.0, {}, "-5"},
        AccessorCase{"LongKeepsLowBits",
                     JLong::New(4294967297LL),
                     {},
                     1,
                     4294967297LL,
                     4294967297.0f,
                     4294967297.0,
                     {},
                     "4294967297"},
        AccessorCase{"FloatTruncates", JFloat::New(2.9f), {}, 2, 2, 2.9f, double(2.9f), {}, "2.9"},
        AccessorCase{"NegativeFloatTruncates",
                     JFloat::New(-2.9f),
                     {},
                     -2,
                     -2,
                     -2.9f,
                     double(-2.9f),
                     {},
                     "-2.9"},
        AccessorCase{"FloatBeyondIntSaturates",
                     JFloat::New(1e20f),
                     {},
                     std::numeric_limits<std::int32_t>::max(),
                     std::numeric_limits<std::int64_t>::max(),
                     1e20f,
                     double(1e20f),
                     {},
                     "1E+20"},
        AccessorCase{"Double", JDouble::New(0.1), {}, 0, 0, 0.1f, 0.1, {}, "0.1"},
        AccessorCase{"String", JString::New("12"), {}, {}, {}, {}, {}, "12", "12"},
        AccessorCase{"Null", JNull::New(), {}, {}, {}, {}, {}, {}, "x"},
        AccessorCase{"None", JNone::New("missing"), {}, {}, {}, {}, {}, {}, "x"},
        AccessorCase{"Object", JObject::New(), {}, {}, {}, {}, {}, {}, "x"},
        AccessorCase{"Array", JArray::New(), {}, {}, {}, {}, {}, {}, "x"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(JTokenAccessorTest, NaNNarrowsToZero) {
    const JRef<JToken> token = JDouble::New(std::nan(""));
    // NaN counts as a conversion that succeeds: the result is 0, not an empty optional, so a
    // caller cannot tell it from a real zero.
    EXPECT_EQ(token->GetInt(), 0);
    EXPECT_EQ(token->GetLong(), 0);
    EXPECT_TRUE(std::isnan(*token->GetFloat()));
    EXPECT_EQ(token->OptString(), "NaN");
}

struct StringOptCase {
    std::string text;
    bool optBool;          // default false
    std::int32_t optInt;   // default 7
    std::int64_t optLong;  // default 7
    float optFloat;        // default 7
};

class JStringOptTest : public testing::TestWithParam<StringOptCase> {};

// The String case above shows GetInt giving nothing for "12", yet OptInt gives 12: only the Opt
// family reads numbers and bools out of text.
TEST_P(JStringOptTest, ParsesItsText) {
    const JRef<JToken> token = JString::New(GetParam().text);
    EXPECT_EQ(token->OptBool(false), GetParam().optBool);
    EXPECT_EQ(token->OptInt(7), GetParam().optInt);
    EXPECT_EQ(token->OptLong(7), GetParam().optLong);
    EXPECT_EQ(token->OptFloat(7), GetParam().optFloat);
    // The double is checked against the float field, so each number in the table must be exact as
    // a float, as 2.5 and 1234.5 are.
    EXPECT_EQ(token->OptDouble(7), double(GetParam().optFloat));
}

// Blanks around the text and a leading sign are accepted, blanks inside are not. An integer must
// be written as one: "2.5e2" is 250 as a float but gives the default 7 as an int. "4294967296"
// does not fit an int and gives 7 as well, where a JLong would have kept its low bits.
INSTANTIATE_TEST_SUITE_P(
    Texts, JStringOptTest,
    testing::Values(StringOptCase{"12", false, 12, 12, 12},
                    StringOptCase{" -12\t", false, -12, -12, -12},
                    StringOptCase{"+3", false, 3, 3, 3}, StringOptCase{"abc", false, 7, 7, 7},
                    StringOptCase{"", false, 7, 7, 7}, StringOptCase{" TRUE ", true, 7, 7, 7},
                    StringOptCase{"False", false, 7, 7, 7}, StringOptCase{"2.5", false, 7, 7, 2.5f},
                    StringOptCase{"1,234.5", false, 7, 7, 1234.5f},
                    StringOptCase{".5", false, 7, 7, 0.5f},
                    StringOptCase{"2.5e2", false, 7, 7, 250}, StringOptCase{"1e", false, 7, 7, 7},
                    StringOptCase{"4294967296", false, 7, 4294967296LL, 4294967296.0f},
                    StringOptCase{"1 2", false, 7, 7, 7}, StringOptCase{"- 1", false, 7, 7, 7}));

TEST(JStringOptTest, FloatsOutOfRangeGiveTheDefault) {
    // The largest float is about 3.4e38 and the largest double about 1.8e308, so 1e39 fails only
    // as a float and 1e400 fails as a double too. Text out of range gives the default, not
    // infinity.
    EXPECT_EQ(JString::New("1e39")->OptFloat(7), 7);
    EXPECT_EQ(JString::New("1e39")->OptDouble(7), 1e39);
    EXPECT_EQ(JString::New("1e400")->OptDouble(7), 7);
}

// A string keeps short texts inside its token and longer ones in a buffer of its own, from the
// token pool or, past its largest slot, the general heap: every length on either side of those
// limits, and bytes such as NUL, must come back as they went in.
class JStringTextTest : public testing::TestWithParam<std::size_t> {};

TEST_P(JStringTextTest, KeepsEveryByteOfItsText) {
    std::string text;
    for (std::size_t i = 0; i < GetParam(); ++i) {
        // Puts a NUL at positions 3, 10, 17 and so on, and letters elsewhere; texts of up to three
        // bytes therefore have none.
        text.push_back(static_cast<char>(i % 7 == 3 ? 0 : 'a' + i % 26));
    }
    const JRef<JString> token = JString::New(text);
    EXPECT_EQ(token->value(), text);
    EXPECT_EQ(token->AsString(), text);
    EXPECT_TRUE(token->Copy() == token);
    // Tokens built separately from equal text must hash alike.
    EXPECT_EQ(JString::New(text)->GetHashCode(), token->GetHashCode());

    // The text must also survive being printed inside an array and parsed again, NUL bytes
    // included.
    const JRef<JToken> parsed =
        JToken::Parse(JArray::New(std::vector<std::string>{text})->ToString());
    EXPECT_EQ(parsed[0]->AsString(), text);
}

INSTANTIATE_TEST_SUITE_P(Lengths, JStringTextTest,
                         testing::Values(0, 1, 11, 12, 13, 16, 17, 160, 161, 5000));

TEST(JTokenAccessorTest, OptGivesTheDefaultForEveryWrongKind) {
    const JRef<JToken> none = JNone::New("n");
    EXPECT_EQ(none->OptInt(7), 7);
    // A bool is no number: true gives the default 7, not 1.
    EXPECT_EQ(JBool::New(true)->OptInt(7), 7);
    EXPECT_EQ(JNull::New()->OptBool(true), true);
    EXPECT_EQ(none->OptString(), "");
    EXPECT_EQ(none->OptValue(JPayload(3)), JPayload(3));
    // The default may be of another type than the value; it is ignored once the token has a value.
    EXPECT_EQ(JInt::New(4)->OptValue(JPayload("x")), JPayload(4));

    const JRef<JArray> fallback = JArray::New();
    EXPECT_EQ(none->OptArray(fallback).get(), fallback.get());
    EXPECT_EQ(none->OptCollection(fallback).get(), fallback.get());
    // An explicit null default is handed back as null, while leaving the argument out gives a new
    // empty collection, which for OptCollection is an array.
    EXPECT_EQ(none->OptObject(nullptr), nullptr);
    EXPECT_TRUE(none->OptArray()->IsArray());
    EXPECT_TRUE(none->OptCollection()->IsArray());
    EXPECT_TRUE(none->OptObject()->IsObject());
    EXPECT_EQ(none->OptObject()->Count(), 0);
}

TEST(JTokenAccessorTest, CollectionsReturnThemselves) {
    const JRef<JObject> object = JObject::New();
    const JRef<JArray> array = JArray::New();
    // Comparing addresses shows that the accessors return the token itself and not a copy, so
    // changes made through the result reach the original.
    EXPECT_EQ(object->AsObject().get(), object.get());
    EXPECT_EQ(object->AsCollection().get(), object.get());
    EXPECT_EQ(object->OptObject().get(), object.get());
    EXPECT_EQ(array->AsArray().get(), array.get());
    EXPECT_EQ(array->OptCollection().get(), array.get());
    EXPECT_EQ(object->GetArray(), nullptr);
    EXPECT_EQ(array->GetObject(), nullptr);
}

enum class Colour { Red = 1, Green = 2 };

TEST(JTokenAccessorTest, EnumsGoThroughTheIntAccessors) {
    EXPECT_EQ(JInt::New(2)->AsEnum<Colour>(), Colour::Green);
    // The text "1" is parsed as by OptInt and then turned into the enum; the default serves only
    // when that gives no number.
    EXPECT_EQ(JString::New("1")->OptEnum(Colour::Green), Colour::Red);
    EXPECT_EQ(JNone::New()->OptEnum(Colour::Green), Colour::Green);
}

TEST(JTokenAccessorTest, KindTests) {
    // Runs parallel to `kinds`, and the checks below rely on the order: positions 0 and 1 are not
    // valid, and 2 to 4 are the plain values. A new kind needs an entry in both arrays and perhaps
    // new bounds.
    const JRef<JToken> tokens[] = {JNone::New(), JNull::New(),      JBool::New(true),
                                   JInt::New(1), JString::New("s"), JObject::New(),
                                   JArray::New()};
    const JType kinds[] = {JType::None,   JType::Null,   JType::Bool, JType::Number,
                           JType::String, JType::Object, JType::Array};
    for (std::size_t i = 0; i < std::size(tokens); ++i) {
        const JToken& token = *tokens[i];
        EXPECT_TRUE(token.Is(kinds[i]));
        EXPECT_EQ(token.IsValid(), i >= 2);
        EXPECT_EQ(token.IsValue(), i >= 2 && i <= 4);
        // The bools add up as 0 or 1, so a sum of 1 means that exactly one kind test holds.
        EXPECT_EQ(token.IsNone() + token.IsNull() + token.IsBool() + token.IsNumber() +
                      token.IsString() + token.IsObject() + token.IsArray(),
                  1);
    }
}

}  // namespace
}  // namespace KPlugin::Data::Json
