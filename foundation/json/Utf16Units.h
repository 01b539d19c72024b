#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// JSON escapes count UTF-16 code units while our text is UTF-8. A \u escape may name half of a
// surrogate pair; an unpaired half is kept in the generalised UTF-8 form (three bytes, as if it
// were a character) so that it prints back as the same escape instead of being lost.
namespace KPlugin::Data::Json::Utf16Units {

// Appends one code unit; a low surrogate right after a stored high surrogate joins it into the
// four-byte form of the character they make together.
void Append(std::string& text, char16_t unit);

// What bytes that are not UTF-8 read as.
constexpr char32_t kReplacement = 0xFFFD;

struct CodePoint {
    char32_t value;
    std::size_t length;  // bytes read
};

// The character starting at text[at] (at < size). Unpaired surrogates in the generalised form are
// read back as themselves; bytes that are not UTF-8 read as U+FFFD, one byte each.
CodePoint Decode(std::string_view text, std::size_t at);

}  // namespace KPlugin::Data::Json::Utf16Units
