/*
 * Turns a resource name into a relative path, then probes the kind's extensions in order under the
 * root and its subfolder.
 */
#include "engine/resources/ContentFolder.h"

#include <system_error>

namespace Engine {

std::optional<std::filesystem::path> SafeResourcePath(std::string_view name) {
    if (name.empty()) return std::nullopt;
    // Normalising first lets inner steps cancel out: "UI/../Data" becomes "Data" and passes, while
    // "../Data" keeps its ".." and is refused.
    const std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return std::nullopt;
    for (const auto& step : relative) {
        if (step == "..") return std::nullopt;
    }
    return relative;
}

std::optional<std::filesystem::path> ContentFolder::Find(std::string_view name,
                                                         const ResourceKind& kind) const {
    const std::optional<std::filesystem::path> relative = SafeResourcePath(name);
    if (!relative) return std::nullopt;
    const std::filesystem::path base =
        kind.folder.empty() ? root_ / *relative : root_ / kind.folder / *relative;
    for (std::string_view extension : kind.extensions) {
        std::filesystem::path file = base;
        // Appends rather than replaces, so a name with a dot such as "a.b" keeps its ".b".
        file += extension;
        // With an error code, a failed query counts as no match and the next extension is tried.
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

}  // namespace Engine
