#include "foundation/json/Utf16Units.h"

#include "foundation/text/Utf8.h"

namespace KPlugin::Data::Json::Utf16Units {

void Append(std::string& text, char16_t unit) {
    const bool lowSurrogate = unit >= 0xDC00 && unit <= 0xDFFF;
    if (lowSurrogate && text.size() >= 3) {
        const Text::CodePoint previous =
            Text::DecodeAt(text, text.size() - 3, Text::Surrogates::Keep);
        if (previous.length == 3 && previous.value >= 0xD800 && previous.value <= 0xDBFF) {
            text.resize(text.size() - 3);
            Text::Append(text, 0x10000 + ((previous.value - 0xD800) << 10) + (unit - 0xDC00));
            return;
        }
    }
    Text::Append(text, unit);
}

SurrogatePair Split(char32_t codePoint) {
    const char32_t offset = codePoint - 0x10000;
    return {static_cast<char16_t>(0xD800 + (offset >> 10)),
            static_cast<char16_t>(0xDC00 + (offset & 0x3FF))};
}

}  // namespace KPlugin::Data::Json::Utf16Units
