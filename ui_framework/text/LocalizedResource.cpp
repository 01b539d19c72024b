#include "ui_framework/text/LocalizedResource.h"

#include "client/localization/LanguageEnum.h"
#include "client/localization/Localization.h"

namespace KPlugin::UI {

std::vector<std::string> LocalizedPaths(std::string_view path) {
    using KPlugin::Localization::LanguageEnum;
    const std::string plain(path);
    return {Localization::Localization::ConvertAssetPath(path),
            std::string(Localization::LanguagePath(LanguageEnum::en)) + plain, plain};
}

}  // namespace KPlugin::UI
