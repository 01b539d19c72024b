#include "client/localization/TextScan.h"

namespace KPlugin::Localization {
namespace {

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
    std::string result = ReplaceAll(text, "\r\n", NEWLINE_PLACEHOLDER);
    result = ReplaceAll(result, "\r", NEWLINE_PLACEHOLDER);
    return ReplaceAll(result, "\n", NEWLINE_PLACEHOLDER);
}

bool ContainChinese(std::string_view text) {
    // U+4E00..U+9FA5 are three-byte sequences E4 B8 80 .. E9 BE A5.
    for (std::size_t i = 0; i + 2 < text.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        const auto b1 = static_cast<unsigned char>(text[i + 1]);
        const auto b2 = static_cast<unsigned char>(text[i + 2]);
        if ((b0 & 0xF0) != 0xE0 || (b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) continue;
        const unsigned codePoint = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
        if (codePoint >= 0x4E00 && codePoint <= 0x9FA5) return true;
    }
    return false;
}

bool ContainChineseOrEnglish(std::string_view text) {
    if (ContainChinese(text)) return true;
    for (char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    }
    return false;
}

}  // namespace KPlugin::Localization
