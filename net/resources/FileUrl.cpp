/*
 * Builds a file address by making the path absolute and escaping it byte by byte.
 */
#include "net/resources/FileUrl.h"

namespace KPlugin::Update {

std::string FileUrl(const std::filesystem::path& file) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (unsigned char c : std::filesystem::absolute(file).lexically_normal().string()) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += HEX[c >> 4];
            url += HEX[c & 0x0f];
        }
    }
    return url;
}

}  // namespace KPlugin::Update
