/*
 * Collects form fields and joins them into one URL-encoded string, escaping names and values byte
 * by byte.
 */
#include "engine/web/WebForm.h"

namespace Engine {
namespace {

bool KeptAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' ||
           c == '-' || c == '.' || c == '_';
}

}  // namespace

void WebForm::AddField(std::string name, std::string value) {
    fields_.emplace_back(std::move(name), std::move(value));
}

std::string WebForm::Encode() const {
    std::string encoded;
    for (const auto& [name, value] : fields_) {
        // Even a field with an empty name and value adds "=", so an empty string here means that
        // this is the first field.
        if (!encoded.empty()) encoded += '&';
        encoded += FormEscape(name);
        encoded += '=';
        encoded += FormEscape(value);
    }
    return encoded;
}

std::string FormEscape(std::string_view text) {
    constexpr char HEX[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        // As an unsigned value, a byte from 0x80 up still gives indexes from 0 to 15: 0xE9 becomes
        // "%E9".
        auto byte = static_cast<unsigned char>(c);
        if (KeptAsIs(byte)) {
            escaped += c;
        } else if (byte == ' ') {
            escaped += '+';
        } else {
            escaped += '%';
            escaped += HEX[byte >> 4];
            escaped += HEX[byte & 0xF];
        }
    }
    return escaped;
}

}  // namespace Engine
