#include "foundation/json/JsonTreeBuilder.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "foundation/json/JArray.h"
#include "foundation/json/JBool.h"
#include "foundation/json/JNone.h"
#include "foundation/json/JNumber.h"
#include "foundation/json/JObject.h"
#include "foundation/json/JString.h"
#include "foundation/json/JsonBlanks.h"
#include "foundation/json/JsonReader.h"

namespace KPlugin::Data::Json {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Up to nine digits always fit an int; this is most numbers in a table.
constexpr int SHORT_WHOLE_DIGITS = 9;

// A value with its separator, or a member with its name, takes this many bytes of text at least in
// nearly every document, which bounds how many values can wait on the stacks at once.
constexpr std::size_t BYTES_PER_WAITING_VALUE = 16;
// Beyond this many the stacks grow as they need to.
constexpr std::size_t MOST_RESERVED_VALUES = 4096;

}  // namespace

JRef<JToken> JsonTreeBuilder::ValueToken(const JsonReader& reader, std::string_view text) const {
    const JsonValue& value = reader.Value();
    switch (reader.Token()) {
        case JsonToken::Null:
            return JNull::New();
        case JsonToken::String:
            return JString::New(text);
        case JsonToken::Boolean:
            return Bool(std::get<bool>(value));
        case JsonToken::Int:
            return Int(std::get<std::int32_t>(value));
        case JsonToken::Float:
            return JFloat::New(std::get<float>(value));
        case JsonToken::Double:
            return JDouble::New(std::get<double>(value));
        case JsonToken::Long:
            return JLong::New(std::get<std::int64_t>(value));
        default:
            return nullptr;
    }
}

JRef<JToken> JsonTreeBuilder::Close() {
    const OpenContainer closing = open_.back();
    open_.pop_back();
    if (closing.object) {
        JRef<JObject> object = JObject::New();
        const std::size_t members = values_.size() - closing.firstValue;
        object->TakeMembers(std::span(names_).subspan(closing.firstName, members),
                            std::span(values_).subspan(closing.firstValue, members));
        values_.resize(closing.firstValue);
        names_.resize(closing.firstName);
        return object;
    }
    JRef<JArray> array = JArray::New();
    JToken** const elements = values_.data() + closing.firstValue;
    array->items_.AssignMade(values_.size() - closing.firstValue,
                             [&](std::size_t i) { return detail::Adopt(elements[i]); });
    values_.resize(closing.firstValue);
    return array;
}

JsonTreeBuilder::JsonTreeBuilder(std::size_t textBytes) {
    // Grown one doubling at a time, the stacks of a small document would cost more memory to
    // move and to touch for the first time than its tree.
    const std::size_t values = std::min(textBytes / BYTES_PER_WAITING_VALUE, MOST_RESERVED_VALUES);
    values_.reserve(values);
    names_.reserve(values);
}

JsonTreeBuilder::~JsonTreeBuilder() {
    for (JToken*& token : values_) {
        detail::Adopt(token);
    }
}

JRef<JToken> JsonTreeBuilder::Parse(std::string_view text) {
    try {
        JsonReader reader(text);
        if (JRef<JToken> tree = JsonTreeBuilder(text.size()).BuildPlain(reader)) {
            return tree;
        }
    } catch (const JsonException&) {
        // Read again below, token by token, which tells what is wrong in its own words.
    }
    JsonReader reader(text);
    if (!reader.Read()) {
        return nullptr;
    }
    return Build(reader);
}

JRef<JToken> JsonTreeBuilder::Build(JsonReader& reader) {
    return JsonTreeBuilder().BuildTokens(reader);
}

JRef<JToken> JsonTreeBuilder::BuildTokens(JsonReader& reader) {
    // Names and strings go straight from the text into the tree.
    struct InPlace {
        explicit InPlace(JsonReader& inPlace) : reader(inPlace) { reader.SetTextsInPlace(true); }
        ~InPlace() { reader.SetTextsInPlace(false); }
        JsonReader& reader;
    } inPlace(reader);
    do {
        JRef<JToken> finished;
        switch (reader.Token()) {
            case JsonToken::ObjectStart:
            case JsonToken::ArrayStart:
                Open(reader.Token() == JsonToken::ObjectStart);
                continue;
            case JsonToken::PropertyName:
                Name(reader.Text());
                continue;
            case JsonToken::ObjectEnd:
            case JsonToken::ArrayEnd:
                finished = Close();
                break;
            default:
                finished = ValueToken(reader, reader.Text());
                break;
        }
        if (open_.empty()) {
            return finished;
        }
        Add(std::move(finished));
    } while (reader.Read());
    return nullptr;
}

// Accepts only what the reader reads the same way, so the two never disagree on a tree: it stops
// at anything the plain grammar does not allow there, at the end of the text and at the depth
// limit, and takes strings, comments and unusual numbers through the reader's own code.
JRef<JToken> JsonTreeBuilder::BuildPlain(JsonReader& reader) {
    reader.SetTextsInPlace(true);
    // The place in the text is kept here, where it can stay in a register. The reader's own code,
    // for comments and for strings with escapes or bytes beyond ASCII, is handed it and hands it
    // back.
    const char* p = reader.position_;
    const char* const end = reader.end_;
    const auto byReader = [&](auto step) {
        reader.position_ = p;
        const bool stepped = step();
        p = reader.position_;
        return stepped;
    };
    // Steps over blanks and comments; false when the text ends first.
    const auto skip = [&] {
        if (p != end && !IsJsonBlank(*p) && *p != '/') {
            return true;
        }
        return byReader([&] { return reader.SkipBlanks(); });
    };
    // From a string's quote to past its end, its text left in lexed.
    std::string_view lexed;
    const auto text = [&] {
        const auto quote = static_cast<unsigned char>(*p++);
        const char* q = p;
        for (; q != end; ++q) {
            const auto c = static_cast<unsigned char>(*q);
            if (c == quote) {
                lexed = std::string_view(p, q);
                p = q + 1;
                return true;
            }
            if (c == '\\' || c >= 0x80) {
                break;
            }
        }
        const auto plainBytes = static_cast<std::size_t>(q - p);
        if (!byReader([&] { return reader.LexString(static_cast<char>(quote), plainBytes); })) {
            return false;
        }
        lexed = reader.Text();
        return true;
    };
    const auto word = [&](std::string_view spelled) {
        if (static_cast<std::size_t>(end - p) < spelled.size() ||
            std::string_view(p, spelled.size()) != spelled) {
            return false;
        }
        p += spelled.size();
        return true;
    };
    // On a number's first character: its token, and the place after it.
    const auto number = [&]() -> JRef<JToken> {
        // Read through a copy of the place, which the compiler keeps in a register for the digit
        // loops even where the place itself has to live in memory.
        const char* q = p;
        const char* const first = q;
        const bool negative = *q == '-';
        q += negative ? 1 : 0;
        std::int32_t magnitude = 0;
        int digits = 0;
        if (q != end && *q == '0') {
            ++q;
            digits = 1;
        } else {
            for (; q != end && IsDigit(*q); ++q, ++digits) {
                magnitude = digits < SHORT_WHOLE_DIGITS ? magnitude * 10 + (*q - '0') : 0;
            }
            if (digits == 0) {
                return nullptr;
            }
        }
        const auto moreDigits = [&] {
            if (q == end || !IsDigit(*q)) {
                return false;
            }
            while (q != end && IsDigit(*q)) {
                ++q;
            }
            return true;
        };
        bool fractional = false;
        if (q != end && *q == '.') {
            fractional = true;
            ++q;
            if (!moreDigits()) {
                return nullptr;
            }
        }
        if (q != end && (*q == 'e' || *q == 'E')) {
            fractional = true;
            ++q;
            if (q != end && (*q == '+' || *q == '-')) {
                ++q;
            }
            if (!moreDigits()) {
                return nullptr;
            }
        }
        if (q == end || !(IsJsonBlank(*q) || *q == ',' || *q == ']' || *q == '}')) {
            return nullptr;
        }
        p = q;
        if (!fractional && digits <= SHORT_WHOLE_DIGITS) {
            return Int(negative ? -magnitude : magnitude);
        }
        reader.ClassifyNumber(std::string_view(first, q - first), fractional);
        return ValueToken(reader, {});
    };

    if (!skip() || (*p != '{' && *p != '[')) {
        return nullptr;
    }
    bool named = true;  // false on the quote of a member's name
    for (;;) {
        if (!named) {
            if ((*p != '"' && *p != '\'') || !text()) {
                return nullptr;
            }
            Name(lexed);
            if (!skip() || *p != ':') {
                return nullptr;
            }
            ++p;
            if (!skip()) {
                return nullptr;
            }
            named = true;
        }
        // On the first character of a value.
        JRef<JToken> value;
        switch (*p) {
            case '{':
            case '[': {
                if (open_.size() == JsonReader::MAX_DEPTH) {
                    return nullptr;
                }
                const bool object = *p++ == '{';
                Open(object);
                if (!skip()) {
                    return nullptr;
                }
                if (*p != (object ? '}' : ']')) {
                    named = !object;
                    continue;
                }
                ++p;
                value = Close();
                break;
            }
            case '"':
            case '\'':
                if (!text()) {
                    return nullptr;
                }
                value = JString::New(lexed);
                break;
            case 't':
                if (!word("true")) {
                    return nullptr;
                }
                value = Bool(true);
                break;
            case 'f':
                if (!word("false")) {
                    return nullptr;
                }
                value = Bool(false);
                break;
            case 'n':
                if (!word("null")) {
                    return nullptr;
                }
                value = JNull::New();
                break;
            default:
                if (*p != '-' && !IsDigit(*p)) {
                    return nullptr;
                }
                value = number();
                if (!value) {
                    return nullptr;
                }
                break;
        }
        // After a value: the commas and closing brackets up to the next value.
        for (;;) {
            if (open_.empty()) {
                return value;
            }
            Add(std::move(value));
            if (!skip()) {
                return nullptr;
            }
            const bool inObject = InObject();
            if (*p == ',') {
                ++p;
                if (!skip()) {
                    return nullptr;
                }
                named = !inObject;
                break;
            }
            if (*p != (inObject ? '}' : ']')) {
                return nullptr;
            }
            ++p;
            value = Close();
        }
    }
}

}  // namespace KPlugin::Data::Json
