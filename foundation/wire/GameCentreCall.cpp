/*
 * Builds the path one character at a time after a fixed prefix; an empty method gives just
 * "/api/".
 */
#include "foundation/wire/GameCentreCall.h"

#include <cctype>

namespace KPlugin::Wire {

std::string MethodPath(std::string_view method) {
    std::string path = "/api/";
    // std::tolower is undefined for negative values, hence the unsigned char cast.
    for (char c : method)
        path.push_back(c == '.' ? '/'
                                : static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return path;
}

}  // namespace KPlugin::Wire
