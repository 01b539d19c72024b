/*
 * Turns text with colour and size tags into runs of one colour and one size. Tokenise cuts the
 * bytes into literals and tags, MatchTags marks the tags that form pairs, and ParseMarkup then
 * walks the tokens with a stack of colours and a stack of sizes. A tag that cannot be read or has
 * no partner stays in the text as typed, so bad markup shows instead of raising an error. Tokens
 * are views of the caller's bytes; the runs own their decoded text.
 */
#include "engine/render/TextMarkup.h"

#include <array>
#include <charconv>
#include <utility>

#include "foundation/text/Utf8.h"

namespace Engine {
namespace {

enum class TagKind { Color, Size };

struct Token {
    std::string_view source;  // the bytes as typed
    bool isTag = false;
    bool opens = false;
    TagKind kind = TagKind::Color;
    Color32 color;
    int size = 0;
    // Set on both tags of a pair; a tag without it is printed.
    bool matched = false;
};

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

std::optional<Color32> ParseHex(std::string_view hex) {
    // Both lengths are even, so hex[i + 1] below always exists.
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Red, green, blue, alpha; six digits leave the alpha at 255. "ff8000" gives 255, 128, 0, 255.
    std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        auto high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
        if (!high || !low) return std::nullopt;
        bytes[i / 2] = static_cast<std::uint8_t>(*high * 16 + *low);
    }
    return Color32{bytes[0], bytes[1], bytes[2], bytes[3]};
}

// Only `a` is lowered, so `b` must be lower case already, as the names in NAMES are.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

std::optional<int> ParseSize(std::string_view digits) {
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first byte that is no digit, so the end is compared to refuse
    // "20px". An empty string is an error, and "-5" parses but falls below 1.
    if (error != std::errc() || end != digits.data() + digits.size() || value < 1 || value > 1000)
        return std::nullopt;
    return value;
}

// A tag starting at `text[0] == '<'`, or nothing when the bytes there are not one of ours.
std::optional<Token> ReadTag(std::string_view text) {
    std::size_t close = text.find('>');
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view inner = text.substr(1, close - 1);
    Token tag;
    tag.source = text.substr(0, close + 1);
    tag.isTag = true;
    // Tag names must match exactly, in lower case, unlike the colour names.
    if (inner == "/color" || inner == "/size") {
        tag.kind = inner == "/color" ? TagKind::Color : TagKind::Size;
        return tag;
    }
    tag.opens = true;
    if (inner.starts_with("color=")) {
        auto colour = ParseMarkupColor(inner.substr(6));
        if (!colour) return std::nullopt;
        tag.kind = TagKind::Color;
        tag.color = *colour;
        return tag;
    }
    if (inner.starts_with("size=")) {
        auto size = ParseSize(inner.substr(5));
        if (!size) return std::nullopt;
        tag.kind = TagKind::Size;
        tag.size = *size;
        return tag;
    }
    return std::nullopt;
}

std::vector<Token> Tokenise(std::string_view text) {
    std::vector<Token> tokens;
    std::size_t literalStart = 0;
    auto flushLiteral = [&](std::size_t end) {
        // Keeps two tags side by side from leaving an empty literal between them.
        if (end <= literalStart) return;
        Token literal;
        literal.source = text.substr(literalStart, end - literalStart);
        tokens.push_back(literal);
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<') continue;
        auto tag = ReadTag(text.substr(i));
        // The '<' stays in the current literal and the scan goes on with the next byte. In "a < b
        // <size=20>" the first '<' reads up to the only '>' and is no tag, yet the second one is
        // still found.
        if (!tag) continue;
        flushLiteral(i);
        tokens.push_back(*tag);
        // The loop's own ++i makes the last step: a tag of 9 bytes at 2 sets i to 10, and both the
        // scan and the next literal go on at 11.
        i += tag->source.size() - 1;
        literalStart = i + 1;
    }
    flushLiteral(text.size());
    return tokens;
}

// Pairs each closing tag with the innermost open tag, when that one is of its kind.
void MatchTags(std::vector<Token>& tokens) {
    // Indices of opening tags still waiting for a partner. A closing tag of the other kind is left
    // unmatched and removes nothing: in "<color=red>a<size=20>b</color>c</size>" the size tags
    // pair up, while both colour tags stay as text. Matched pairs are therefore always properly
    // nested.
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (!t.isTag) continue;
        if (t.opens) {
            open.push_back(i);
        } else if (!open.empty() && tokens[open.back()].kind == t.kind) {
            tokens[open.back()].matched = true;
            t.matched = true;
            open.pop_back();
        }
    }
}

}  // namespace

std::optional<Color32> ParseMarkupColor(std::string_view value) {
    if (value.starts_with('#')) return ParseHex(value.substr(1));
    static constexpr std::pair<std::string_view, Color32> NAMES[] = {
        {"aqua", {0, 255, 255, 255}},        {"black", {0, 0, 0, 255}},
        {"blue", {0, 0, 255, 255}},          {"brown", {165, 42, 42, 255}},
        {"cyan", {0, 255, 255, 255}},        {"darkblue", {0, 0, 160, 255}},
        {"fuchsia", {255, 0, 255, 255}},     {"green", {0, 128, 0, 255}},
        {"grey", {128, 128, 128, 255}},      {"gray", {128, 128, 128, 255}},
        {"lightblue", {173, 216, 230, 255}}, {"lime", {0, 255, 0, 255}},
        {"magenta", {255, 0, 255, 255}},     {"maroon", {128, 0, 0, 255}},
        {"navy", {0, 0, 128, 255}},          {"olive", {128, 128, 0, 255}},
        {"orange", {255, 165, 0, 255}},      {"purple", {128, 0, 128, 255}},
        {"red", {255, 0, 0, 255}},           {"silver", {192, 192, 192, 255}},
        {"teal", {0, 128, 128, 255}},        {"white", {255, 255, 255, 255}},
        {"yellow", {255, 255, 0, 255}},
    };
    // Names are tried in turn and the whole value must match, so spaces around a name make it
    // unknown and ReadTag then rejects the tag.
    for (const auto& [name, colour] : NAMES) {
        if (EqualsIgnoringCase(value, name)) return colour;
    }
    return std::nullopt;
}

std::vector<TextRun> ParseMarkup(std::string_view utf8, Color32 color, int size) {
    std::vector<Token> tokens = Tokenise(utf8);
    MatchTags(tokens);

    std::vector<TextRun> runs;
    // The caller's colour and size lie at the bottom of the stacks. Only matched tags push and
    // pop, and a closing one comes after its opening one, so neither stack runs empty and back()
    // is valid throughout.
    std::vector<Color32> colours{color};
    std::vector<int> sizes{size};
    auto append = [&](std::string_view bytes) {
        // Tokens are cut only at '<' and '>', which never occur inside a multi-byte UTF-8
        // character, so each piece can be decoded by itself.
        std::u32string text = KPlugin::Text::Decode(bytes);
        if (text.empty()) return;
        // Joins neighbours of equal style, so an unmatched tag printed as text, or a pair that
        // changes nothing, does not split a run.
        if (!runs.empty() && runs.back().color == colours.back() &&
            runs.back().size == sizes.back()) {
            runs.back().text += text;
        } else {
            runs.push_back({std::move(text), colours.back(), sizes.back()});
        }
    };
    for (const Token& t : tokens) {
        if (!t.isTag || !t.matched) {
            append(t.source);
        } else if (t.kind == TagKind::Color) {
            if (t.opens)
                colours.push_back(t.color);
            else
                colours.pop_back();
        } else {
            if (t.opens)
                sizes.push_back(t.size);
            else
                sizes.pop_back();
        }
    }
    return runs;
}

}  // namespace Engine
