#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/json/JsonToken.h"

namespace KPlugin::Data::Json {

// The value of the current token: text for PropertyName and String, the number for Int, Long,
// Float and Double, the bool for Boolean, and nothing otherwise.
using JsonValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;

// Reads one JSON document as a stream of tokens.
//
// The document must be one object or one array; text after its closing bracket is never read.
// Comments (/* */ and //) may stand wherever white space may, and strings may also be delimited
// by single quotes. A number with a fraction or an exponent is a Float whenever it fits 32 bits
// (so 0.1 keeps only float precision), else a Double, an infinity beyond the double range (1e309);
// a whole number is an Int, else a Long.
// A number must be followed by white space, ",", "]" or "}", so a bare number at the top level
// with nothing after it gives no token at all, like empty or blank text.
//
// Malformed text throws JsonException:
//   "Invalid character '{c}' in input string"  for a character no token can start or continue;
//   "Invalid token '{t}' in input string"      for a token the grammar does not allow there, {t}
//       being "Number", "True", "False" or "Null", or the character code of punctuation and
//       of the quote that starts a string (34);
//   "Input doesn't evaluate to proper JSON text" when the text ends inside the document;
//   "Input nests deeper than 1000 levels"       so that no reader of the tree runs out of stack;
//   "Whole number {n} is outside the 64-bit range" rather than any value the text does not say.
//
// Leniencies beyond strict JSON: the comments and single quotes above; a UTF-8 byte-order mark
// before the document is skipped; raw control characters (tab, line feed, ...) inside strings are
// taken as they are; white space between tokens is any of space and the characters 9 to 13, so
// vertical tab and form feed too.
class JsonReader {
public:
    explicit JsonReader(std::string_view text);

    // Advances to the next token; false once the document is complete or the text is exhausted.
    bool Read();
    JsonToken Token() const { return token_; }
    const JsonValue& Value() const { return value_; }
    // Moves the current value out, leaving nothing in its place.
    JsonValue TakeValue() { return std::exchange(value_, std::monostate()); }
    // Bytes of the text not read yet; after a JsonException, from about where reading stopped,
    // so a caller can say where the mistake is.
    std::size_t Remaining() const { return static_cast<std::size_t>(end_ - position_); }

private:
    friend class JsonTreeBuilder;

    static constexpr std::size_t MAX_DEPTH = 1000;

    // The text of the current PropertyName or String token, valid until the next Read.
    std::string_view Text() const { return text_; }
    // Whether Value leaves the texts out, for a reader that only asks Text for them.
    void SetTextsInPlace(bool inPlace) { textsInPlace_ = inPlace; }

    enum class Place : std::uint8_t {
        Root,         // "{" or "["
        ArrayFirst,   // a value or "]"
        ArrayValue,   // a value
        ArrayNext,    // "," or "]"
        ObjectFirst,  // a name or "}"
        ObjectName,   // a name
        ObjectColon,  // ":"
        ObjectValue,  // a value
        ObjectNext,   // "," or "}"
        Done,
    };

    bool SkipBlanks();
    void Punctuation(char c);
    bool Open(JsonToken token, Place inside);
    bool Close(JsonToken token);
    bool StringToken();
    // From past the opening quote to past the closing one. The first plainBytes bytes are known
    // to be plain ASCII, without the quote or a backslash, and are not looked at again.
    bool LexString(char quote, std::size_t plainBytes = 0);
    bool LexEscape();
    bool Word(std::string_view word, JsonToken token, const char* grammarName);
    bool NumberToken();
    void ClassifyNumber(std::string_view number, bool fractional);
    bool ExpectsValue() const;
    void ValueDone();
    void Emit(JsonToken token);
    bool EndOfText();
    [[noreturn]] void InvalidCharacter(const char* at) const;
    [[noreturn]] void InvalidToken(std::string_view name) const;

    const char* position_;
    const char* end_;
    Place place_ = Place::Root;
    std::vector<std::uint8_t> containers_;  // 1 for an object, 0 for an array
    bool started_ = false;
    JsonToken token_ = JsonToken::None;
    JsonValue value_;
    std::string_view text_;  // in the input, or in scratch_ when escapes changed it
    bool textsInPlace_ = false;
    std::string scratch_;
};

}  // namespace KPlugin::Data::Json
