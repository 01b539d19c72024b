/*
 * Filters typed text by content type one code point at a time, judging each against the text
 * accepted so far. Text is decoded from UTF-8 for this and encoded again, so limits, deletion and
 * masking count code points, not bytes.
 */
#include "engine/ui/TextFilter.h"

#include "foundation/text/Utf8.h"

namespace Engine {
namespace {

using KPlugin::Text::Decode;
using KPlugin::Text::Encode;

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

bool Allowed(char32_t c, const std::u32string& before, ContentType type) {
    // Control characters, including tab and newline, are refused for every type.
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
            // The sign is accepted only as the first character and the point only once: typing
            // "1.2-.3" into an empty field leaves "1.23".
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

}  // namespace

std::string AppendAllowed(std::string text, std::string_view typed, ContentType type,
                          int characterLimit) {
    std::u32string current = Decode(text);
    for (char32_t c : Decode(typed)) {
        // Refused characters do not use up the limit: "1a2b3" typed as an integer with a limit of
        // 2 gives "12". A limit of 0 or less means none, and existing text over the limit is not
        // cut.
        if (characterLimit > 0 && static_cast<int>(current.size()) >= characterLimit) break;
        if (Allowed(c, current, type)) current += c;
    }
    return Encode(current);
}

std::string WithoutLastCharacter(std::string_view text) {
    std::u32string decoded = Decode(text);
    // Empty text stays empty, since pop_back on an empty string is undefined.
    if (!decoded.empty()) decoded.pop_back();
    return Encode(decoded);
}

bool IsMasked(ContentType type) {
    return type == ContentType::Password || type == ContentType::Pin;
}

std::string Displayed(std::string_view text, ContentType type, std::string_view mask) {
    if (!IsMasked(type)) return std::string(text);
    std::string shown;
    // The mask is repeated once per code point, so a two-byte letter does not show as two.
    for (std::size_t i = 0, n = Decode(text).size(); i < n; ++i) shown += mask;
    return shown;
}

}  // namespace Engine
