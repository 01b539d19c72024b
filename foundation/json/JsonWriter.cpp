#include "foundation/json/JsonWriter.h"

#include <cmath>

#include "foundation/json/JsonException.h"
#include "foundation/json/JsonNumbers.h"
#include "foundation/json/Utf16Units.h"

namespace KPlugin::Data::Json {

namespace {

void AppendUnitEscape(std::string& text, char32_t unit)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    const char escape[] = {'\\', 'u', kHex[(unit >> 12) & 0xF], kHex[(unit >> 8) & 0xF], kHex[(unit >> 4) & 0xF],
                           kHex[unit & 0xF]};
    text.append(escape, sizeof escape);
}

const char* ShortEscape(char c)
{
    switch (c) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\b': return "\\b";
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\f': return "\\f";
    case '\r': return "\\r";
    default: return nullptr;
    }
}

bool IsPlain(unsigned char c)
{
    return c >= 0x20 && c <= 0x7E && c != '"' && c != '\\';
}

}  // namespace

JsonWriter::JsonWriter()
{
    contexts_.emplace_back();
}

void JsonWriter::Write(bool value)
{
    BeginValue();
    text_ += value ? "true" : "false";
    EndValue();
}

void JsonWriter::Write(std::int32_t value)
{
    Write(static_cast<std::int64_t>(value));
}

void JsonWriter::Write(std::int64_t value)
{
    BeginValue();
    JsonNumbers::AppendInteger(text_, value);
    EndValue();
}

void JsonWriter::Write(float value)
{
    WriteFractional(value);
}

void JsonWriter::Write(double value)
{
    WriteFractional(value);
}

template <class Number>
void JsonWriter::WriteFractional(Number value)
{
    BeginValue();
    if (!std::isfinite(value)) {
        text_ += "null";
    } else {
        // Whole values keep a fraction so that they read back as the same kind of number.
        const std::size_t start = text_.size();
        JsonNumbers::AppendGeneral(text_, value);
        if (text_.find_first_of(".E", start) == std::string::npos) {
            text_ += ".0";
        }
    }
    EndValue();
}

void JsonWriter::Write(std::string_view text)
{
    BeginValue();
    WriteString(text);
    EndValue();
}

void JsonWriter::Write(const char* text)
{
    if (text) {
        Write(std::string_view(text));
    } else {
        WriteNull();
    }
}

void JsonWriter::WriteNull()
{
    BeginValue();
    text_ += "null";
    EndValue();
}

void JsonWriter::WriteObjectStart()
{
    OpenContainer('{', true);
}

void JsonWriter::WritePropertyName(std::string_view name)
{
    Validate(Place::PropertyName);
    BeginItem();
    Indent();
    WriteString(name);
    text_ += prettyPrint_ ? ": " : ":";
    context().expectingValue = true;
}

void JsonWriter::WriteObjectEnd()
{
    Validate(Place::ObjectEnd);
    CloseContainer('}');
}

void JsonWriter::WriteArrayStart()
{
    OpenContainer('[', false);
}

void JsonWriter::WriteArrayEnd()
{
    Validate(Place::ArrayEnd);
    CloseContainer(']');
}

void JsonWriter::Reset()
{
    text_.clear();
    contexts_.assign(1, Context());
    hasReachedEnd_ = false;
    indentation_ = 0;
}

void JsonWriter::Validate(Place place)
{
    Context& current = context();
    if (!current.expectingValue) {
        ++current.count;
    }
    if (hasReachedEnd_) {
        throw JsonException("A complete JSON symbol has already been written");
    }
    switch (place) {
    case Place::Value:
        if (!current.inArray && !(current.inObject && current.expectingValue)) {
            throw JsonException("Can't add a value here");
        }
        break;
    case Place::ContainerStart:
        if (current.inObject && !current.expectingValue) {
            throw JsonException("Expected a property");
        }
        break;
    case Place::PropertyName:
        if (!current.inObject || current.expectingValue) {
            throw JsonException("Can't add a property here");
        }
        break;
    case Place::ObjectEnd:
        if (!current.inObject || current.expectingValue) {
            throw JsonException("Can't close an object here");
        }
        break;
    case Place::ArrayEnd:
        if (!current.inArray) {
            throw JsonException("Can't close an array here");
        }
        break;
    }
}

void JsonWriter::BeginItem(bool addComma)
{
    const Context& current = context();
    if (current.expectingValue) {
        return;
    }
    if (addComma && current.count > 1) {
        text_ += ',';
    }
    if (prettyPrint_ && !text_.empty()) {
        text_ += '\n';
    }
}

void JsonWriter::Indent()
{
    if (prettyPrint_ && !context().expectingValue) {
        text_.append(indentation_, '\t');
    }
}

void JsonWriter::BeginValue()
{
    Validate(Place::Value);
    BeginItem();
    Indent();
}

void JsonWriter::OpenContainer(char bracket, bool object)
{
    Validate(Place::ContainerStart);
    BeginItem();
    Indent();
    text_ += bracket;
    contexts_.push_back(Context{.inArray = !object, .inObject = object});
    ++indentation_;
}

void JsonWriter::CloseContainer(char bracket)
{
    BeginItem(false);
    contexts_.pop_back();
    if (contexts_.size() == 1) {
        hasReachedEnd_ = true;
    } else {
        EndValue();
    }
    --indentation_;
    Indent();
    text_ += bracket;
}

void JsonWriter::WriteString(std::string_view text)
{
    text_ += '"';
    std::size_t plainStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (IsPlain(c)) {
            ++i;
            continue;
        }
        text_.append(text.data() + plainStart, i - plainStart);
        if (const char* escape = ShortEscape(static_cast<char>(c))) {
            text_ += escape;
            ++i;
        } else {
            const Utf16Units::CodePoint code = Utf16Units::Decode(text, i);
            if (code.value >= 0x10000) {
                const char32_t offset = code.value - 0x10000;
                AppendUnitEscape(text_, 0xD800 + (offset >> 10));
                AppendUnitEscape(text_, 0xDC00 + (offset & 0x3FF));
            } else {
                AppendUnitEscape(text_, code.value);
            }
            i += code.length;
        }
        plainStart = i;
    }
    text_.append(text.data() + plainStart, text.size() - plainStart);
    text_ += '"';
}

}  // namespace KPlugin::Data::Json
