#include "foundation/json/JsonWriter.h"

#include <algorithm>
#include <cmath>

#include "foundation/json/JsonException.h"
#include "foundation/json/JsonNumbers.h"
#include "foundation/json/Utf16Units.h"
#include "foundation/text/Utf8.h"

namespace KPlugin::Data::Json {

namespace {

// The longest escape of one byte of text: a control character as \u00XX.
constexpr std::size_t LONGEST_ESCAPE_PER_BYTE = 6;

char* WriteUnitEscape(char* out, char32_t unit) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    *out++ = '\\';
    *out++ = 'u';
    *out++ = HEX[(unit >> 12) & 0xF];
    *out++ = HEX[(unit >> 8) & 0xF];
    *out++ = HEX[(unit >> 4) & 0xF];
    *out++ = HEX[unit & 0xF];
    return out;
}

const char* ShortEscape(char c) {
    switch (c) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '\b':
            return "\\b";
        case '\t':
            return "\\t";
        case '\n':
            return "\\n";
        case '\f':
            return "\\f";
        case '\r':
            return "\\r";
        default:
            return nullptr;
    }
}

bool IsPlain(unsigned char c) { return c >= 0x20 && c <= 0x7E && c != '"' && c != '\\'; }

// Out of line, so that the checks before every value cost no more than their tests.
[[noreturn, gnu::cold]] void Refuse(const char* message) { throw JsonException(message); }

}  // namespace

JsonWriter::JsonWriter() { contexts_.emplace_back(); }

void JsonWriter::Write(bool value) {
    BeginValue();
    Put(value ? "true" : "false");
    EndValue();
}

void JsonWriter::Write(std::int32_t value) { Write(static_cast<std::int64_t>(value)); }

void JsonWriter::Write(std::int64_t value) {
    BeginValue();
    Commit(JsonNumbers::WriteInteger(Room(JsonNumbers::LONGEST_TEXT), value));
    EndValue();
}

void JsonWriter::Write(float value) { WriteFractional(value); }

void JsonWriter::Write(double value) { WriteFractional(value); }

template <class Number>
void JsonWriter::WriteFractional(Number value) {
    BeginValue();
    if (!std::isfinite(value)) {
        Put("null");
    } else {
        char* start = Room(JsonNumbers::LONGEST_TEXT + 2);
        char* end = JsonNumbers::WriteGeneral(start, value);
        // Whole values keep a fraction so that they read back as the same kind of number.
        if (std::find_if(start, end, [](char c) { return c == '.' || c == 'E'; }) == end) {
            *end++ = '.';
            *end++ = '0';
        }
        Commit(end);
    }
    EndValue();
}

void JsonWriter::Write(std::string_view text) {
    BeginValue();
    Commit(Quote(Room(QuotedRoom(text)), text));
    EndValue();
}

void JsonWriter::Write(const char* text) {
    if (text) {
        Write(std::string_view(text));
    } else {
        WriteNull();
    }
}

void JsonWriter::WriteNull() {
    BeginValue();
    Put("null");
    EndValue();
}

void JsonWriter::WriteObjectStart() { OpenContainer('{', true); }

void JsonWriter::WritePropertyName(std::string_view name) {
    Context& current = context();
    CountItem(current);
    if (!current.inObject || current.expectingValue) {
        Refuse("Can't add a property here");
    }
    char* out =
        Separate(Room(2 + static_cast<std::size_t>(indentation_) + QuotedRoom(name) + 2), current);
    out = Quote(out, name);
    *out++ = ':';
    if (prettyPrint_) {
        *out++ = ' ';
    }
    Commit(out);
    current.expectingValue = true;
}

void JsonWriter::WriteObjectEnd() {
    Context& current = context();
    CountItem(current);
    if (!current.inObject || current.expectingValue) {
        Refuse("Can't close an object here");
    }
    CloseContainer('}');
}

void JsonWriter::WriteArrayStart() { OpenContainer('[', false); }

void JsonWriter::WriteArrayEnd() {
    Context& current = context();
    CountItem(current);
    if (!current.inArray) {
        Refuse("Can't close an array here");
    }
    CloseContainer(']');
}

void JsonWriter::Reset() {
    length_ = 0;
    contexts_.assign(1, Context());
    hasReachedEnd_ = false;
    indentation_ = 0;
}

void JsonWriter::CountItem(Context& current) {
    if (!current.expectingValue) {
        ++current.count;
    }
    if (hasReachedEnd_) {
        Refuse("A complete JSON symbol has already been written");
    }
}

char* JsonWriter::Separate(char* out, const Context& current) const {
    if (current.expectingValue) {
        return out;
    }
    if (current.count > 1) {
        *out++ = ',';
    }
    if (prettyPrint_) {
        if (length_ > 0 || out != text_.data() + length_) {
            *out++ = '\n';
        }
        out = std::fill_n(out, indentation_, '\t');
    }
    return out;
}

// Most of what a document holds is values: their checks are the few a value needs.
void JsonWriter::BeginValue() {
    Context& current = context();
    CountItem(current);
    if (current.expectingValue ? !current.inObject : !current.inArray) {
        Refuse("Can't add a value here");
    }
    Commit(Separate(Room(2 + static_cast<std::size_t>(indentation_)), current));
}

void JsonWriter::OpenContainer(char bracket, bool object) {
    Context& current = context();
    CountItem(current);
    if (current.inObject && !current.expectingValue) {
        Refuse("Expected a property");
    }
    char* out = Separate(Room(3 + static_cast<std::size_t>(indentation_)), current);
    *out++ = bracket;
    Commit(out);
    contexts_.push_back(Context{.inArray = !object, .inObject = object});
    ++indentation_;
}

// The closing bracket goes on a line of its own, at the indentation of the opening one.
void JsonWriter::CloseContainer(char bracket) {
    contexts_.pop_back();
    if (contexts_.size() == 1) {
        hasReachedEnd_ = true;
    } else {
        EndValue();
    }
    --indentation_;
    char* out = Room(2 + static_cast<std::size_t>(indentation_));
    if (prettyPrint_) {
        if (length_ > 0) {
            *out++ = '\n';
        }
        out = std::fill_n(out, indentation_, '\t');
    }
    *out++ = bracket;
    Commit(out);
}

void JsonWriter::Grow(std::size_t count) {
    text_.resize(std::max(text_.size() * 2, length_ + count + 256));
}

std::size_t JsonWriter::QuotedRoom(std::string_view text) {
    return text.size() * LONGEST_ESCAPE_PER_BYTE + 2;
}

char* JsonWriter::Quote(char* out, std::string_view text) {
    *out++ = '"';
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (IsPlain(c)) {
            *out++ = static_cast<char>(c);
            ++i;
        } else if (const char* escape = ShortEscape(static_cast<char>(c))) {
            *out++ = escape[0];
            *out++ = escape[1];
            ++i;
        } else {
            const Text::CodePoint code = Text::DecodeAt(text, i, Text::Surrogates::Keep);
            if (code.value >= 0x10000) {
                const Utf16Units::SurrogatePair pair = Utf16Units::Split(code.value);
                out = WriteUnitEscape(out, pair.high);
                out = WriteUnitEscape(out, pair.low);
            } else {
                out = WriteUnitEscape(out, code.value);
            }
            i += code.length;
        }
    }
    *out++ = '"';
    return out;
}

}  // namespace KPlugin::Data::Json
