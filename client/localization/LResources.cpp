#include "client/localization/LResources.h"

#include "client/ResourceText.h"
#include "client/localization/Localization.h"

namespace KPlugin::Localization {

std::optional<std::string> LResources::Load(std::string_view path) {
    if (auto text = GameClient::LoadTextResource(Localization::ConvertAssetPath(path))) return text;
    if (auto text = GameClient::LoadTextResource(std::string(LanguagePath(LanguageEnum::en)) +
                                                 std::string(path))) {
        return text;
    }
    return GameClient::LoadTextResource(path);
}

std::optional<std::string> LResources::LoadStreamingAsset(std::string_view path) {
    if (auto text = GameClient::LoadStreamingAsset(Localization::ConvertAssetPath(path)))
        return text;
    return GameClient::LoadStreamingAsset(path);
}

}  // namespace KPlugin::Localization
