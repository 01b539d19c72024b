#pragma once

#include <string>

// JSON escapes count UTF-16 code units while our text is UTF-8. A \u escape may name half of a
// surrogate pair; an unpaired half is kept in the generalised UTF-8 form (three bytes, as if it
// were a character) so that it prints back as the same escape instead of being lost. Such text
// is read with KPlugin::Text::Surrogates::Keep.
namespace KPlugin::Data::Json::Utf16Units {

// Appends one code unit; a low surrogate right after a stored high surrogate joins it into the
// four-byte form of the character they make together.
void Append(std::string& text, char16_t unit);

// The two code units of a character beyond U+FFFF.
struct SurrogatePair {
    char16_t high;
    char16_t low;
};
SurrogatePair Split(char32_t codePoint);

}  // namespace KPlugin::Data::Json::Utf16Units
