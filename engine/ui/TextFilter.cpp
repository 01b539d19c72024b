#include "engine/ui/TextFilter.h"

#include "engine/render/Utf8.h"

namespace Engine {
namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

bool Allowed(char32_t c, const std::u32string& before, ContentType type) {
    if (c < 0x20 || c == 0x7f) return false;
    switch (type) {
        case ContentType::Standard:
        case ContentType::Password:
            return true;
        case ContentType::Pin:
            return IsDigit(c);
        case ContentType::IntegerNumber:
            return IsDigit(c) || (c == U'-' && before.empty());
        case ContentType::DecimalNumber:
            return IsDigit(c) || (c == U'-' && before.empty()) ||
                   (c == U'.' && before.find(U'.') == std::u32string::npos);
        case ContentType::Alphanumeric:
            return IsDigit(c) || IsAsciiLetter(c);
        case ContentType::EmailAddress:
            if (c == U'@') return before.find(U'@') == std::u32string::npos;
            return IsDigit(c) || IsAsciiLetter(c) ||
                   std::u32string_view(U"!#$%&'*+-/=?^_`{|}~.").find(c) !=
                       std::u32string_view::npos;
    }
    return false;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string Encode(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) AppendUtf8(out, c);
    return out;
}

}  // namespace

std::string AppendAllowed(std::string text, std::string_view typed, ContentType type,
                          int characterLimit) {
    std::u32string current = DecodeUtf8(text);
    for (char32_t c : DecodeUtf8(typed)) {
        if (characterLimit > 0 && static_cast<int>(current.size()) >= characterLimit) break;
        if (Allowed(c, current, type)) current += c;
    }
    return Encode(current);
}

std::string WithoutLastCharacter(std::string_view text) {
    std::u32string decoded = DecodeUtf8(text);
    if (!decoded.empty()) decoded.pop_back();
    return Encode(decoded);
}

bool IsMasked(ContentType type) {
    return type == ContentType::Password || type == ContentType::Pin;
}

std::string Displayed(std::string_view text, ContentType type, std::string_view mask) {
    if (!IsMasked(type)) return std::string(text);
    std::string shown;
    for (std::size_t i = 0, n = DecodeUtf8(text).size(); i < n; ++i) shown += mask;
    return shown;
}

}  // namespace Engine
