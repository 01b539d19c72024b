#pragma once
// A resource looked up as localized resources are: in the current language's folder, then in the
// English one, then at the plain path; downloaded files win over packaged ones at each step.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "net/resources/UResources.h"

namespace KPlugin::UI {

std::vector<std::string> LocalizedPaths(std::string_view path);

// Null for an empty path or when no candidate has one.
template <typename T>
std::shared_ptr<const T> LoadLocalized(std::string_view path) {
    if (path.empty()) return nullptr;
    for (const std::string& candidate : LocalizedPaths(path))
        if (auto found = KPlugin::Update::UResources::Load<T>(candidate)) return found;
    return nullptr;
}

// The path the localized lookup finds a T at, or "" (also for an empty path).
template <typename T>
std::string FindLocalized(std::string_view path) {
    if (path.empty()) return {};
    for (const std::string& candidate : LocalizedPaths(path))
        if (KPlugin::Update::UResources::Load<T>(candidate)) return candidate;
    return {};
}

}  // namespace KPlugin::UI
