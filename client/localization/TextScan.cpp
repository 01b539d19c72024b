/*
 * Converts line breaks to and from their placeholder and tests which scripts a text contains. Both
 * conversions go through ReplaceAll.
 */
#include "client/localization/TextScan.h"

#include "foundation/text/Utf8.h"

namespace KPlugin::Localization {
namespace {

// `from` must not be empty, or `start` would never advance and the loop would not end. Matches are
// taken from the left without overlap, and inserted text is not searched again: "$$$$" becomes a
// line break followed by "$".
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string_view::npos;
         at = text.find(from, start)) {
        result.append(text.substr(start, at - start));
        result.append(to);
        start = at + from.size();
    }
    result.append(text.substr(start));
    return result;
}

}  // namespace

std::string RecoverNewLine(std::string_view text) {
    return ReplaceAll(text, NEWLINE_PLACEHOLDER, "\r\n");
}

std::string ReplaceNewLine(std::string_view text) {
    // The pair has to go first; otherwise "\r\n" would turn into two placeholders. A lone "\n"
    // does not survive a round trip, as RecoverNewLine writes "\r\n".
    std::string result = ReplaceAll(text, "\r\n", NEWLINE_PLACEHOLDER);
    result = ReplaceAll(result, "\r", NEWLINE_PLACEHOLDER);
    return ReplaceAll(result, "\n", NEWLINE_PLACEHOLDER);
}

bool ContainChinese(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Text::CodePoint code = Text::DecodeAt(text, at);
        if (code.value >= 0x4E00 && code.value <= 0x9FA5) return true;
        at += code.length;
    }
    return false;
}

bool ContainChineseOrEnglish(std::string_view text) {
    if (ContainChinese(text)) return true;
    // Testing single bytes is enough here: in UTF-8 every byte of a multi-byte character is 0x80
    // or higher, so none can pass for a Latin letter.
    for (char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    }
    return false;
}

}  // namespace KPlugin::Localization
