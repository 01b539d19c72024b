// The word filter's matching, in UTF-16 code units.
#include <optional>
#include <string>

#include "client/modules/WordFilterModule.h"
#include "foundation/json/Utf16Units.h"
#include "foundation/text/Utf8.h"

namespace GameClient {
namespace {

namespace Utf16Units = KPlugin::Data::Json::Utf16Units;

std::u16string ToUtf16(std::string_view text) {
    std::u16string units;
    for (std::size_t at = 0; at < text.size();) {
        const auto [value, length] =
            KPlugin::Text::DecodeAt(text, at, KPlugin::Text::Surrogates::Keep);
        at += length;
        // Code points from 0x10000 on take two units: U+1F600 becomes D83D DE00. Lengths and
        // positions in this file therefore count units, not characters.
        if (value >= 0x10000) {
            const Utf16Units::SurrogatePair pair = Utf16Units::Split(value);
            units += pair.high;
            units += pair.low;
        } else {
            units += static_cast<char16_t>(value);
        }
    }
    return units;
}

std::string ToUtf8(std::u16string_view units) {
    std::string text;
    for (char16_t unit : units) Utf16Units::Append(text, unit);
    return text;
}

// Simple upper-case mapping of the scripts players type words in: Latin (ASCII and Latin-1),
// Greek and Cyrillic. Other characters (Chinese among them) have no case.
char16_t Upper(char16_t c) {
    if (c >= u'a' && c <= u'z') return c - 0x20;
    // 0xF7 is the division sign and has no case. 0xFF stays out because its capital lies outside
    // Latin-1.
    if ((c >= 0xE0 && c <= 0xFE && c != 0xF7)) return c - 0x20;
    // 0x3C2 is the final sigma; subtracting 0x20 would give the unassigned 0x3A2.
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    // This Cyrillic row sits 0x50 above its capitals, not 0x20: 0x451 maps to 0x401.
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

bool IsWhiteSpace(char16_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

std::u16string Trim(std::u16string text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsWhiteSpace(text[begin])) ++begin;
    while (end > begin && IsWhiteSpace(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

std::u16string WithoutAll(std::u16string word, const std::u16string& part) {
    if (part.empty()) return word;
    // The search goes on from the place of the cut, so a part formed by joining the two sides can
    // remain: "aabb" without "ab" leaves "ab".
    for (std::size_t at = word.find(part); at != std::u16string::npos; at = word.find(part, at))
        word.erase(at, part.size());
    return word;
}

struct Span {
    std::size_t first;
    std::size_t last;
};

// The word's letters in order from `from` on, with at most `deep` other characters between two
// of them; nothing when they are not all there.
std::optional<Span> Match(const std::u16string& text, const std::u16string& word, std::size_t from,
                          int deep) {
    std::optional<std::size_t> first;
    std::size_t next = from;  // where the next letter is looked for
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char16_t letter = Upper(word[i]);
        std::size_t found = next;
        while (found < text.size() && Upper(text[found]) != letter) ++found;
        if (found >= text.size()) return std::nullopt;
        // The previous letter is at next - 1. With deep 1, letters at 1 and 3 are a distance of 2
        // apart and pass; 1 and 4 are 3 apart and end the match.
        if (i > 0 && found - (next - 1) > static_cast<std::size_t>(deep) + 1) return std::nullopt;
        if (!first) first = found;
        next = found + 1;
    }
    // Needs a word of at least one letter, or first would be empty; FilterText skips empty words.
    return Span{*first, next - 1};
}

}  // namespace

// Masks each word in turn in a working copy of the text. With depth 1 and mask "*", the word "cat"
// in "xC-aT" spans units 1 to 4 and gives "x****", the dash included.
bool FilterText(const std::vector<std::string>& words, std::string_view content,
                std::string& result_str, int filter_deep, bool check_only, bool bTrim,
                std::string_view replace_str) {
    std::u16string text = ToUtf16(content);
    if (bTrim) text = Trim(std::move(text));
    // Set before the matching, so a check_only call that returns early still leaves the unmasked
    // text here, trimmed if asked for.
    result_str = ToUtf8(text);
    const std::u16string mask = ToUtf16(replace_str);
    bool found = false;
    for (const std::string& entry : words) {
        const std::u16string word = WithoutAll(ToUtf16(entry), mask);
        if (word.empty()) continue;
        std::size_t from = 0;
        while (const std::optional<Span> span = Match(text, word, from, filter_deep)) {
            if (check_only) return true;
            std::u16string masked;
            // The mask is repeated for each unit of the span, so a mask of two units doubles the
            // length of that stretch.
            for (std::size_t i = span->first; i <= span->last; ++i) masked += mask;
            text.replace(span->first, span->last - span->first + 1, masked);
            found = true;
            // Skips the mask just written, so this word is not looked for inside it. With an empty
            // mask from stays at the cut, and the loop still ends because the text gets shorter.
            // The next word starts again at 0, on the text as masked so far.
            from = span->first + masked.size();
        }
    }
    result_str = ToUtf8(text);
    return found;
}

}  // namespace GameClient
