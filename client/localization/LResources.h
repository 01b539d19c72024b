#pragma once
// Localized text lookups: a resource is looked for in the current language's folder first.
#include <optional>
#include <string>
#include <string_view>

namespace KPlugin::Localization {

class LResources {
public:
    LResources() = delete;

    // The localized path, then the English one ("en/" + path), then the plain path.
    static std::optional<std::string> Load(std::string_view path);
    // The localized path, then the plain one.
    static std::optional<std::string> LoadStreamingAsset(std::string_view path);
};

}  // namespace KPlugin::Localization
