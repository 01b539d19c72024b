/*
 * Drives a JsonWriter call by call and compares the finished text, or the message of the
 * JsonException it throws, with a literal. One sample document is written compactly and with
 * pretty printing, and tables cover misplaced calls, floating-point numbers and string escapes.
 * The number and escape tables wrap their value in an array, because the writer refuses a value at
 * the root. A writer carries its position in the document from call to call, so the order of calls
 * is itself under test.
 */
#include "foundation/json/JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "foundation/json/JsonException.h"
#include "tests/foundation/json/ThrownMessage.h"

namespace KPlugin::Data::Json {
namespace {

// {"a":1,"b":[1,2],"c":{}}
void WriteSample(JsonWriter& writer) {
    // Names and values alternate inside an object, and a started container counts as the value of
    // the name before it. The empty object under "c" is there for the pretty printer, which treats
    // it differently from the compact form.
    writer.WriteObjectStart();
    writer.WritePropertyName("a");
    writer.Write(1);
    writer.WritePropertyName("b");
    writer.WriteArrayStart();
    writer.Write(1);
    writer.Write(2);
    writer.WriteArrayEnd();
    writer.WritePropertyName("c");
    writer.WriteObjectStart();
    writer.WriteObjectEnd();
    writer.WriteObjectEnd();
}

TEST(JsonWriterTest, WritesCompactText) {
    JsonWriter writer;
    WriteSample(writer);
    EXPECT_EQ(writer.ToString(), R"({"a":1,"b":[1,2],"c":{}})");
}

// Pretty printing adds a blank after the colon and one tab per level. An empty container still
// gets a line feed before its closing bracket, so "c" ends as a brace, a line feed, a tab and a
// brace.
TEST(JsonWriterTest, PrettyPrintsWithTabsAndLineFeeds) {
    JsonWriter writer;
    writer.SetPrettyPrint(true);
    WriteSample(writer);
    EXPECT_EQ(writer.ToString(),
              "{\n\t\"a\": 1,\n\t\"b\": [\n\t\t1,\n\t\t2\n\t],\n\t\"c\": {\n\t}\n}");
}

// WriteSample leaves a complete document behind, after which a further start would throw, as the
// SecondDocument case shows. Reset must therefore clear the position as well as the text.
TEST(JsonWriterTest, ResetStartsANewDocument) {
    JsonWriter writer;
    WriteSample(writer);
    writer.Reset();
    writer.WriteArrayStart();
    writer.Write(true);
    // The cast gives the null a character pointer type, which picks the text overload; a null text
    // comes out as the word null, the same as WriteNull.
    writer.Write(static_cast<const char*>(nullptr));
    writer.WriteNull();
    // This value does not fit in 32 bits, so a narrowing on the way to the text would change the
    // digits.
    writer.Write(std::int64_t{-9000000000});
    writer.WriteArrayEnd();
    EXPECT_EQ(writer.ToString(), "[true,null,null,-9000000000]");
}

// A sequence of calls that breaks the grammar, with the exact message expected. Put the offending
// call last in write, after the calls that bring the writer into the state it needs.
struct MisplacedCase {
    const char* name;
    std::function<void(JsonWriter&)> write;
    std::string message;
};

class JsonWriterMisplacedTest : public testing::TestWithParam<MisplacedCase> {};

// ThrownMessage turns the outcome into text. A sequence that throws nothing yields "(nothing
// thrown)" and one that throws another standard exception yields a note with its message, so both
// fail the comparison with a readable reason.
TEST_P(JsonWriterMisplacedTest, Throws) {
    JsonWriter writer;
    EXPECT_EQ(ThrownMessage<JsonException>([&] { GetParam().write(writer); }), GetParam().message);
}

// The message depends on the state and on the kind of call. Where an object waits for a name, a
// plain value gives "Can't add a value here" but a container gives "Expected a property". After a
// name the object waits for its value, so neither a second name nor the closing brace is accepted.
INSTANTIATE_TEST_SUITE_P(
    Calls, JsonWriterMisplacedTest,
    testing::Values(MisplacedCase{"ValueAtTheRoot", [](JsonWriter& w) { w.Write(1); },
                                  "Can't add a value here"},
                    MisplacedCase{"ValueWhereANameBelongs",
                                  [](JsonWriter& w) {
                                      // The object is open and no name has been written, so the
                                      // text "v" is taken as a value and not as a name.
                                      w.WriteObjectStart();
                                      w.Write("v");
                                  },
                                  "Can't add a value here"},
                    MisplacedCase{"ContainerWhereANameBelongs",
                                  [](JsonWriter& w) {
                                      w.WriteObjectStart();
                                      w.WriteArrayStart();
                                  },
                                  "Expected a property"},
                    MisplacedCase{"NameInAnArray",
                                  [](JsonWriter& w) {
                                      w.WriteArrayStart();
                                      w.WritePropertyName("a");
                                  },
                                  "Can't add a property here"},
                    MisplacedCase{"TwoNames",
                                  [](JsonWriter& w) {
                                      w.WriteObjectStart();
                                      w.WritePropertyName("a");
                                      w.WritePropertyName("b");
                                  },
                                  "Can't add a property here"},
                    MisplacedCase{"ObjectEndAfterAName",
                                  [](JsonWriter& w) {
                                      w.WriteObjectStart();
                                      w.WritePropertyName("a");
                                      w.WriteObjectEnd();
                                  },
                                  "Can't close an object here"},
                    MisplacedCase{"ObjectEndInAnArray",
                                  [](JsonWriter& w) {
                                      w.WriteArrayStart();
                                      w.WriteObjectEnd();
                                  },
                                  "Can't close an object here"},
                    MisplacedCase{"ArrayEndInAnObject",
                                  [](JsonWriter& w) {
                                      w.WriteObjectStart();
                                      w.WriteArrayEnd();
                                  },
                                  "Can't close an array here"},
                    MisplacedCase{"SecondDocument",
                                  [](JsonWriter& w) {
                                      w.WriteObjectStart();
                                      w.WriteObjectEnd();
                                      w.WriteObjectStart();
                                  },
                                  "A complete JSON symbol has already been written"}),
    [](const auto& test) { return std::string(test.param.name); });

// The text is the number alone; the test adds the array brackets around it.
struct FractionalCase {
    std::function<void(JsonWriter&)> write;
    std::string text;
};

class JsonWriterFractionalTest : public testing::TestWithParam<FractionalCase> {};

TEST_P(JsonWriterFractionalTest, PrintsTheGeneralFormWithAFraction) {
    JsonWriter writer;
    writer.WriteArrayStart();
    GetParam().write(writer);
    writer.WriteArrayEnd();
    EXPECT_EQ(writer.ToString(), "[" + GetParam().text + "]");
}

// The parameter type selects the float overload of Write, and the lambda keeps its own copy
// because it runs after this function has returned. The width matters: 0.1f printed as a double
// with fifteen digits would be 0.100000001490116 instead of 0.1.
FractionalCase Float(float value, std::string text) {
    return {[value](JsonWriter& w) { w.Write(value); }, std::move(text)};
}

// The counterpart for the double overload, which keeps up to fifteen significant digits where
// float keeps seven.
FractionalCase Double(double value, std::string text) {
    return {[value](JsonWriter& w) { w.Write(value); }, std::move(text)};
}

// Seven significant digits are kept. 1234567 still fits and gains ".0", while 12345678 has eight
// digits and becomes 1.234568E+07. At the small end 0.0001 stays in plain form and 0.00001 turns
// into 1E-05. The exponent has a sign and at least two digits, and a mantissa of one digit gets no
// ".0" in that form. From 2^33 on floats lie 1024 apart while the seventh digit counts thousands,
// which is what 8589935616 probes. Negative zero keeps its sign.
INSTANTIATE_TEST_SUITE_P(
    Floats, JsonWriterFractionalTest,
    testing::Values(Float(2.0f, "2.0"), Float(1.0f, "1.0"), Float(0.5f, "0.5"), Float(0.1f, "0.1"),
                    Float(-2.5f, "-2.5"), Float(123456789.0f, "1.234568E+08"),
                    Float(1234567.0f, "1234567.0"), Float(12345678.0f, "1.234568E+07"),
                    Float(0.00001f, "1E-05"), Float(0.0001f, "0.0001"),
                    Float(1.0f / 3.0f, "0.3333333"), Float(3.4028235e38f, "3.402823E+38"),
                    Float(1e-45f, "1.401298E-45"),
                    // A float octave whose steps are wider than a 7th-digit step.
                    Float(8589935616.0f, "8.589936E+09"), Float(9999999999.0f, "1E+10"),
                    Float(-0.0f, "-0.0")));

// The same form with fifteen digits: 123456789012345 is printed whole with ".0", and
// 1234567890123456, one digit longer, is rounded to 1.23456789012346E+15. An exponent takes a
// third digit when it needs one, as in 1E+300.
INSTANTIATE_TEST_SUITE_P(
    Doubles, JsonWriterFractionalTest,
    testing::Values(Double(0.1, "0.1"), Double(2.0, "2.0"), Double(1.0 / 3.0, "0.333333333333333"),
                    Double(123456789012345.0, "123456789012345.0"),
                    Double(1234567890123456.0, "1.23456789012346E+15"), Double(1e300, "1E+300"),
                    Double(0.00001, "1E-05"), Double(1e-100, "1E-100"),
                    Double(std::numeric_limits<double>::max(), "1.79769313486232E+308")));

// JSON has no notation for NaN or the infinities, so they are written as null, without a sign and
// without a fraction.
INSTANTIATE_TEST_SUITE_P(NonFinite, JsonWriterFractionalTest,
                         testing::Values(Float(std::nanf(""), "null"),
                                         Float(std::numeric_limits<float>::infinity(), "null"),
                                         Double(-std::numeric_limits<double>::infinity(), "null")));

// The json member includes the surrounding quotes; the test adds just the array brackets.
struct EscapeCase {
    std::string text;
    std::string json;
};

class JsonWriterEscapeTest : public testing::TestWithParam<EscapeCase> {};

// The input is a string of UTF-8 bytes and the output is pure ASCII, so characters are decoded
// before they are escaped.
TEST_P(JsonWriterEscapeTest, EscapesEverythingOutsidePrintableAscii) {
    JsonWriter writer;
    writer.WriteArrayStart();
    writer.Write(GetParam().text);
    writer.WriteArrayEnd();
    EXPECT_EQ(writer.ToString(), "[" + GetParam().json + "]");
}

// Escapes use four uppercase hex digits, and the slash stays bare. DEL (7F) is ASCII but not
// printable, so it is escaped too. Beyond U+FFFF a character becomes two escapes: F0 9F 98 80 is
// U+1F600, and taking off 10000 leaves F600, whose upper ten bits give D83D and lower ten DE00. A
// lone surrogate encoded in three bytes, ED A0 BD, keeps its value as D83D. The invalid text is
// split into two literals because the letter b would otherwise be read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    Strings, JsonWriterEscapeTest,
    testing::Values(EscapeCase{"\u00e9\"\n", R"("\u00E9\"\n")"},
                    EscapeCase{"a/b\\c", R"("a/b\\c")"}, EscapeCase{"\b\t\f\r", R"("\b\t\f\r")"},
                    EscapeCase{std::string("\x01\x1f\x7f", 3), R"("\u0001\u001F\u007F")"},
                    EscapeCase{"中文", R"("\u4E2D\u6587")"},
                    EscapeCase{"\xF0\x9F\x98\x80", R"("\uD83D\uDE00")"},
                    EscapeCase{"\xED\xA0\xBD", R"("\uD83D")"},
                    // Bytes that are not UTF-8 cannot be named by an escape; they become U+FFFD.
                    EscapeCase{"a\xFF"
                               "b\xC3",
                               R"("a\uFFFDb\uFFFD")"}));

}  // namespace
}  // namespace KPlugin::Data::Json
