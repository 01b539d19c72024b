/*
 * Resolves a resource path to its localized variant with fallbacks. Text and downloaded files go
 * through the three Candidates paths, while streamed files try the localized path and then the
 * plain one.
 */
#include "client/localization/LResources.h"

#include "engine/resources/TextAsset.h"

namespace KPlugin::Localization {

std::array<std::string, 3> LResources::Candidates(std::string_view path) {
    // The order is the priority: for "ScriptText" the second entry is "en/ScriptText" and the
    // third "ScriptText" itself.
    return {Localization::ConvertAssetPath(path),
            std::string(LanguagePath(LanguageEnum::en)) + std::string(path), std::string(path)};
}

std::optional<std::string> LResources::LoadText(std::string_view path) {
    if (const auto text = Load<Engine::TextAsset>(path)) return text->text;
    return std::nullopt;
}

std::optional<std::filesystem::path> LResources::ReqFile(std::string_view path) {
    for (const std::string& candidate : Candidates(path)) {
        if (auto file = Update::UResources::ReqFile(Update::ResManager::DownloadedName(candidate)))
            return file;
    }
    return std::nullopt;
}

std::shared_ptr<Engine::WebRequest> LResources::LoadStreamingAsset(std::string_view path) {
    auto localized = Update::UResources::LoadStreamingAsset(Localization::ConvertAssetPath(path));
    // The result is read straight away, so this relies on the request having finished when it is
    // returned.
    if (localized->Result() == Engine::WebResult::Success) return localized;
    return Update::UResources::LoadStreamingAsset(path);
}

void LResources::LoadStreamingAssetAsync(std::string_view path, Update::FetchCallback callback) {
    // The handler keeps its own copy of the path, since the caller's string_view may be dangling
    // by the time the first request ends. The plain request starts only after the localized one
    // has failed, and its result goes to the callback even when it is a failure too.
    Update::UResources::LoadStreamingAssetAsync(
        Localization::ConvertAssetPath(path),
        [plain = std::string(path), callback = std::move(callback)](Engine::WebRequest& localized) {
            if (localized.Result() == Engine::WebResult::Success) {
                if (callback) callback(localized);
                return;
            }
            Update::UResources::LoadStreamingAssetAsync(plain, callback);
        });
}

std::optional<std::string> LResources::Text(const Engine::WebRequest& request) {
    if (request.Result() != Engine::WebResult::Success) return std::nullopt;
    return request.Body();
}

}  // namespace KPlugin::Localization
