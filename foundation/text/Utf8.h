#pragma once
// UTF-8, the form of all the game's text: reading characters out of bytes and writing them back.
// Bytes that are not UTF-8 (a stray continuation, a bad lead, a sequence cut short, an overlong
// form, a value beyond U+10FFFF) read as U+FFFD, one per bad byte, so broken text still shows
// where it broke and the text after it survives.
#include <cstddef>
#include <string>
#include <string_view>

namespace KPlugin::Text {

inline constexpr char32_t REPLACEMENT = 0xFFFD;

// What a surrogate half written in three bytes (ED A0 80 .. ED BF BF) reads as. Strict UTF-8
// refuses them; JSON text keeps them (the generalised form), since a \u escape may name an unpaired
// half that must print back as the same escape.
enum class Surrogates { Refuse, Keep };

struct CodePoint {
    char32_t value;
    std::size_t length;  // bytes read, at least 1
};

// The character starting at text[at]; `at` must be inside the text.
CodePoint DecodeAt(std::string_view text, std::size_t at,
                   Surrogates surrogates = Surrogates::Refuse);
std::u32string Decode(std::string_view text, Surrogates surrogates = Surrogates::Refuse);

// Appends the bytes of a code point up to U+10FFFF; a surrogate half takes its three-byte form.
void Append(std::string& text, char32_t codePoint);
std::string Encode(std::u32string_view text);

}  // namespace KPlugin::Text
