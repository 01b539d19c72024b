#pragma once
// What an input field accepts for each content type, and how it shows what it holds. Typed text
// is checked character by character against what is already there (a minus sign only first, one
// decimal point, one "@"); a limit counts characters, not bytes. Line breaks and other control
// characters never enter a single-line field.
#include <string>
#include <string_view>

namespace Engine {

enum class ContentType {
    Standard,
    IntegerNumber,
    DecimalNumber,
    Alphanumeric,
    EmailAddress,
    Password,  // anything, shown masked
    Pin,       // digits, shown masked
};

// `text` with as much of `typed` appended as the type and the limit (0: none) allow.
std::string AppendAllowed(std::string text, std::string_view typed, ContentType type,
                          int characterLimit);
// The text without its last character.
std::string WithoutLastCharacter(std::string_view text);
// One mask character per character for the masked types, the text itself for the others.
std::string Displayed(std::string_view text, ContentType type, std::string_view mask);
bool IsMasked(ContentType type);

}  // namespace Engine
