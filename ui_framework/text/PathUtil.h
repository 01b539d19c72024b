#pragma once
// Turns a path inside the project's content tree into the name the resource lookup takes: the part
// below the nearest folder whose name ends in "Resources", without the file's extension unless
// asked. "Assets/Game/Resources/UI/Main.asset" gives "UI/Main".
#include <optional>
#include <string>
#include <string_view>

namespace KPlugin::UI {

class PathUtil {
public:
    PathUtil() = delete;

    // None when no folder on the way up (100 at most) ends in "Resources". Backslashes read as
    // "/", and the result uses "/".
    static std::optional<std::string> GetResourcePath(std::string_view path, bool withExtension);
};

}  // namespace KPlugin::UI
