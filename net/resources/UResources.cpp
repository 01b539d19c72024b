/*
 * Fetches text and streaming assets through ResManager's lookup, so a downloaded file is used
 * before the packaged one.
 */
#include "net/resources/UResources.h"

#include "engine/resources/KeyAsset.h"
#include "engine/resources/TextAsset.h"

namespace KPlugin::Update {

std::optional<std::string> UResources::LoadText(std::string_view path) {
    if (auto text = Load<Engine::TextAsset>(path)) return text->text;
    return std::nullopt;
}

std::shared_ptr<Engine::WebRequest> UResources::LoadStreamingAsset(std::string_view path) {
    return FetchBlocking(ResManager::Ins().GetUpdatedStreamingAssetPath(path));
}

void UResources::LoadStreamingAssetAsync(std::string_view path, FetchCallback callback) {
    FetchAsync(ResManager::Ins().GetUpdatedStreamingAssetPath(path), std::move(callback));
}

void UResources::InstallKeyAssetResolver() {
    // The lambda holds no manager: each call goes through ResManager::Ins(), so a key is looked up
    // in the manager current at that moment.
    KPlugin::Security::KeyAssetResolver::Install(std::make_shared<Engine::ResourceKeyAssetResolver>(
        [](std::string_view name) { return Load<KPlugin::Security::KeyPair>(name); }));
}

}  // namespace KPlugin::Update
