#include "ui_framework/text/PathUtil.h"

#include <algorithm>

namespace KPlugin::UI {

namespace {

constexpr int MAX_LEVELS = 100;
constexpr std::string_view RESOURCES_FOLDER = "Resources";

// The folder holding `path`, or none at the top ("a" and "/a" have no folder left to climb).
std::optional<std::string_view> Parent(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || slash == 0) return std::nullopt;
    return path.substr(0, slash);
}

}  // namespace

std::optional<std::string> PathUtil::GetResourcePath(std::string_view path, bool withExtension) {
    std::string normal(path);
    std::replace(normal.begin(), normal.end(), '\\', '/');
    std::optional<std::string_view> folder = Parent(normal);
    for (int level = 0; folder && !folder->ends_with(RESOURCES_FOLDER); ++level) {
        if (level == MAX_LEVELS) return std::nullopt;
        folder = Parent(*folder);
    }
    if (!folder) return std::nullopt;
    std::string name = normal.substr(folder->size() + 1);
    if (!withExtension) {
        // Only the file's own name has the extension: a dotted folder keeps its dot.
        const std::size_t dot = name.rfind('.');
        const std::size_t slash = name.rfind('/');
        if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
            name.erase(dot);
    }
    return name;
}

}  // namespace KPlugin::UI
