/*
 * Turns JSON text into tokens on demand, one for each successful Read, and checks the grammar on
 * the way. Read looks at the next character and hands over to the function for that kind of token,
 * which moves position_ past it, stores the value and records in place_ what may come next.
 * Nesting lives in containers_: Open pushes, Close pops, and ValueDone uses the top entry to
 * restore the place in the enclosing container. SkipBlanks, LexString and ClassifyNumber are also
 * called directly by JsonTreeBuilder, which tracks nesting itself, so they must not depend on
 * place_.
 */
#include "foundation/json/JsonReader.h"

#include <charconv>
#include <limits>

#include "foundation/json/JsonBlanks.h"
#include "foundation/json/JsonException.h"
#include "foundation/json/JsonNumbers.h"
#include "foundation/json/Utf16Units.h"
#include "foundation/text/Utf8.h"

namespace KPlugin::Data::Json {

namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Takes both letter cases. The -1 for other characters is what LexEscape tests for before it uses
// the digit.
int HexDigit(char c) {
    if (IsDigit(c)) {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Decimal code for error messages: "{" becomes "123".
std::string CharacterCode(char c) { return std::to_string(static_cast<int>(c)); }

// Up to nine digits always fit an int; this is most numbers in a table.
bool ParseShortWhole(std::string_view number, std::int32_t& value) {
    // Reading the first character needs a non-empty text; NumberToken passes on at least one
    // digit.
    const bool negative = number.front() == '-';
    const std::size_t digits = number.size() - (negative ? 1 : 0);
    // Counts digits without the sign, so "-123456789" still qualifies. The largest magnitude,
    // 999999999, is below 2147483647, so neither the loop nor the negation can overflow.
    if (digits > 9) {
        return false;
    }
    std::int32_t magnitude = 0;
    for (const char c : number.substr(negative ? 1 : 0)) {
        magnitude = magnitude * 10 + (c - '0');
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

// Succeeds only if the whole text is used and the value fits Integer: "2147483648" fails for 32
// bits and passes for 64. On a range error from_chars leaves value as it was, so a failed try does
// no harm to the next one.
template <class Integer>
bool ParseWhole(std::string_view number, Integer& value) {
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    return result.ec == std::errc() && result.ptr == number.data() + number.size();
}

}  // namespace

// Only pointers into the text are kept, so the caller's buffer must outlive the reader and every
// text it hands out in place.
JsonReader::JsonReader(std::string_view text)
    : position_(text.data()), end_(text.data() + text.size()) {
    // Editors on Windows start UTF-8 files with a byte-order mark; it is not part of the text.
    if (text.starts_with(BYTE_ORDER_MARK)) {
        position_ += BYTE_ORDER_MARK.size();
    }
}

bool JsonReader::Read() {
    // Once the outermost bracket has closed, position_ stays just behind it, and further calls
    // keep returning false.
    if (place_ == Place::Done) {
        token_ = JsonToken::None;
        value_ = std::monostate();
        return false;
    }
    while (true) {
        // A cheap test that spares most tokens the call to SkipBlanks. The end is compared first
        // because *position_ may not be read there.
        const bool blankOrEnd = position_ == end_ || IsJsonBlank(*position_) || *position_ == '/';
        if (blankOrEnd && !SkipBlanks()) {
            return EndOfText();
        }
        const char c = *position_;
        switch (c) {
            case '{':
                return Open(JsonToken::ObjectStart, Place::ObjectFirst);
            case '[':
                return Open(JsonToken::ArrayStart, Place::ArrayFirst);
            case '}':
                return Close(JsonToken::ObjectEnd);
            case ']':
                return Close(JsonToken::ArrayEnd);
            case ',':
            case ':':
                // Commas and colons only change place_; the loop then goes on to the token behind
                // them.
                Punctuation(c);
                break;
            case '"':
            case '\'':
                return StringToken();
            case 't':
                return Word("true", JsonToken::Boolean, "True");
            case 'f':
                return Word("false", JsonToken::Boolean, "False");
            case 'n':
                return Word("null", JsonToken::Null, "Null");
            default:
                if (c == '-' || IsDigit(c)) {
                    return NumberToken();
                }
                InvalidCharacter(position_);
        }
    }
}

// Skips white space and comments; false when the text ends first, even inside a comment.
bool JsonReader::SkipBlanks() {
    while (position_ != end_) {
        if (IsJsonBlank(*position_)) {
            ++position_;
            continue;
        }
        if (*position_ != '/') {
            return true;
        }
        // A lone "/" as the last character counts as text that ended early, not as an invalid
        // character.
        if (position_ + 1 == end_) {
            break;
        }
        const std::string_view rest(position_ + 2, end_ - position_ - 2);
        std::size_t after = 0;
        if (position_[1] == '*') {
            const std::size_t close = rest.find("*/");
            after = close == std::string_view::npos ? close : close + 2;
        } else if (position_[1] == '/') {
            const std::size_t lineEnd = rest.find('\n');
            after = lineEnd == std::string_view::npos ? lineEnd : lineEnd + 1;
        } else {
            InvalidCharacter(position_ + 1);
        }
        if (after == std::string_view::npos) {
            break;
        }
        position_ += 2 + after;
    }
    position_ = end_;
    return false;
}

// A comma leads to ArrayValue or ObjectName, places where Close refuses a bracket. That is how
// "[1,]" fails, with invalid token '93'.
void JsonReader::Punctuation(char c) {
    if (c == ',' && place_ == Place::ArrayNext) {
        place_ = Place::ArrayValue;
    } else if (c == ',' && place_ == Place::ObjectNext) {
        place_ = Place::ObjectName;
    } else if (c == ':' && place_ == Place::ObjectColon) {
        place_ = Place::ObjectValue;
    } else {
        InvalidToken(CharacterCode(c));
    }
    ++position_;
}

bool JsonReader::Open(JsonToken token, Place inside) {
    // Root is tested here and not in ExpectsValue, which makes "{" and "[" the only tokens that
    // can start a document.
    if (place_ != Place::Root && !ExpectsValue()) {
        InvalidToken(CharacterCode(*position_));
    }
    // Tested before the push, so 1000 open containers are accepted and the next one throws.
    if (containers_.size() == MAX_DEPTH) {
        throw JsonException("Input nests deeper than 1000 levels");
    }
    ++position_;
    containers_.push_back(token == JsonToken::ObjectStart);
    place_ = inside;
    value_ = std::monostate();
    Emit(token);
    return true;
}

bool JsonReader::Close(JsonToken token) {
    // These places also prove that the innermost container is of the matching kind, so pop_back
    // never meets an empty stack and "[}" is refused.
    const bool allowed = token == JsonToken::ObjectEnd
                             ? place_ == Place::ObjectFirst || place_ == Place::ObjectNext
                             : place_ == Place::ArrayFirst || place_ == Place::ArrayNext;
    if (!allowed) {
        InvalidToken(CharacterCode(*position_));
    }
    ++position_;
    // Must come before ValueDone, which has to see the enclosing container on top, or an empty
    // stack when the document is complete.
    containers_.pop_back();
    ValueDone();
    value_ = std::monostate();
    Emit(token);
    return true;
}

bool JsonReader::StringToken() {
    // Decided before lexing, as the same characters are a name or a value depending only on the
    // place.
    const bool name = place_ == Place::ObjectFirst || place_ == Place::ObjectName;
    if (!name && !ExpectsValue()) {
        // Whichever quote opens it, a string is the symbol of the double quote.
        InvalidToken(CharacterCode('"'));
    }
    const char quote = *position_++;
    if (!LexString(quote)) {
        return EndOfText();
    }
    if (name) {
        place_ = Place::ObjectColon;
        Emit(JsonToken::PropertyName);
    } else {
        ValueDone();
        Emit(JsonToken::String);
    }
    return true;
}

// Reads up to and past the closing quote into text_ (and value_); false when the text ends first.
// Bytes that are not UTF-8 become U+FFFD here, as decoding the file would have made them, so that
// the tree holds only text the writer can print back unchanged.
bool JsonReader::LexString(char quote, std::size_t plainBytes) {
    static constexpr std::string_view REPLACEMENT_BYTES = "\xEF\xBF\xBD";
    // Start of the stretch not yet copied to scratch_. It stays in front of the plainBytes skipped
    // next, so they still become part of the text.
    const char* run = position_;
    position_ += plainBytes;
    bool assembling = false;  // whether scratch_ holds the text before run
    const auto flushRun = [&] {
        if (!assembling) {
            // The first flush drops the previous string, which is why a text_ that points into
            // scratch_ ends with the next string that needs assembling.
            scratch_.clear();
            assembling = true;
        }
        scratch_.append(run, static_cast<std::size_t>(position_ - run));
    };
    while (position_ != end_) {
        const auto c = static_cast<unsigned char>(*position_);
        if (c >= 0x80) {
            const Text::CodePoint code = Text::DecodeAt(
                std::string_view(position_, end_ - position_), 0, Text::Surrogates::Keep);
            // A U+FFFD really written in the input is longer than one byte, so the length tells it
            // from a byte that could not be decoded.
            if (code.length > 1 || code.value != Text::REPLACEMENT) {
                position_ += code.length;
                continue;
            }
            flushRun();
            scratch_ += REPLACEMENT_BYTES;
            run = ++position_;
        } else if (c == static_cast<unsigned char>(quote)) {
            if (assembling) {
                flushRun();
                text_ = scratch_;
            } else {
                // Nothing was replaced, so the text is a view of the input and costs no copy.
                text_ = std::string_view(run, position_);
            }
            // With texts in place, value_ is not updated for strings and names; Text is then the
            // only source.
            if (!textsInPlace_) {
                value_.emplace<std::string>(text_);
            }
            ++position_;
            return true;
        } else if (c == '\\') {
            // Runs while position_ is still on the backslash, which keeps the backslash out of the
            // copy. For a\nb this stores "a", LexEscape adds the line feed, and the flush at the
            // closing quote adds "b".
            flushRun();
            ++position_;
            if (!LexEscape()) {
                return false;
            }
            run = position_;
        } else {
            ++position_;
        }
    }
    return false;
}

// Reads the escape after a backslash into scratch_; false when the text ends first.
bool JsonReader::LexEscape() {
    if (position_ == end_) {
        return false;
    }
    char unescaped = 0;
    switch (*position_) {
        case '"':
        case '\'':
        case '/':
        case '\\':
            unescaped = *position_;
            break;
        case 'b':
            unescaped = '\b';
            break;
        case 'f':
            unescaped = '\f';
            break;
        case 'n':
            unescaped = '\n';
            break;
        case 'r':
            unescaped = '\r';
            break;
        case 't':
            unescaped = '\t';
            break;
        case 'u': {
            char16_t unit = 0;
            for (int i = 1; i <= 4; ++i) {
                if (position_ + i == end_) {
                    return false;
                }
                const int digit = HexDigit(position_[i]);
                if (digit < 0) {
                    InvalidCharacter(position_ + i);
                }
                unit = static_cast<char16_t>(unit * 16 + digit);
            }
            // Passes on one UTF-16 unit per escape, so a character beyond U+FFFF arrives in two
            // separate calls.
            Utf16Units::Append(scratch_, unit);
            position_ += 5;
            return true;
        }
        default:
            InvalidCharacter(position_);
    }
    scratch_ += unescaped;
    ++position_;
    return true;
}

// Spelling is checked before grammar, so a misspelled word is reported as a character even where
// no value may stand. What follows the word is left to the next Read: "[truex]" delivers the
// Boolean first and then fails on "x".
bool JsonReader::Word(std::string_view word, JsonToken token, const char* grammarName) {
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (position_ + i == end_) {
            return EndOfText();
        }
        if (position_[i] != word[i]) {
            InvalidCharacter(position_ + i);
        }
    }
    position_ += word.size();
    if (!ExpectsValue()) {
        InvalidToken(grammarName);
    }
    if (token == JsonToken::Boolean) {
        value_ = word == "true";
    } else {
        value_ = std::monostate();
    }
    ValueDone();
    Emit(token);
    return true;
}

bool JsonReader::NumberToken() {
    // Scans ahead with p; position_ stays on the number's first character until its syntax has
    // been accepted.
    const char* p = position_;
    // Steps over digits; false when the text ends, which leaves the number unfinished.
    const auto digits = [&](bool required) {
        if (p == end_) {
            return false;
        }
        if (required && !IsDigit(*p)) {
            InvalidCharacter(p);
        }
        while (p != end_ && IsDigit(*p)) {
            ++p;
        }
        return true;
    };
    if (*p == '-') {
        ++p;
    }
    // A leading zero must be the whole integer part. In "01" the scan stops behind the zero, and
    // the "1" is then refused as a character that cannot follow a number.
    if (p != end_ && *p == '0') {
        ++p;
    } else if (!digits(true)) {
        return EndOfText();
    }
    bool fractional = false;
    if (p != end_ && *p == '.') {
        fractional = true;
        ++p;
        if (!digits(true)) {
            return EndOfText();
        }
    }
    if (p != end_ && (*p == 'e' || *p == 'E')) {
        fractional = true;
        ++p;
        if (p != end_ && (*p == '+' || *p == '-')) {
            ++p;
        }
        if (!digits(true)) {
            return EndOfText();
        }
    }
    if (p == end_) {
        return EndOfText();
    }
    // "/" is not in this list, so a comment needs a blank between it and a number before it.
    if (!IsJsonBlank(*p) && *p != ',' && *p != ']' && *p != '}') {
        InvalidCharacter(p);
    }
    const std::string_view number(position_, p - position_);
    position_ = p;
    if (!ExpectsValue()) {
        InvalidToken("Number");
    }
    ClassifyNumber(number, fractional);
    ValueDone();
    return true;
}

// Stores the value and emits the token but leaves place_ alone; NumberToken calls ValueDone
// afterwards.
void JsonReader::ClassifyNumber(std::string_view number, bool fractional) {
    if (fractional) {
        // Float comes first, so 0.5 is a Float, while 1e39 exceeds the float range and becomes a
        // Double.
        if (const auto value = JsonNumbers::ParseFloat(number)) {
            value_ = *value;
            Emit(JsonToken::Float);
            return;
        }
        // Past the double range the nearest value is an infinity; tiny values already round to
        // zero inside ParseDouble.
        const auto value = JsonNumbers::ParseDouble(number);
        constexpr double INF = std::numeric_limits<double>::infinity();
        value_ = value ? *value : (number.front() == '-' ? -INF : INF);
        Emit(JsonToken::Double);
        return;
    }
    std::int32_t small = 0;
    std::int64_t large = 0;
    // The second try catches values of ten digits that still fit, such as 2147483647; 2147483648
    // goes on to Long.
    if (ParseShortWhole(number, small) || ParseWhole(number, small)) {
        value_ = small;
        Emit(JsonToken::Int);
    } else if (ParseWhole(number, large)) {
        value_ = large;
        Emit(JsonToken::Long);
    } else {
        // No token can hold it, and any stand-in would change the stored value.
        throw JsonException("Whole number " + std::string(number) + " is outside the 64-bit range");
    }
}

bool JsonReader::ExpectsValue() const {
    return place_ == Place::ArrayFirst || place_ == Place::ArrayValue ||
           place_ == Place::ObjectValue;
}

void JsonReader::ValueDone() {
    // Empty only after the outermost Close, because every other value needs an open container
    // around it.
    if (containers_.empty()) {
        place_ = Place::Done;
    } else {
        place_ = containers_.back() ? Place::ObjectNext : Place::ArrayNext;
    }
}

void JsonReader::Emit(JsonToken token) {
    token_ = token;
    // Never reset, so EndOfText can tell blank input from a document that was cut off.
    started_ = true;
}

// Before the first token this is a quiet false; after it, the text ended inside the document and
// it throws. position_ moves first, so Remaining is 0 either way.
bool JsonReader::EndOfText() {
    position_ = end_;
    if (started_) {
        throw JsonException("Input doesn't evaluate to proper JSON text");
    }
    token_ = JsonToken::None;
    value_ = std::monostate();
    return false;
}

// Must point before end_, as the byte is read; callers compare with the end first. position_ is
// not moved, so Remaining may count from the start of the token and not from this character.
void JsonReader::InvalidCharacter(const char* at) const {
    // The whole character, not just its first byte.
    const std::size_t length =
        static_cast<unsigned char>(*at) < 0x80
            ? 1
            : Text::DecodeAt(std::string_view(at, end_ - at), 0, Text::Surrogates::Keep).length;
    throw JsonException("Invalid character '" + std::string(at, length) + "' in input string");
}

void JsonReader::InvalidToken(std::string_view name) const {
    throw JsonException("Invalid token '" + std::string(name) + "' in input string");
}

}  // namespace KPlugin::Data::Json
